# The camera program moves the view while "Движение" is checked, following the track's frame.
print frmProgrKam
print frmProgrKam.Label16
print frmProgrKam.Label17
print frmProgrKam.hsbSmYKam
print LengthKam
print SmYKam
set frmView.chkRotation 1
dialog tone_12s.wav
click frmParam.optSinhronization(1)
# Frame 0: camera scene 0 at its base values.
tick 2
print CtScenKam
print CtLengthKam
print KameraY
print KameraH
print UgolRotKam
# Frame 250 (10 s): camera scene 2, 50 frames in.
track 10000
tick 2
print CtScenKam
print CtLengthKam
print KameraY
print KameraH
print UgolRotKam
print frmProgrKam.Label15
print frmProgrKam.Label16
print frmProgrKam.Label17
print frmProgrKam.Label19
# One turn per 100 frames in camera scene 2, and a distance of 35 m.
set frmProgrKam.hsbARotKam 1
set frmProgrKam.hsbSmYKam 35
click frmProgrKam.Command1
print ScenKamStore 2 5
print ScenKamStore 2 3
print ARotKam
track 11000
tick 2
print CtLengthKam
print UgolRotKam
print CosUgolRot
print SinUgolRot
print KameraY
# The red button ends camera scene 2 at the current frame 275.
click frmProgrKam.Command2
print ScenKamStore 2 0
print frmProgrKam.hsbLengthKam
print frmProgrKam.Label16
print frmProgrKam.Label17
print Vnasadki
print AzNasadki
print UgolA
# Turning the motion off gives the hand-set camera back.
set frmView.chkRotation 0
print CosUgolRot
print SinUgolRot
print KameraY
