; A pin, a throw and an arming signal.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Clank"  0     0.07  0.5   0     1250
i "Thump"  0.06  0.16  0.6   0     280   90    2
i "Air"    0.06  0.4   0.4   0.3   500   1700  0.6   16    0.5
i "Tone"   0.36  0.06  0.25  0.1   1400  1400  2     0.6   0     0
i "Tone"   0.48  0.06  0.25  0.1   1400  1400  2     0.6   0     0
i "Tone"   0.6   0.06  0.25  0.1   1870  1870  2     0.6   0     0
i "Out"    0     0.9   -2.9  0.1   0.5
</CsScore>
</CsoundSynthesizer>
