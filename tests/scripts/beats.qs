# The beats of a drum track at 128 BPM: detected when it opens, corrected, and used to fit the
# scene's tempo; the strip under the timeline shows them.
print BeatCount
dialog drums_128.wav
click frmParam.optSinhronization(1)
beats detect
print BeatCount
print BeatTempo
print BeatMark 0
print BeatMark 23
print BeatConfidence
print frmParam.lblBeatInfo
# Corrections: every one rewrites the marks.
beats shift 10
print BeatMark 0
click frmParam.mnuMarksShiftBack
print BeatMark 0
click frmParam.mnuMarksHalve
print BeatCount
click frmParam.mnuMarksDouble
print BeatCount
beats delete 0
print BeatCount
print BeatMark 0
beats add 250
print BeatCount
print BeatMark 0
beats move 1 720
print BeatMark 1
beats move 1 718.8
# The tempo from the marks goes to txtTemp and to every scene; scene 0 is then fitted so that its 8 beats end on the
# eighth mark after the one nearest its start (4000 ms, from 0: 500 ms a beat).
click frmParam.mnuMarksTempo
print frmParam.txtTemp
print ScenStore 5 18 0
click frmParam.cmdFitScene
print ScenStore 0 18 0
print frmParam.hsbTemp
print BeatTempoAt 1000
# The strip zooms in; the audio offset is typed or set by a line; a second detection finds the
# same beats again; a mark that does not exist ends the script.
beats zoom 4
print frmParam.cmdZoomIn.Enabled
beats offset 30
print frmParam.txtOffset
beats detect
print BeatCount
beats move 99 5
