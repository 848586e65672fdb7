; The Gorilax, calm: three low hoots.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Throat" 0     0.2   0.5   0.3   150   195   150   330   380   0.05  0.35  0     0
i "Throat" 0.27  0.2   0.5   0.3   170   221   170   330   380   0.05  0.35  0     0
i "Throat" 0.54  0.2   0.5   0.3   140   182   140   330   380   0.05  0.35  0     0
i "Out"    0     1.1   -6.9  0.12  0.55
</CsScore>
</CsoundSynthesizer>
