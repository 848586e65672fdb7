; The Aquark, hostile: a gargling shriek.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Throat" 0     0.85  0.6   0.12  330   620   380   600   1200  0.3   0.3   24    0.85
i "Tone"   0.05  0.07  0.3   0.15  700   910   1     0.4   0     0
i "Tone"   0.16  0.07  0.3   0.15  950   1235  1     0.4   0     0
i "Tone"   0.27  0.07  0.3   0.15  620   806   1     0.4   0     0
i "Tone"   0.38  0.07  0.3   0.15  1100  1430  1     0.4   0     0
i "Tone"   0.49  0.07  0.3   0.15  840   1092  1     0.4   0     0
i "Tone"   0.6   0.07  0.3   0.15  560   728   1     0.4   0     0
i "Out"    0     1.2   -4.6  0.12  0.55
</CsScore>
</CsoundSynthesizer>
