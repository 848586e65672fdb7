; A bright fold in space.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Tone"   0     0.13  0.4   0.8   300   2600  2     1     0     0
i "Thump"  0.12  0.16  0.6   0     420   80    2
i "Chime"  0.12  0.5   0.35  0     1175
i "Air"    0.12  0.3   0.25  0     6000  1200  0.7   0     0
i "Chime"  0.15  0.45  0.25  0     1760
i "Out"    0     0.9   -7.9  0.3   0.7
</CsScore>
</CsoundSynthesizer>
