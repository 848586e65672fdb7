; A rush collapses into a boom and the drive winds down.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Air"    0     0.35  0.5   0.85  6000  1800  0.9   0     0
i "Drive"  0.25  2.1   0.55  0.03  480   48    5000  250   34    6     0.5
i "Thump"  0.28  0.9   0.9   0     220   36    3
i "Air"    0.28  1.9   0.55  0.01  2200  110   1.1   0     0
i "Out"    0     2.8   -10.6 0.28  0.8
</CsScore>
</CsoundSynthesizer>
