; The Aquark, calm: bubbles rise through a murmur.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Tone"   0     0.09  0.4   0.15  380   494   1     0.2   0     0
i "Throat" 0.05  0.7   0.2   0.3   200   250   190   350   500   0     0.1   13    0.8
i "Tone"   0.085 0.09  0.4   0.15  520   676   1     0.2   0     0
i "Tone"   0.17  0.09  0.4   0.15  440   572   1     0.2   0     0
i "Tone"   0.255 0.09  0.4   0.15  690   897   1     0.2   0     0
i "Tone"   0.34  0.09  0.4   0.15  500   650   1     0.2   0     0
i "Tone"   0.425 0.09  0.4   0.15  800   1040  1     0.2   0     0
i "Tone"   0.51  0.09  0.4   0.15  610   793   1     0.2   0     0
i "Out"    0     1.1   -8.6  0.12  0.55
</CsScore>
</CsoundSynthesizer>
