; The Gorilax, hostile: barks and chest beats.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Throat" 0     0.22  0.7   0.1   150   260   140   600   800   0.7   0.7   0     0
i "Throat" 0.27  0.42  0.8   0.1   170   300   120   800   560   0.8   0.7   0     0
i "Thump"  0.68  0.1   0.55  0     230   95    2
i "Thump"  0.78  0.1   0.55  0     200   95    2
i "Thump"  0.88  0.1   0.55  0     230   95    2
i "Thump"  0.98  0.1   0.55  0     200   95    2
i "Thump"  1.08  0.1   0.55  0     230   95    2
i "Out"    0     1.5   -9    0.12  0.55
</CsScore>
</CsoundSynthesizer>
