; Data races upward and a lock springs.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Tone"   0     0.06  0.35  0.1   523   523   2     1.4   0     0
i "Tone"   0.045 0.06  0.35  0.1   784   784   2     1.4   0     0
i "Tone"   0.09  0.06  0.35  0.1   659   659   2     1.4   0     0
i "Tone"   0.135 0.06  0.35  0.1   1047  1047  2     1.4   0     0
i "Tone"   0.18  0.06  0.35  0.1   880   880   2     1.4   0     0
i "Tone"   0.225 0.06  0.35  0.1   1319  1319  2     1.4   0     0
i "Clank"  0.29  0.08  0.4   0     480
i "Tone"   0.34  0.5   0.4   0.02  1568  1568  2     0.6   0     0
i "Tone"   0.34  0.5   0.3   0.02  1047  1047  2     0.6   0     0
i "Out"    0     1.1   -4.4  0.18  0.6
</CsScore>
</CsoundSynthesizer>
