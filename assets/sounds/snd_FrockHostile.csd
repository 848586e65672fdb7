; The Frock, hostile: a swelling rasp.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Throat" 0     0.13  0.5   0.2   190   247   190   650   950   0.4   0.1   50    1
i "Throat" 0.16  0.13  0.5   0.2   215   280   215   650   950   0.4   0.1   50    1
i "Throat" 0.33  0.55  0.7   0.5   200   300   390   600   1400  0.6   0.2   44    1
i "Out"    0     1.2   -3.2  0.12  0.55
</CsScore>
</CsoundSynthesizer>
