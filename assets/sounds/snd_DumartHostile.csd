; The Dumart, hostile: a long trumpeting roar.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Throat" 0     1.6   0.7   0.15  65    120   58    300   620   0.8   0.5   19    0.25
i "Throat" 0.15  1.1   0.35  0.25  230   370   250   700   1000  0.35  0.2   0     0
i "Out"    0     2.1   -6    0.2   0.7
</CsScore>
</CsoundSynthesizer>
