; A ragged blast of pellets.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Air"    0     0.2   0.7   0     2800  450   1.6   0     0
i "Thump"  0     0.14  0.7   0     260   70    3
i "Grit"   0     0.2   0.4   0     500   60    2100  5
i "Tone"   0.008 0.06  0.2   0     1500  300   0.5   2     0     0
i "Tone"   0.022 0.06  0.2   0     1150  300   0.5   2     0     0
i "Tone"   0.036 0.06  0.2   0     1800  300   0.5   2     0     0
i "Out"    0     0.36  -11    0.08  0.45
</CsScore>
</CsoundSynthesizer>
