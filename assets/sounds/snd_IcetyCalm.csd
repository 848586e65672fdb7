; The Icety, calm: a cold moan.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Throat" 0     1.3   0.5   0.35  130   175   140   300   420   0.1   0.6   0     0
i "Air"    0     1.3   0.14  0.5   1400  2400  0.15  0     0
i "Grit"   0.3   0.9   0.06  0.4   14    8     3800  150
i "Out"    0     1.9   -10.4 0.25  0.72
</CsScore>
</CsoundSynthesizer>
