; The Boxaur, calm: two snorts.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Air"    0     0.18  0.5   0.15  900   500   0.7   45    0.7
i "Throat" 0     0.18  0.3   0.2   95    110   80    350   300   0.5   0.8   0     0
i "Air"    0.3   0.32  0.5   0.1   1000  400   0.7   38    0.7
i "Throat" 0.3   0.4   0.4   0.15  100   120   70    400   280   0.5   0.8   0     0
i "Out"    0     1     -7.5  0.12  0.55
</CsScore>
</CsoundSynthesizer>
