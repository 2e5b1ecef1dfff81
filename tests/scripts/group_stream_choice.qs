# Choosing a stream type by hand applies its preset to the group and shows it in the jets
# window at once.
set frm1.cboTypeStream 13
print GroupeRecord 0 12
print GroupeRecord 0 20
print GroupeRecord 0 21
print GroupeRecord 0 13
print GroupeRecord 0 22
print GroupeRecord 0 23
print GroupeRecord 0 24
print GroupeRecord 0 25
print frmParStream.hsbKv1
print frmParStream.Label55
print frmParStream.hsbKa1
print frmParStream.hsbKv2
print frmParStream.hsbKa2
print frmParStream.hsbDopPic
print frmParStream.Label45
print frmParStream.optTypeZapoln(0)
print frm1.hsbDstrui.Visible
# A Geiser 20 T at 5 m: (0.5 + 2.5)^0.58 x 37.5; rated for 6 m.
print frmNasadki.Label16
print frm1.lblHeightNum.BackColor
# "4-Cascade" leaves the jet diameter to the user.
set frm1.cboTypeStream 4
print frm1.hsbDstrui.Visible
print frm1.Label49.Visible
print frmNasadki.Label16
set frm1.hsbDstrui 6
print frm1.Label48
print GroupeRecord 0 25
# "8-" keeps everything the cascade set.
set frm1.cboTypeStream 8
print GroupeRecord 0 13
print GroupeRecord 0 22
print GroupeRecord 0 24
print GroupeRecord 0 25
