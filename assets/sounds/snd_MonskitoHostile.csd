; The Monskito, hostile: a diving buzz.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Drive"  0     0.4   0.5   0.6   600   920   3000  5000  30    40    0.4
i "Tone"   0     0.8   0.18  0.4   760   700   1     3     11    0.09
i "Drive"  0.3   0.55  0.6   0.15  940   480   5000  2200  40    28    0.5
i "Out"    0     1.1   -3.6  0.05  0.4
</CsScore>
</CsoundSynthesizer>
