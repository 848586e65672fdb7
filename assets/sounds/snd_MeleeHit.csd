; A heavy, blunt blow.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Thump"  0     0.17  0.8   0     240   60    3
i "Air"    0     0.08  0.7   0     1700  400   1.4   0     0
i "Grit"   0     0.09  0.4   0     500   100   1100  4
i "Out"    0     0.26  -8.7  0.04  0.3
</CsScore>
</CsoundSynthesizer>
