; A whirlpool opens and sucks downward.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Air"    0     2     0.55  0.35  3400  170   0.4   8     0.7
i "Drive"  0     2     0.5   0.4   220   44    2000  300   4     17    0.7
i "Tone"   0     1.8   0.15  0.3   990   110   1.41  2     7     0.1
i "Out"    0     2.4   -2    0.3   0.8
</CsScore>
</CsoundSynthesizer>
