# The view saved as a bitmap through its menu item; a cancelled dialog says nothing, a folder
# that does not exist says so and writes nothing.
size 80 60
seed 3
tick
dialog export_view.bmp
click frmMDI.mnuSaveFrmGraph
dialog cancel
click frmMDI.mnuSaveFrmGraph
dialog /nonexistent/export_view.bmp
click frmMDI.mnuSaveFrmGraph
# A recording whose dialog is cancelled leaves the mark off; the animation too.
dialog cancel
click frmMDI.mnuCreateTPL
print frmMDI.mnuCreateTPL
dialog cancel
click frmMDI.mnuAnimation
print frmMDI.mnuAnimation
