; The Crabma, hostile: snaps and a jet of steam.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Clank"  0     0.07  0.7   0     480
i "Thump"  0     0.06  0.5   0     600   200   3
i "Clank"  0.1   0.07  0.7   0     400
i "Thump"  0.1   0.06  0.5   0     600   200   3
i "Clank"  0.2   0.07  0.7   0     520
i "Thump"  0.2   0.06  0.5   0     600   200   3
i "Air"    0.25  0.7   0.5   0.15  4200  2000  0.9   0     0
i "Throat" 0.25  0.6   0.35  0.15  60    75    50    800   1100  0.9   0.5   0     0
i "Out"    0     1.3   -6.6  0.12  0.55
</CsScore>
</CsoundSynthesizer>
