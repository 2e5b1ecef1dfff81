# The pool panel: presets of the pool types, the mirror's sliders and their limits.
size 600 400
print frmPosition
print frmPosition.cboTypeBassein
print kEllips
print Nuglov
print frmPosition.Label4
set frmPosition.hsbRotBas 30
set frmPosition.cboTypeBassein 2
print Nuglov
print rotBas
print frmPosition.hsbRotBas
set frmPosition.cboTypeBassein 7
print rotBas
print kEllips
print frmPosition.cboTypeBassein.Text
set frmPosition.hsbRadBas 125
print RadBas
print frmPosition.Label4
set frmPosition.hsbXscr -250
print SmXscr
print frmPosition.lblXscrNum
set frmPosition.hsbYscr 1234
print frmPosition.lblYscrNum
# The mirror follows into the camera's aim; it cannot rise above the camera.
set frmPosition.hsbZscr 100
print SmZscr
print frmPosition.lblZscrNum
print alphaH
set frmView.hsbKameraH 300
set frmPosition.hsbZscr 800
print frmPosition.hsbZscr
print SmZscr
print alphaH
print frmPosition.hsbNuglov.Visible
key frmPosition 27
print frmPosition.Visible
