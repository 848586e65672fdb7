; A dull blast and falling earth.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Thump"  0     0.5   0.8   0     190   45    3
i "Air"    0     0.12  0.6   0     2400  600   1.6   0     0
i "Air"    0     1     0.8   0.01  750   90    1.5   23    0.3
i "Grit"   0.12  1.1   0.28  0.12  140   8     1300  4
i "Out"    0     1.4   -11.7 0.12  0.6
</CsScore>
</CsoundSynthesizer>
