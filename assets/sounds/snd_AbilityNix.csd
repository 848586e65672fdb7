; A force field bursts outward and throbs.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Air"    0     0.13  0.3   0.9   2400  500   0.7   0     0
i "Thump"  0.11  0.5   0.9   0     330   52    2
i "Drive"  0.11  1     0.5   0.03  98    82    2600  250   13    8     0.8
i "Air"    0.11  0.7   0.35  0.02  400   2800  0.4   0     0
i "Out"    0     1.4   -12.6 0.22  0.7
</CsScore>
</CsoundSynthesizer>
