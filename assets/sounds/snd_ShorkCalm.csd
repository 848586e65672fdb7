; The Shork, calm: a wet grumble.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Throat" 0     0.85  0.55  0.25  85    100   72    480   300   0.6   0.3   9     0.6
i "Tone"   0.25  0.1   0.16  0.2   260   338   0     0     0     0
i "Tone"   0.44  0.1   0.16  0.2   330   429   0     0     0     0
i "Tone"   0.63  0.1   0.16  0.2   220   286   0     0     0     0
i "Out"    0     1.2   -6.8  0.12  0.55
</CsScore>
</CsoundSynthesizer>
