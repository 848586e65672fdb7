; A hollow mortar thud.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Thump"  0     0.28  0.8   0     300   55    3
i "Air"    0     0.26  0.5   0     1100  180   0.8   0     0
i "Tone"   0     0.14  0.3   0     340   150   1.4   2     0     0
i "Out"    0     0.45  -11.3 0.08  0.5
</CsScore>
</CsoundSynthesizer>
