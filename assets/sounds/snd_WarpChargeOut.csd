; A warp ring spins up.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Drive"  0     4.1   0.6   0.9   55    330   400   3400  2     22    0.75
i "Drive"  0     2.6   0.25  0.25  55    110   400   900   2     12    0.6
i "Tone"   0     4.1   0.12  0.92  220   1320  1.5   1     0     0
i "Air"    0.4   3.7   0.2   0.94  250   3400  0.5   0     0
i "Out"    0     4.3   -0.1  0.2   0.7
</CsScore>
</CsoundSynthesizer>
