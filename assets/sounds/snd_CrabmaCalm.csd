; The Crabma, calm: claws clacking over froth.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Thump"  0     0.05  0.5   0     676   520   2
i "Clank"  0     0.05  0.3   0     520
i "Grit"   0.05  0.7   0.2   0.4   60    90    1300  14
i "Thump"  0.19  0.05  0.5   0     559   430   2
i "Clank"  0.19  0.05  0.3   0     430
i "Thump"  0.38  0.05  0.5   0     728   560   2
i "Clank"  0.38  0.05  0.3   0     560
i "Out"    0     1.1   -6.9  0.12  0.55
</CsScore>
</CsoundSynthesizer>
