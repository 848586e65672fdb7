; A tiny glass clink.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Chime"  0     0.13  0.5   0     2093
i "Chime"  0.02  0.13  0.25  0     3136
i "Out"    0     0.2   -10.9 0.08  0.4
</CsScore>
</CsoundSynthesizer>
