# The height label turns red when the head exceeds what the stream type is rated for (2 m for
# "10-Comet 3-5"), and white again at or below it or when the group is not shown.
print frm1.lblHeightNum.BackColor
set frm1.vsbHeight 4
print GroupeRecord 0 14
print frm1.lblHeightNum
print frm1.lblHeightNum.BackColor
print frmNasadki.Label16
set frm1.vsbHeight 5
print frm1.lblHeightNum
print frm1.lblHeightNum.BackColor
set frm1.vsbHeight 40
print GroupeRecord 0 14
print frm1.lblHeightNum
print frmNasadki.Label16
set frmSwitchGroupe.chkGroupeView 0
print GroupeRecord 0 26
print frm1.lblHeightNum.BackColor
print frmNasadki.Label16
set frmSwitchGroupe.chkGroupeView 1
print frm1.lblHeightNum.BackColor
set frm1.vsbHeight 0
print GroupeRecord 0 14
print frm1.lblHeightNum
print frm1.lblHeightNum.BackColor
print frmNasadki.Label16
