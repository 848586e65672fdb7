; Two heartbeats and a roar.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Thump"  0     0.2   0.8   0     130   48    4
i "Thump"  0.17  0.3   0.9   0     150   44    4
i "Throat" 0.2   1     0.6   0.12  80    135   85    420   750   0.9   0.6   31    0.3
i "Drive"  0.2   1.1   0.35  0.2   73    110   500   3500  12    20    0.3
i "Out"    0     1.6   -9    0.2   0.65
</CsScore>
</CsoundSynthesizer>
