; A turbine spools up.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Drive"  0     1     0.5   0.6   80    440   400   4500  10    40    0.4
i "Air"    0     1.1   0.3   0.6   400   4000  0.6   0     0
i "Tone"   0.2   0.8   0.12  0.7   700   2100  0     0     0     0
i "Out"    0     1.3   -3.1  0.2   0.65
</CsScore>
</CsoundSynthesizer>
