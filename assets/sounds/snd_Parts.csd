; A crunch, then pieces patter down.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Grit"   0     0.22  0.7   0     420   80    950   4
i "Air"    0     0.22  0.5   0.03  1400  280   0.6   38    0.6
i "Thump"  0     0.14  0.5   0     200   70    2
i "Thump"  0.19  0.07  0.22  0     380   120   1.5
i "Air"    0.19  0.04  0.12  0     1200  600   1     0     0
i "Thump"  0.295 0.07  0.22  0     300   120   1.5
i "Air"    0.295 0.04  0.12  0     1200  600   1     0     0
i "Thump"  0.4   0.07  0.22  0     440   120   1.5
i "Air"    0.4   0.04  0.12  0     1200  600   1     0     0
i "Out"    0     0.7   -6.5  0.06  0.4
</CsScore>
</CsoundSynthesizer>
