; The Monskito, calm: a wandering whine.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Drive"  0     1.1   0.4   0.4   540   610   2500  3200  5     8     0.4
i "Tone"   0     1.1   0.15  0.45  580   550   1     2.5   4     0.04
i "Out"    0     1.3   -5.4  0.05  0.4
</CsScore>
</CsoundSynthesizer>
