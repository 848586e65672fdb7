; The Clopant, calm: mandible clicks.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Clank"  0     0.03  0.5   0     1500
i "Air"    0     0.02  0.3   0     2600  2000  0.5   0     0
i "Clank"  0.07  0.03  0.5   0     1350
i "Air"    0.07  0.02  0.3   0     2600  2000  0.5   0     0
i "Clank"  0.14  0.03  0.5   0     1550
i "Air"    0.14  0.02  0.3   0     2600  2000  0.5   0     0
i "Clank"  0.36  0.03  0.5   0     1400
i "Air"    0.36  0.02  0.3   0     2600  2000  0.5   0     0
i "Clank"  0.41  0.03  0.5   0     1650
i "Air"    0.41  0.02  0.3   0     2600  2000  0.5   0     0
i "Clank"  0.46  0.03  0.5   0     1400
i "Air"    0.46  0.02  0.3   0     2600  2000  0.5   0     0
i "Clank"  0.51  0.03  0.5   0     1700
i "Air"    0.51  0.02  0.3   0     2600  2000  0.5   0     0
i "Out"    0     0.9   -5.2  0.12  0.55
</CsScore>
</CsoundSynthesizer>
