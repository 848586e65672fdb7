; A thruster kick and a rush of air.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Thump"  0     0.25  0.7   0     220   60    3
i "Air"    0     0.7   0.7   0.2   350   2600  0.9   0     0
i "Drive"  0     0.6   0.5   0.15  90    270   900   3800  30    45    0.3
i "Out"    0     0.95  -9    0.12  0.6
</CsScore>
</CsoundSynthesizer>
