; The droid objects: two low, sour notes.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Tone"   0     0.18  0.5   0.2   415   392   2     1.8   0     0
i "Tone"   0     0.18  0.25  0.2   440   415   1     1     0     0
i "Tone"   0.18  0.36  0.5   0.15  311   277   2     1.8   22    0.02
i "Tone"   0.18  0.36  0.25  0.15  330   294   1     1     0     0
i "Out"    0     0.65  -6.5  0.1   0.5
</CsScore>
</CsoundSynthesizer>
