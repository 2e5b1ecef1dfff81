# The background panel and the background picture commands.
size 600 400
print frmFon
print frmFon.cboFon
print frmFon.cboFon.List(0)
print Fon
# A cancelled dialog changes nothing.
dialog cancel
click frmMDI.mnuLoadPic
print GrafFile
print Fon
# A picture of the view itself, loaded back as the background: the panel turns to picture mode.
save-view view_background.bmp
dialog view_background.bmp
click frmMDI.mnuLoadPic
print GrafFile
print Fon
print frmFon.cboFon
# An unreadable file is refused with a message naming it; the picture shown keeps its name.
dialog no_such_picture.bmp
click frmMDI.mnuLoadPic
print GrafFile
print Fon
# Removing the picture keeps the mode.
click frmMDI.mnuDelPic
print GrafFile
print Fon
set frmFon.cboFon 1
print Fon
key frmFon 27
print frmFon.Visible
