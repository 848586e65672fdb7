; The droid pipes up: two friendly blips.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Tone"   0     0.1   0.5   0.15  740   900   1     0.9   0     0
i "Tone"   0.1   0.22  0.5   0.1   1110  1200  1     0.7   16    0.012
i "Out"    0     0.5   -6.6  0.12  0.5
</CsScore>
</CsoundSynthesizer>
