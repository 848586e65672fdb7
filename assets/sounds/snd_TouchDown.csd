; The hull settles, the struts ring and the engines sigh.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Thump"  0     0.5   0.9   0     150   42    3
i "Grit"   0     0.7   0.25  0.02  250   15    1000  4
i "Drive"  0     1.6   0.35  0.02  150   42    1400  200   24    8     0.3
i "Clank"  0.01  0.4   0.35  0     165
i "Clank"  0.16  0.3   0.2   0     210
i "Air"    0.35  1.2   0.17  0.08  4800  2400  0.9   0     0
i "Out"    0     2     -9.3  0.15  0.65
</CsScore>
</CsoundSynthesizer>
