; The droid chatters.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Tone"   0     0.08  0.5   0.3   660   880   1     1.1   0     0
i "Tone"   0.08  0.06  0.4   0.3   1175  1100  2     0.6   0     0
i "Tone"   0.15  0.09  0.5   0.3   784   700   1     1.3   0     0
i "Tone"   0.26  0.06  0.4   0.3   988   1040  2     0.6   0     0
i "Tone"   0.33  0.2   0.5   0.25  830   1110  1     0.9   24    0.03
i "Out"    0     0.7   -6    0.1   0.5
</CsScore>
</CsoundSynthesizer>
