# The plan: a Shift-click places the current group's centre relative to the mirror; a click
# without Shift, or in the 3D view, does nothing.
size 600 400
click frmMDI.mnuVievIzo
mouse frmGraph.pic1 down left shift 492 200
print frm1.hsbXbeg
print frm1.vsbYbeg
print GroupeRecord 0 6
mouse frmGraph.pic1 down left shift 300 100
print frm1.hsbXbeg
print frm1.vsbYbeg
mouse frmGraph.pic1 down left 100 100
print frm1.hsbXbeg
print frm1.vsbYbeg
click frmMDI.mnuVievPersp
mouse frmGraph.pic1 down left shift 492 200
print frm1.hsbXbeg
# The vertical middle jet draws its trajectory as a dot at the nozzle: the plan's centre.
click frmMDI.mnuVievIzo
set frm1.vsbYbeg 0
seed 3
tick
print pixel 300 200
print point 0 0 30
