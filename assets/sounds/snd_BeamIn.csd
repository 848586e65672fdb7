; Sparks fall together into a body.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Grit"   0     2.9   0.16  0.2   120   15    3600  180
i "Air"    0     2.9   0.14  0.25  5500  500   0.3   13    0.5
i "Tone"   0     2.9   0.22  0.35  1175  294   2     0.8   11    0.015
i "Tone"   0.1   2.8   0.16  0.4   1760  440   2     0.5   13    0.015
i "Drive"  1.4   1.55  0.25  0.85  147   147   300   1500  18    6     0.4
i "Chime"  2.8   0.5   0.25  0     587
i "Out"    0     3.4   -3.4  0.35  0.8
</CsScore>
</CsoundSynthesizer>
