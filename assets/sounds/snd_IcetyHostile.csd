; The Icety, hostile: a howl with cracking ice.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Throat" 0     1.35  0.7   0.15  160   340   210   450   850   0.5   0.7   7     0.2
i "Grit"   0     0.5   0.4   0.02  200   30    3000  25
i "Air"    0.1   1.2   0.2   0.3   2200  3800  0.3   0     0
i "Out"    0     1.9   -8.5  0.25  0.72
</CsScore>
</CsoundSynthesizer>
