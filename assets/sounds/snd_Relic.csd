; A golden fifth.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Chime"  0     0.35  0.5   0     784
i "Clank"  0     0.1   0.12  0     1568
i "Chime"  0.04  0.4   0.4   0     1175
i "Out"    0     0.55  -10.1 0.2   0.6
</CsScore>
</CsoundSynthesizer>
