; A locator ping and its echoes.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Tone"   0     0.04  0.3   0.1   700   1400  1     0.4   0     0
i "Chime"  0.03  0.3   0.6   0     1480
i "Chime"  0.2   0.3   0.16  0     1480
i "Chime"  0.37  0.3   0.05  0     1480
i "Out"    0     0.8   -8.3  0.25  0.7
</CsScore>
</CsoundSynthesizer>
