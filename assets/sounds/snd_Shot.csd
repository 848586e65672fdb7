; A short, dry bolt.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Tone"   0     0.13  0.5   0     1500  210   0.5   1.6   0     0
i "Thump"  0     0.09  0.55  0     420   90    2
i "Air"    0     0.05  0.35  0     3800  1200  1.2   0     0
i "Out"    0     0.22  -8.2  0.05  0.4
</CsScore>
</CsoundSynthesizer>
