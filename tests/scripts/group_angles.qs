# A multi-jet nozzle type greys out the jet angle controls and shows 90 and 0 degrees; the
# single nozzle gives the group its own angles back.
print frm1.vsbAngle.Enabled
print frm1.vsbAngleBeta.Enabled
print frm1.chkInto.Enabled
print frm1.lblAngleGrad
print frm1.lblBetaGrad
set frmNasadki.cboTypeNasadki 0
print frm1.vsbAngle.Enabled
print frm1.vsbAngleBeta.Enabled
print frm1.chkInto.Enabled
print frm1.lblAngleGrad
print TabStrui 0 0 6
set frm1.vsbAngle 50
set frm1.vsbAngleBeta -20
set frm1.chkInto 1
print frm1.lblAngleGrad
print frm1.lblBetaGrad
print GroupeRecord 0 1
print GroupeRecord 0 18
print GroupeRecord 0 2
set frmNasadki.cboTypeNasadki 12
print frm1.vsbAngle.Enabled
print frm1.chkInto.Enabled
print frm1.lblAngleGrad
print frm1.lblBetaGrad
print TabStrui 0 0 6
print TabStrui 0 0 5
print TabStrui 0 22 0
print GroupeRecord 0 1
print frmNasadki.Label16
set frmNasadki.cboTypeNasadki 0
print frm1.lblAngleGrad
print frm1.lblBetaGrad
print TabStrui 0 0 6
print TabStrui 0 0 5
