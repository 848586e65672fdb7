; Ignition, and a roar that climbs away.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Thump"  0     0.5   0.6   0     160   45    3
i "Air"    0     3.9   0.7   0.3   130   900   1.4   21    0.25
i "Drive"  0     3.8   0.5   0.45  48    260   300   2600  12    36    0.3
i "Grit"   0     1.6   0.18  0.2   260   30    900   4
i "Tone"   0.3   3.4   0.06  0.55  500   2200  0     0     0     0
i "Out"    0     4.2   -4.8  0.2   0.75
</CsScore>
</CsoundSynthesizer>
