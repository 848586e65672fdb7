; Three tones reel around each other.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Tone"   0     1.2   0.35  0.2   440   660   1     0.8   6     0.16
i "Tone"   0.05  1.2   0.3   0.25  700   466   2     0.6   7.7   0.14
i "Tone"   0.15  1.1   0.2   0.3   990   1240  1.5   0.5   4.3   0.2
i "Out"    0     1.6   -6.7  0.3   0.7
</CsScore>
</CsoundSynthesizer>
