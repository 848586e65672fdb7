; A latch, a servo and a lock.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Clank"  0     0.05  0.5   0     900
i "Drive"  0.03  0.16  0.3   0.5   190   380   1500  3000  60    80    0.4
i "Clank"  0.19  0.11  0.7   0     560
i "Thump"  0.19  0.08  0.5   0     250   100   2
i "Out"    0     0.42  -4.8  0.05  0.4
</CsScore>
</CsoundSynthesizer>
