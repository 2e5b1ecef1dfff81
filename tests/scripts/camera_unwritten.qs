# The camera program editor with values not yet written: leaving the camera scene by hand asks
# first, and each answer does what it says.
print frmProgrKam.lblNotWritten.Visible
set frmProgrKam.hsbSmYKam 35
print frmProgrKam.lblNotWritten.Visible
print frmProgrKam.lblNotWritten
# Cancel: the camera scene shown stays, and so do its values.
answer cancel
set frmProgrKam.hsbCtScenKam 3
print frmProgrKam.hsbCtScenKam
print frmProgrKam.Label15
print CtScenKam
print frmProgrKam.hsbSmYKam
print ScenKamStore 0 3
print frmProgrKam.lblNotWritten.Visible
# Write: stored in camera scene 0, as "Запись" stores it; then camera scene 3 is shown.
answer write
set frmProgrKam.hsbCtScenKam 3
print ScenKamStore 0 3
print SmYKam
print CtScenKam
print frmProgrKam.Label15
print frmProgrKam.hsbSmYKam
print frmProgrKam.lblNotWritten.Visible
# Discard: camera scene 3 keeps its stored swing.
set frmProgrKam.hsbAHKam 4
answer discard
set frmProgrKam.hsbCtScenKam 0
print ScenKamStore 3 7
print frmProgrKam.hsbSmYKam
print frmProgrKam.lblNotWritten.Visible
# Unanswered: the question is printed and takes Discard.
set frmProgrKam.hsbTYKam 250
set frmProgrKam.hsbCtScenKam 1
print ScenKamStore 0 9
print CtScenKam
# Nothing unwritten: nothing is asked.
set frmProgrKam.hsbCtScenKam 0
print CtScenKam
# The camera program moving into its next camera scene asks nothing and reloads the editor.
set frmProgrKam.hsbLengthKam 10
click frmProgrKam.Command1
set frmView.chkRotation 1
set frmProgrKam.hsbSmYKam 40
print frmProgrKam.lblNotWritten.Visible
click frmProgram.optPuskProgr
tick 15
print CtScenKam
print frmProgrKam.hsbSmYKam
print ScenKamStore 0 3
print frmProgrKam.lblNotWritten.Visible
