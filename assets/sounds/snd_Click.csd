; A soft glass tick.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Tone"   0     0.06  0.6   0.02  1320  1175  2     0.5   0     0
i "Air"    0     0.015 0.25  0.05  3500  2500  1     0     0
i "Thump"  0     0.04  0.3   0.02  400   220   1
i "Out"    0     0.1   -4.2  0     0.3
</CsScore>
</CsoundSynthesizer>
