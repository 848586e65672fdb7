; The opening of the game's melody, in glass.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Chime"  0     0.5   0.4   0     587
i "Chime"  0.13  0.5   0.4   0     880
i "Chime"  0.3   0.3   0.3   0     784
i "Drive"  0.3   1.3   0.14  0.3   294   294   900   2200  0     0     0
i "Chime"  0.38  0.3   0.35  0     880
i "Chime"  0.46  0.4   0.35  0     1047
i "Grit"   0.55  0.9   0.07  0.1   40    8     4200  200
i "Chime"  0.58  1.1   0.5   0     1319
i "Out"    0     2     -5.6  0.35  0.8
</CsScore>
</CsoundSynthesizer>
