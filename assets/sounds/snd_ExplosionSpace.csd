; A deep bloom with a ringing shock wave.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Thump"  0     0.9   0.8   0     170   34    3
i "Air"    0     0.25  0.6   0     3200  500   1.6   0     0
i "Air"    0     1.8   0.9   0.01  650   60    1.4   17    0.25
i "Tone"   0     0.9   0.14  0     520   60    1.41  4     0     0
i "Grit"   0.04  1.1   0.2   0.05  160   10    900   10
i "Out"    0     2.2   -9.3  0.25  0.8
</CsScore>
</CsoundSynthesizer>
