; The Shork, hostile: a snarl and a bite.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Throat" 0     0.68  0.7   0.5   90    130   190   450   1100  1     0.9   29    0.5
i "Clank"  0.66  0.06  0.6   0     700
i "Thump"  0.66  0.13  0.8   0     320   80    3
i "Air"    0.66  0.09  0.5   0     2600  900   1.2   0     0
i "Out"    0     1.1   -8.6  0.12  0.55
</CsScore>
</CsoundSynthesizer>
