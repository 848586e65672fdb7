; The Solargon, hostile: a many-throated scream.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Throat" 0     1.5   0.5   0.2   70    110   55    350   650   0.9   0.5   0     0
i "Air"    0     1.5   0.2   0.3   4000  700   0.5   0     0
i "Throat" 0.05  1.4   0.4   0.2   310   520   270   700   1300  0.5   0.4   12    0.3
i "Throat" 0.12  1.3   0.35  0.2   440   735   370   1400  800   0.5   0.4   15    0.3
i "Out"    0     2.4   -7    0.45  0.84
</CsScore>
</CsoundSynthesizer>
