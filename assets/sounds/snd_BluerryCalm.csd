; The Bluerry, calm: a soft twitter.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Throat" 0     0.1   0.4   0.3   820   1066  820   1100  1500  0     0     0     0
i "Throat" 0.13  0.1   0.4   0.3   980   1274  980   1100  1500  0     0     0     0
i "Throat" 0.26  0.1   0.4   0.3   900   1170  900   1100  1500  0     0     0     0
i "Throat" 0.44  0.26  0.4   0.2   900   1350  1200  1200  1600  0     0     22    0.5
i "Out"    0     1     -9.2  0.12  0.55
</CsScore>
</CsoundSynthesizer>
