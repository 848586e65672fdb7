; A body hums and scatters upward into sparks.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Drive"  0     2     0.3   0.15  147   165   500   2200  6     20    0.4
i "Tone"   0     3     0.22  0.7   294   1175  2     0.8   11    0.015
i "Air"    0     3     0.14  0.8   500   6000  0.3   13    0.5
i "Tone"   0.1   2.9   0.16  0.7   440   1760  2     0.5   13    0.015
i "Grit"   0.3   2.7   0.16  0.75  15    140   3600  180
i "Out"    0     3.3   -5.1  0.35  0.8
</CsScore>
</CsoundSynthesizer>
