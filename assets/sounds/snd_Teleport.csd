; Air snaps shut in one place and open in another.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Tone"   0     0.09  0.4   0.6   1900  300   1.5   1.5   0     0
i "Air"    0.09  0.16  0.25  0.05  1500  6000  0.6   0     0
i "Thump"  0.09  0.07  0.35  0     400   140   1
i "Tone"   0.1   0.2   0.45  0.03  380   2400  1.5   1.2   55    0.08
i "Out"    0     0.55  -6.1  0.22  0.6
</CsScore>
</CsoundSynthesizer>
