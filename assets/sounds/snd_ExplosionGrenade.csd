; A hard crack and shrapnel.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Air"    0     0.09  1     0     4800  1400  1.8   0     0
i "Thump"  0     0.5   0.9   0     320   44    4
i "Air"    0.01  0.95  0.8   0     1400  100   1.5   0     0
i "Grit"   0.04  0.8   0.22  0.03  130   8     2800  35
i "Out"    0     1.4   -11.6 0.18  0.65
</CsScore>
</CsoundSynthesizer>
