; The Solargon, calm: a ghostly chord.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Throat" 0     1.7   0.4   0.4   196   220   185   400   700   0.05  0.3   5     0.3
i "Tone"   0     1.7   0.2   0.4   55    49    1.41  2     0     0
i "Throat" 0.15  1.6   0.3   0.4   277   311   262   700   450   0.05  0.3   6     0.3
i "Out"    0     2.6   -7.9  0.45  0.84
</CsScore>
</CsoundSynthesizer>
