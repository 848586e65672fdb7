; A warm chord opens upward.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Chime"  0     0.9   0.3   0.04  440
i "Drive"  0     1.2   0.2   0.3   220   220   500   1800  0     0     0
i "Chime"  0.08  0.9   0.3   0.04  554
i "Chime"  0.16  0.9   0.3   0.04  659
i "Grit"   0.2   0.9   0.05  0.3   40    20    4400  200
i "Chime"  0.24  0.9   0.3   0.04  880
i "Chime"  0.32  0.9   0.3   0.04  1109
i "Out"    0     1.8   -5    0.35  0.75
</CsScore>
</CsoundSynthesizer>
