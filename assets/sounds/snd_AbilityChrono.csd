; A clock slows as the world sags.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Tone"   0     1.9   0.4   0.04  660   82    2     1.4   0     0
i "Drive"  0     1.9   0.3   0.1   330   55    2500  250   20    2     0.6
i "Clank"  0     0.06  0.5   0     1500
i "Clank"  0.11  0.07  0.5   0     1250
i "Clank"  0.27  0.08  0.45  0     1100
i "Clank"  0.5   0.1   0.42  0     880
i "Clank"  0.84  0.14  0.4   0     700
i "Clank"  1.35  0.3   0.35  0     480
i "Out"    0     2.4   -5.1  0.35  0.8
</CsScore>
</CsoundSynthesizer>
