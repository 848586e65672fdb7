; Slow calls from the deep. They die away before the end, so the loop has no seam.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Throat" 0     3.2   0.5   0.35  58    92    70    200   420   0.15  0.1   4     0.25
i "Air"    0     8.8   0.2   0.45  90    140   0.8   0.5   0.5
i "Tone"   0.8   2.4   0.16  0.4   220   370   1     0.7   5     0.012
i "Tone"   3.3   2.2   0.14  0.3   415   247   1     0.8   4     0.015
i "Throat" 4.2   3.4   0.5   0.3   82    74    46    380   190   0.3   0.1   7     0.35
i "Out"    0     9     -4.7  0.7   0.88
</CsScore>
</CsoundSynthesizer>
