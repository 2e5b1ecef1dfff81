# Values typed into a slider's value label: Enter applies the value through the slider, with all
# its reactions; a text that is no number or lies outside the range gets a message and changes
# nothing.
# The group's diameter in m (the slider holds the radius in cm): its layout follows.
type frm1.lblRadNum 3.5
print frm1.hsbRad
print frm1.lblRadNum
print Rad
type frm1.lblRadNum 2,25
print frm1.hsbRad
type frm1.lblRadNum " 1 "
print frm1.hsbRad
type frm1.lblRadNum 1e9
type frm1.lblRadNum -1
type frm1.lblRadNum abc
type frm1.lblRadNum ""
type frm1.lblRadNum 1.2.3
type frm1.lblRadNum nan
print frm1.hsbRad
# The count of nozzles: whole numbers, and the window's other controls follow.
type frm1.lblNstrNum 12
print frm1.hsbNstr
print frm1.lblNstrNum
type frm1.lblNstrNum 0
print frm1.hsbNstr
# The maximum height in m on an upside-down slider.
type frm1.lblHeightNum 7.5
print frm1.vsbHeight
print frm1.lblHeightNum
type frm1.lblHeightNum 100
print frm1.vsbHeight
# A camera distance whose label shows the slider's value negated.
type frmView.Label13 12
print frmView.hsbKameraY
print frmView.Label13
type frmView.Label13 -12
print frmView.hsbKameraY
# The frame period.
type frmSwitchGroupe.Label42 50
print frmSwitchGroupe.hsbPeriodKadra
type frmSwitchGroupe.Label42 5000
# A label that shows no slider's value takes nothing.
type frm1.lblRad 3
