; A hatch puffs and golden bells skip upward.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Air"    0     0.22  0.2   0.2   1500  4000  0.8   0     0
i "Chime"  0.1   0.55  0.35  0     698
i "Chime"  0.185 0.55  0.35  0     880
i "Chime"  0.27  0.55  0.35  0     1047
i "Chime"  0.355 0.55  0.35  0     880
i "Chime"  0.44  0.55  0.35  0     1397
i "Tone"   0.5   0.4   0.14  0.3   1047  1397  1     0.4   12    0.03
i "Out"    0     1.5   -5.2  0.3   0.7
</CsScore>
</CsoundSynthesizer>
