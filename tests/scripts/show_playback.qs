# The dynamic-fountain window runs the default program (one scene of 8 beats of 12.5 frames),
# loops it, stops and rewinds it, and plays a two-scene program to its end without the loop.
print frmProgram
print frmProgram.optStopProgr
print frmProgram.chkPetlyaProgr
print frmProgram.Label47
click frmProgram.optPuskProgr
print Pusk
tick 12
print frmProgram.Label47
tick
print frmProgram.Label47
print frmProgram.Label29.BackColor
tick
print frmProgram.Label29.BackColor
tick 86
print frmProgram.Label47
tick
print frmProgram.Label47
print frmParam.Label49
print frmParam.Label47
click frmProgram.optStopProgr
print Pusk
print frmProgram.Label47
# Scene 1 of 4 beats after scene 0, the program loop off: the show ends after frame 149.
set frmParam.hsbCtScen 1
set frmParam.hsbLength 4
set frmParam.chkEndProgr 1
click frmParam.cmdWriteScen
print frmParam.Label38
print frmParam.Label57
print frmProgram.lblCtScen
print CtScen
set frmProgram.hsbCtScen 0
print frmParam.lblCtScen
click frmProgram.chkPetlyaProgr
click frmProgram.optPuskProgr
tick 101
print frmProgram.Label47
print frmParam.Label45
print frmProgram.lblCtScen
tick 49
print frmProgram.Label47
tick
print Pusk
print frmProgram.Label47
print frmProgram.optStopProgr
