; A key going down and latching.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Thump"  0     0.05  0.6   0.02  520   200   1.5
i "Air"    0     0.02  0.3   0.05  2200  1500  1     0     0
i "Tone"   0.045 0.08  0.5   0.02  880   880   3     0.5   0     0
i "Out"    0     0.16  -6.8  0.05  0.3
</CsScore>
</CsoundSynthesizer>
