; A grinder runs down and crystal drops out.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Drive"  0     0.6   0.5   0.2   170   70    1800  500   28    14    0.7
i "Grit"   0     0.6   0.5   0.2   200   50    1400  8
i "Chime"  0.52  0.35  0.3   0     1760
i "Chime"  0.6   0.35  0.3   0     2349
i "Chime"  0.68  0.35  0.3   0     2637
i "Out"    0     1.3   -2.9  0.15  0.6
</CsScore>
</CsoundSynthesizer>
