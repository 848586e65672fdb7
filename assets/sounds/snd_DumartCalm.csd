; The Dumart, calm: a deep low.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Throat" 0     1.5   0.6   0.3   62    82    56    220   380   0.15  0.15  5     0.2
i "Out"    0     2     -6.4  0.2   0.7
</CsScore>
</CsoundSynthesizer>
