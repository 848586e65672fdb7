; The droid coos, falling to a warm note.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Tone"   0     0.13  0.45  0.3   988   880   1     0.7   0     0
i "Tone"   0.13  0.13  0.45  0.3   740   660   1     0.8   0     0
i "Tone"   0.27  0.38  0.5   0.3   560   600   1     1     9     0.02
i "Tone"   0.27  0.38  0.2   0.3   840   900   1     0.3   0     0
i "Out"    0     0.8   -8.6  0.15  0.55
</CsScore>
</CsoundSynthesizer>
