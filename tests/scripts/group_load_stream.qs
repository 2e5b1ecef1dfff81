# A group keeps its own density, fluffing and filling when it is loaded into the windows, even
# though its stream type differs from the one shown.
set frmSwitchGroupe.optGroupeNum(2) 1
set frm1.cboTypeStream 4
print GroupeRecord 2 13
set frmParStream.hsbKv1 40
set frmParStream.hsbDopPic 120
set frmParStream.optTypeZapoln(0) 1
print GroupeRecord 2 20
print GroupeRecord 2 13
print GroupeRecord 2 24
set frmSwitchGroupe.optGroupeNum(0) 1
print frm1.cboTypeStream
print frmParStream.hsbKv1
print frmParStream.optTypeZapoln(1)
set frmSwitchGroupe.optGroupeNum(2) 1
print frm1.cboTypeStream
print GroupeRecord 2 20
print GroupeRecord 2 13
print GroupeRecord 2 24
print frmParStream.hsbKv1
print frmParStream.Label55
print frmParStream.hsbDopPic
print frmParStream.Label45
print frmParStream.optTypeZapoln(0)
print frm1.hsbDopPic
