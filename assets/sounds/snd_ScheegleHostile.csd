; The Scheegle, hostile: a screech.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Throat" 0     0.14  0.5   0.2   700   1000  900   1300  1700  0.4   0.3   0     0
i "Throat" 0.16  0.75  0.7   0.06  950   1300  640   1900  1100  0.55  0.4   58    0.35
i "Out"    0     1.3   -8.6  0.12  0.55
</CsScore>
</CsoundSynthesizer>
