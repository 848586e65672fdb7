; Three hammer blows, a quench and a bright chord.
<CsoundSynthesizer>
<CsInstruments>
#include "kit.inc"
</CsInstruments>
<CsScore>
i "Clank"  0     0.22  0.6   0     620
i "Thump"  0     0.08  0.4   0     260   110   2
i "Clank"  0.15  0.22  0.6   0     660
i "Thump"  0.15  0.08  0.4   0     260   110   2
i "Clank"  0.3   0.22  0.6   0     740
i "Thump"  0.3   0.08  0.4   0     260   110   2
i "Air"    0.42  0.5   0.15  0.1   6000  3000  0.8   0     0
i "Chime"  0.52  0.9   0.3   0     587
i "Chime"  0.58  0.9   0.3   0     880
i "Chime"  0.64  0.9   0.3   0     1175
i "Chime"  0.7   0.9   0.3   0     1480
i "Out"    0     1.9   -4.2  0.25  0.7
</CsScore>
</CsoundSynthesizer>
