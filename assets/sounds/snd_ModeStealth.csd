; A shimmer sinks out of hearing.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Air"    0     0.9   0.35  0.12  5500  400   0.4   14    0.5
i "Tone"   0     0.9   0.35  0.1   880   220   2.01  0.8   7     0.02
i "Tone"   0.08  0.8   0.18  0.1   1320  330   0     0     0     0
i "Out"    0     1.2   -9.7  0.3   0.7
</CsScore>
</CsoundSynthesizer>
