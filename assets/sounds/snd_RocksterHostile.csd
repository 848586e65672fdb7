; The Rockster, hostile: a rockslide growl.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Throat" 0     1.1   0.6   0.15  42    60    38    240   380   1     0.6   14    0.5
i "Grit"   0     1.2   0.7   0.15  320   40    700   5
i "Thump"  0     0.16  0.5   0     200   60    3
i "Thump"  0.27  0.16  0.5   0     170   60    3
i "Thump"  0.54  0.16  0.5   0     230   60    3
i "Thump"  0.81  0.16  0.5   0     150   60    3
i "Out"    0     1.5   -10.4 0.12  0.55
</CsScore>
</CsoundSynthesizer>
