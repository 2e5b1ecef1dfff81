# The 3D view with the mouse: each move goes through the camera panel's sliders, so the panel and
# the model stay in step. A drag up of 40 pixels raises the camera by 2 m.
size 160 120
print frmView.hsbKameraH
mouse frmGraph.pic1 down left 80 100
mouse frmGraph.pic1 move left 80 80
mouse frmGraph.pic1 move left 80 60
print frmView.hsbKameraH
print frmView.Label14
print KameraH
mouse frmGraph.pic1 up left 80 60
# Moving without a button after the release changes nothing.
mouse frmGraph.pic1 move left 80 0
print frmView.hsbKameraH
# The wheel zooms; with Ctrl it brings the camera nearer or farther.
print frmView.hsbSize
wheel frmGraph.pic1 1
print frmView.hsbSize
print frmView.Label16
wheel frmGraph.pic1 -2
print frmView.hsbSize
print frmView.hsbKameraY
wheel frmGraph.pic1 1 ctrl
print frmView.hsbKameraY
print frmView.Label13
print KameraY
wheel frmGraph.pic1 -1 ctrl
print frmView.hsbKameraY
# Shift and a drag shift the picture with the mouse: 16 pixels of 160 are 10 %.
mouse frmGraph.pic1 down left shift 80 60
mouse frmGraph.pic1 move left shift 96 48
mouse frmGraph.pic1 up left shift 96 48
print frmView.hsbPosX
print frmView.hsbPosY
print PosX
# A double click puts the panel back to its start values.
dblclick frmGraph.pic1
print frmView.hsbKameraH
print frmView.hsbKameraY
print frmView.hsbSize
print frmView.hsbPosX
print frmView.hsbPosY
# In the plan the mouse keeps its own clicks: a drag moves no camera.
click frmMDI.mnuVievIzo
mouse frmGraph.pic1 down left 80 100
mouse frmGraph.pic1 move left 80 60
print frmView.hsbKameraH
