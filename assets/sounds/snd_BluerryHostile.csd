; The Bluerry, hostile: an electric chatter.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Throat" 0     0.09  0.5   0.15  1000  1300  700   1500  1100  0.4   0.2   0     0
i "Grit"   0     0.7   0.25  0.4   250   400   3400  4
i "Tone"   0     0.65  0.12  0.5   120   140   7     5     0     0
i "Throat" 0.095 0.09  0.5   0.15  1100  1430  700   1500  1100  0.4   0.2   0     0
i "Throat" 0.19  0.09  0.5   0.15  950   1235  700   1500  1100  0.4   0.2   0     0
i "Throat" 0.285 0.09  0.5   0.15  1200  1560  700   1500  1100  0.4   0.2   0     0
i "Throat" 0.38  0.09  0.5   0.15  1050  1365  700   1500  1100  0.4   0.2   0     0
i "Throat" 0.475 0.09  0.5   0.15  1300  1690  700   1500  1100  0.4   0.2   0     0
i "Out"    0     1     -9.9  0.12  0.55
</CsScore>
</CsoundSynthesizer>
