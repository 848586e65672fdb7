; A beam's hum. Every frequency fits the two seconds a whole number of times, so the loop has no seam.
<CsoundSynthesizer>
<CsInstruments>
sr = 44100
ksmps = 1
nchnls = 1
0dbfs = 1
seed 7151

instr Beam
  aBite = 1.6 + poscil:a(0.5, 1.5) + poscil:a(0.25, 13)
  aCore = sin(2 * $M_PI * phasor:a(110) + aBite * poscil:a(1, 220.5))
  aEdge = sin(2 * $M_PI * phasor:a(661) + 1.4 * poscil:a(1, 165))
  aWhine = poscil:a(0.05, 1760) + poscil:a(0.04, 1767)
  out (aCore + aEdge * (0.22 + poscil:a(0.1, 18)) + aWhine) * ampdb(p4)
endin
</CsInstruments>
<CsScore>
i "Beam" 0 2 -21.8
</CsScore>
</CsoundSynthesizer>
