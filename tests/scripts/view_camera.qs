# The start-up camera on a 600 x 400 picture, then the camera panel as a user moves it.
size 600 400
print alphaH
print Naklon
print KameraOrt
print PosYpic
print frmView.Label17
print frmView.hsb3D.Enabled
# The mirror centre lands on the middle column, 20 % below the middle row; 5 m up on row 79.
print point 0 0 30
print point 0 0 530
# Beyond the picture: clamped and not visible.
print point 100000000 0 30
# At or behind the camera plane: the picture is hidden, the last pixel and verdict stay.
print point 0 -2100 500
print frmGraph.pic1.Visible
print Xpic
# The plan ignores the camera: the pool radius is 192 of the 400 rows.
click frmMDI.mnuVievIzo
print point 400 0 0
click frmMDI.mnuVievPersp
# Elevation by hand.
set frmView.Check2 0
print KameraInCentr
print frmView.hsb3D.Enabled
set frmView.hsb3D 20
print Naklon
print t
print KameraOrt
print frmView.Label17
# Aiming again from the camera's own place; the camera cannot go under the mirror.
set frmView.Check2 1
print Naklon
set frmView.hsbKameraH 10
print KameraH
print frmView.hsbKameraH
print alphaH
set frmView.hsbKameraH 1000
print frmView.Label14
set frmView.hsbKameraY -5000
print frmView.Label13
print alphaH
set frmView.hsbSize 2550
print size
print frmView.Label16
set frmView.hsbPosX 10
print PosXpic
print frmView.Label2
# The camera program switch keeps the hand-set camera and brings it back.
set frmView.chkRotation 1
print ProjectRecord 11
set frmView.hsbKameraY -3000
print KameraY
set frmView.chkRotation 0
print KameraY
print CosUgolRot
key frmView 27
print frmView.Visible
