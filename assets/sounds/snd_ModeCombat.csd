; Plates lock and power surges.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Clank"  0     0.14  0.5   0     330
i "Drive"  0.1   0.65  0.5   0.15  147   147   500   4200  0     0     0
i "Drive"  0.1   0.65  0.35  0.15  220   220   500   4200  0     0     0
i "Clank"  0.11  0.2   0.6   0     247
i "Thump"  0.11  0.3   0.6   0     200   55    3
i "Out"    0     1     -7.1  0.18  0.6
</CsScore>
</CsoundSynthesizer>
