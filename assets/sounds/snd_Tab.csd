; A panel slides and seats.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Air"    0     0.12  0.25  0.6   700   3200  0.7   0     0
i "Tone"   0.08  0.14  0.5   0.03  587   587   2     0.8   0     0
i "Tone"   0.11  0.14  0.35  0.03  880   880   2     0.5   0     0
i "Out"    0     0.3   -4.7  0.1   0.5
</CsScore>
</CsoundSynthesizer>
