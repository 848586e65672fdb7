; The Frock, calm: a double croak.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Throat" 0     0.18  0.6   0.15  140   180   150   500   750   0.2   0.05  42    1
i "Throat" 0.26  0.28  0.6   0.15  150   220   190   550   950   0.2   0.05  36    1
i "Out"    0     0.9   -4.6  0.12  0.55
</CsScore>
</CsoundSynthesizer>
