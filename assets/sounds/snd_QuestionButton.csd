; Two notes that lift like a question.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Tone"   0     0.16  0.5   0.05  587   587   2     0.6   0     0
i "Tone"   0.11  0.32  0.5   0.1   784   932   2     0.5   0     0
i "Out"    0     0.65  -5.3  0.2   0.6
</CsScore>
</CsoundSynthesizer>
