; A bolt drops in the bin.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Clank"  0     0.08  0.6   0     830
i "Clank"  0.035 0.07  0.3   0     1130
i "Out"    0     0.15  -6.4  0.04  0.3
</CsScore>
</CsoundSynthesizer>
