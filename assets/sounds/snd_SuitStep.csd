; A boot on grit, with a breath of servo.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Thump"  0     0.08  0.6   0.02  170   70    1.5
i "Air"    0     0.07  0.35  0.08  900   400   1.3   0     0
i "Grit"   0.01  0.1   0.22  0.1   500   120   1900  3
i "Tone"   0.03  0.09  0.03  0.4   600   800   2     1     0     0
i "Out"    0     0.17  -0.5  0     0.3
</CsScore>
</CsoundSynthesizer>
