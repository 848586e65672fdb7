; The rush of warp. It is mostly noise, so overlapping copies do not cancel each other.
<CsoundSynthesizer>
<CsInstruments>
sr = 44100
ksmps = 1
nchnls = 1
0dbfs = 1
seed 7151

instr Rush
  aRumble butterbp noise:a(6, 0), 110, 120
  aWind butterbp noise:a(1, 0), 700 + poscil:k(160, 0.96), 600
  aDrone = butterbp(noise:a(9, 0), 220, 5) + butterbp(noise:a(7, 0), 330, 6) + butterbp(noise:a(2, 0), 1320, 14)
  out butterlp(aRumble + aWind + aDrone, 3500) * linen:a(ampdb(p4), 0.08, p3, 0.3)
endin
</CsInstruments>
<CsScore>
i "Rush" 0 4 -13.1
</CsScore>
</CsoundSynthesizer>
