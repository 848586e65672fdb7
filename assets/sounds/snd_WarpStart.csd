; A ship cracks into warp.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Air"    0     0.2   0.35  0.9   500   4000  0.7   0     0
i "Thump"  0.17  0.5   0.7   0     260   50    3
i "Drive"  0.17  1     0.45  0.02  110   440   3500  700   0     0     0
i "Air"    0.17  1.1   0.5   0.02  3000  400   1     0     0
i "Out"    0     1.5   -10.5 0.2   0.7
</CsScore>
</CsoundSynthesizer>
