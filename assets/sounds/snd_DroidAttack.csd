; The droid growls and barks a challenge.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Tone"   0     0.18  0.5   0.5   260   520   0.5   3     42    0.12
i "Tone"   0.19  0.08  0.5   0.15  880   780   0.5   2.5   0     0
i "Tone"   0.29  0.26  0.6   0.1   1046  620   0.5   3     34    0.05
i "Out"    0     0.7   -4.7  0.1   0.5
</CsScore>
</CsoundSynthesizer>
