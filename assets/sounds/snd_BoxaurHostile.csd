; The Boxaur, hostile: a horn-like bellow.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Air"    0     0.14  0.4   0.1   1000  600   0.8   45    0.7
i "Throat" 0.12  0.9   0.7   0.12  115   185   125   380   640   0.4   0.25  0     0
i "Throat" 0.12  0.85  0.3   0.2   172   277   187   500   800   0.2   0.1   0     0
i "Out"    0     1.4   -7.1  0.12  0.55
</CsScore>
</CsoundSynthesizer>
