# After start the sample group is one FDeLis nozzle with a 5 m head: its flow, and the height
# label warning that a Comet 3-5 is overdriven.
print frmNasadki.Label16
print frm1.lblHeightNum.BackColor
print frm1.lblHeightNum
print frm1
print frm1.hsbDstrui.Visible
print frmNasadki.cboTypeNasadki
print TabStrui 0 0 6
print frmParStream.Label55
print frmParStream.optTypeZapoln(1)
print NgrBeg
print NgrEnd
# Size and count lay the ring out: a full turn of 6.28 puts nozzle 1 a little off the Y axis.
set frm1.hsbRad 100
set frm1.hsbNstr 4
print GroupeRecord 0 3
print GroupeRecord 0 5
print frm1.lblRadNum
print frm1.lblNstrNum
print TabNasadok 0 1 0
print TabNasadok 0 1 1
print TabNasadok 0 1 3
print TabNasadok 0 2 3
print TabNasadok 0 3 4
print frmNasadki.Label16
# Dragging the rotation writes the record at once; the nozzles move on Change only.
scroll frm1.hsbRot 50
print GroupeRecord 0 4
print frm1.lblRotNum
print TabNasadok 0 0 3
set frm1.hsbRot 49
print TabNasadok 0 0 3
