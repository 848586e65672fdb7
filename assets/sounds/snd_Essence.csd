; A rising droplet.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Tone"   0     0.14  0.5   0.2   520   1040  2     0.3   0     0
i "Tone"   0.02  0.13  0.15  0.3   1560  2080  0     0     0     0
i "Out"    0     0.22  -9.9  0.15  0.5
</CsScore>
</CsoundSynthesizer>
