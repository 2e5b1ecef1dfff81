# Solo draws the current group alone and follows it; "16" makes group 15 current in every
# group window.
print NgrBeg
print NgrEnd
set frmSwitchGroupe.chkSolo 1
print NgrBeg
print NgrEnd
set frmSwitchGroupe.optGroupeNum(15) 1
print Ngr
print ProjectRecord 1
print NgrBeg
print NgrEnd
print frmSwitchGroupe.optGroupeNum(0)
print frm1.hsbRad
print frm1.lblRadNum
print frm1.hsbNstr
print frm1.vsbAngle.Enabled
print frmNasadki.cboTypeNasadki
print frmParStream.hsbKv1
print frmSwitchGroupe.chkGroupeView
print frmNasadki.Label16
set frm1.hsbColorG 7
print GroupeRecord 15 10
print GroupeRecord 0 10
set frmSwitchGroupe.chkGroupeView 1
print GroupeRecord 15 26
print frmNasadki.Label17
click frmSwitchGroupe.chkSolo
print NgrBeg
print NgrEnd
print Ngr
# The frame period slider and the frame period in seconds.
set frmSwitchGroupe.hsbPeriodKadra 20
print A
print frmSwitchGroupe.Label42
set frmSwitchGroupe.hsbPeriodKadra 2000
print A
set frmSwitchGroupe.hsbPeriodKadra 5000
print frmSwitchGroupe.hsbPeriodKadra
# Esc hides the switch panel, a double click on the group window brings it back; the jets
# window opens from "КоррСтр" and closes with Esc.
key frmSwitchGroupe 27
print frmSwitchGroupe.Visible
dblclick frm1
print frmSwitchGroupe.Visible
click frm1.Command1
print frmParStream.Visible
key frmParStream 27
print frmParStream.Visible
key frm1 27
print frm1.Visible
