; A breath and a hollow chord.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Air"    0     1.4   0.25  0.35  900   4500  0.25  0     0
i "Tone"   0     1.4   0.2   0.3   392   392   2.005 0.4   5     0.008
i "Tone"   0.1   1.4   0.2   0.3   554   554   2.005 0.4   5     0.008
i "Tone"   0.2   1.4   0.2   0.3   784   784   2.005 0.4   5     0.008
i "Tone"   0.3   1.4   0.2   0.3   1109  1109  2.005 0.4   5     0.008
i "Out"    0     2.2   -5.5  0.55  0.85
</CsScore>
</CsoundSynthesizer>
