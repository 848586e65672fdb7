; A warp ring spins down.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Drive"  0     4.1   0.6   0.3   330   55    3200  300   22    2     0.75
i "Tone"   0     3.8   0.12  0.3   1320  220   1.5   1     0     0
i "Air"    0     3.6   0.2   0.25  3000  250   0.5   0     0
i "Out"    0     4.3   -0.8  0.2   0.7
</CsScore>
</CsoundSynthesizer>
