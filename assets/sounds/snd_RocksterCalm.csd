; The Rockster, calm: stone grinding on stone.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Grit"   0     1.1   0.6   0.4   160   90    420   5
i "Air"    0     1.1   0.3   0.4   190   140   0.8   11    0.7
i "Thump"  0.85  0.15  0.3   0     180   80    2
i "Out"    0     1.4   -12.6 0.12  0.55
</CsScore>
</CsoundSynthesizer>
