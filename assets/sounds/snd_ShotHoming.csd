; A pop, and a motor that whistles away.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Thump"  0     0.07  0.5   0     330   110   2
i "Air"    0     0.4   0.4   0.12  700   3000  0.5   40    0.3
i "Tone"   0.02  0.34  0.2   0.15  480   1250  2     0.6   26    0.03
i "Out"    0     0.5   -3.9  0.08  0.5
</CsScore>
</CsoundSynthesizer>
