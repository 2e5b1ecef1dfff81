# A sound track chosen in the program editor drives the show; taps, metronome and tempo.
print frmParam.optSinhronization(0)
print frmParam.Label66
print frmParam.HScroll1.Enabled
# Cancel, a file that is no sound and a track too long for the timeline change nothing.
dialog cancel
click frmParam.optSinhronization(1)
print frmParam.optSinhronization(0)
print FlagOpenWave
dialog not_sound.wav
click frmParam.optSinhronization(1)
print frmParam.optSinhronization(1)
dialog tone_long.wav
click frmParam.optSinhronization(1)
print FlagOpenWave
dialog tone_12s.wav
click frmParam.optSinhronization(1)
print FlagOpenWave
print frmParam.optSinhronization(1)
print frmParam.Label76
print frmParam.Label78
print frmParam.HScroll1.Max
print frmParam.HScroll1.Enabled
# The waveform of the half-scale tone fills the middle of the track rows; above it the track rows
# and the program rows stay grey, and the beat grid's first line (x 0) lies on top of it.
print pixel frmParam.Picture1 300 60
print pixel frmParam.Picture1 300 47
print pixel frmParam.Picture1 300 20
print pixel frmParam.Picture1 0 60
# 2345 ms at 40 ms: frame 58, scene 0, pass 0, beat 4, frame 8 of the beat.
track 2345
tick
print PositionWaveMsec
print PositionWaveFrame
print Sc
print Pov
print Chetv
print Kadr
print KadrPos
print CtLength
print CtKadrov
print frmParam.Label66
print frmParam.Label47
print frmParam.Label48
print frmProgram.Label47
print frmProgrKam.Label19
# Past the program's end the show holds its last frame.
track 7000
tick
print PositionWaveFrame
print KadrPos
print Chetv
print Kadr
print frmParam.Label66
# The seek bar moves the track; the next tick jumps the show back.
set frmParam.HScroll1 25
print frmParam.lblNumKadr
tick
print PositionWaveMsec
print Chetv
print Kadr
# Taps at 0, 500, 1000 and 1500 ms (the real time between them is not what counts).
sleep 5
clock 0
click frmParam.Command3
print TapCount
print TempTap
clock 500
click frmParam.Command3
print TempTap
clock 1000
click frmParam.Command3
clock 1500
click frmParam.Command3
print TempTap
print TapCount
print TapStart
print frmParam.txtTemp
# The metronome: a beep in the first 37.5 ms of each 500 ms beat.
set frmParam.Check1 1
track 1020
tick
track 1040
tick
track 1500
tick
tick
# The tempo change reads a comma; other text gets a message.
set frmParam.txtTemp "512,37"
click frmParam.Command4
print ScenStore 0 18 0
print ScenStore 99 18 0
set frmParam.txtTemp 100
click frmParam.Command4
print ScenStore 0 18 0
click frmParam.optSinhronization(0)
print FlagOpenWave
print frmParam.Label66
print frmParam.Label76
print frmParam.HScroll1.Enabled
print frmParam.HScroll1
