; The Scheegle, calm: a purring trill.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Throat" 0     0.45  0.5   0.3   420   520   460   800   1000  0     0.1   27    0.9
i "Throat" 0.48  0.24  0.4   0.3   480   560   680   900   1200  0     0.1   27    0.7
i "Out"    0     1.1   -4.6  0.12  0.55
</CsScore>
</CsoundSynthesizer>
