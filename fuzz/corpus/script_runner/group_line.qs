# A line of one nozzle becomes two through the count control: the control shows 2 and the
# nozzles stand at both ends, facing across the line.
set frm1.hsbRad 150
set frm1.cboTypeGroupeGeom 1
print frm1.hsbNstr
print frm1.lblNstrNum
print GroupeRecord 0 5
print Nstr
print TabNasadok 0 0 0
print TabNasadok 0 1 0
print TabNasadok 0 0 3
# Turned by a quarter turn the line runs along Y.
set frm1.hsbRot 25
print TabNasadok 0 0 1
print TabNasadok 0 1 1
print TabNasadok 0 1 3
# The count bounces back to 2.
set frm1.hsbNstr 1
print frm1.hsbNstr
print GroupeRecord 0 5
# Head correction 4 along a line of five: 0 at the first nozzle, rising to 1 at the last.
set frm1.hsbNstr 5
set frm1.cboKorrKv 4
print TabNasadok 0 0 4
print TabNasadok 0 1 4
print TabNasadok 0 2 4
print TabNasadok 0 4 4
# A half ring of three.
set frm1.hsbRot 0
set frm1.hsbRad 100
set frm1.hsbNstr 3
set frm1.cboTypeGroupeGeom 2
print TabNasadok 0 1 0
print TabNasadok 0 1 1
print TabNasadok 0 2 3
