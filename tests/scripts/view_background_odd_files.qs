# Files that are no pictures: a FIFO (reading it would wait for a writer for ever), a directory
# and an endless device are refused with a message before anything changes; an empty file is
# an unreadable picture like any other, refused with a message that names it and says why.
size 160 120
set frmFon.cboFon 1
dialog odd_files/fifo.bmp
click frmMDI.mnuLoadPic
print GrafFile
print Fon
dialog odd_files
click frmMDI.mnuLoadPic
print GrafFile
dialog /dev/zero
click frmMDI.mnuLoadPic
print GrafFile
print Fon
dialog odd_files/empty.bmp
click frmMDI.mnuLoadPic
print GrafFile
print Fon
print frmFon.cboFon
tick
print pixel 0 0
# A real picture, then the FIFO again: the picture stays.
save-view view_background_odd_files.bmp
dialog view_background_odd_files.bmp
click frmMDI.mnuLoadPic
print Fon
# The picture's colours come back as they were saved: 24-bit, the sky 64 x 65536.
tick
print pixel 0 0
dialog odd_files/fifo.bmp
click frmMDI.mnuLoadPic
print GrafFile
print Fon
tick
print pixel 0 0
# Nor is the view saved into a FIFO: the line is refused and the script ends there.
save-view odd_files/fifo.bmp
print Fon
