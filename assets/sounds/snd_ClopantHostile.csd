; The Clopant, hostile: a rattling hiss.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Air"    0     0.75  0.5   0.2   2200  4200  0.6   34    0.9
i "Throat" 0     0.65  0.3   0.2   520   700   600   1400  1900  0.8   0.6   34    0.9
i "Clank"  0.66  0.04  0.5   0     1500
i "Clank"  0.73  0.04  0.5   0     1300
i "Out"    0     1.1   -1.6    0.12  0.55
</CsScore>
</CsoundSynthesizer>
