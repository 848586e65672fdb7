; The drive winds up and tears away.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Drive"  0     0.95  0.5   0.92  60    520   300   6000  8     34    0.5
i "Air"    0     0.95  0.3   0.92  300   5000  0.6   0     0
i "Thump"  0.88  1     0.9   0     240   38    3
i "Air"    0.88  1.6   0.6   0.01  4500  160   1.2   0     0
i "Tone"   0.88  1.3   0.25  0     1800  150   1.5   2     0     0
i "Out"    0     2.8   -10.4 0.3   0.8
</CsScore>
</CsoundSynthesizer>
