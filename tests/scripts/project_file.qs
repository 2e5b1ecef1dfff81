# Saving and loading the project through the file menu: what is saved comes back, and files that
# are not projects change nothing.
size 200 150
set frmSwitchGroupe.optGroupeNum(2) 1
set frm1.hsbRad 250
set frm1.hsbNstr 12
set frm1.hsbColorG 7
set frmPosition.hsbRadBas 900
# A name typed without an extension gets .qln.
dialog project_file_saved
click frmMDI.mnuSave_As_qln
print Ngr
# Changes made after the save...
set frmSwitchGroupe.optGroupeNum(0) 1
set frm1.hsbRad 10
set frmPosition.hsbRadBas 300
set frmSwitchGroupe.chkSolo 1
set frmParam.hsbCtScen 4
set frmProgram.optPuskProgr 1
print GroupeRecord 0 3
print RadBas
print Pusk
# ...are gone after the load, which brings back the group that was current, Solo off.
dialog project_file_saved.qln
click frmMDI.mnuLoadFileProg_qln
print Ngr
print frmSwitchGroupe.optGroupeNum(2)
print frmSwitchGroupe.chkSolo
print GroupeRecord 0 3
print GroupeRecord 2 3
print GroupeRecord 2 5
print GroupeRecord 2 10
print frm1.hsbRad
print frm1.hsbNstr
print RadBas
print frmPosition.hsbRadBas
print TabNasadok 2 11 0
# The show stopped, the editor at scene 1.
print Pusk
print CtScen
print frmParam.hsbCtScen
print frmProgram.hsbCtScen
# A picture is not a project: the message names it and nothing changes.
save-view project_file_view.bmp
dialog project_file_view.bmp
click frmMDI.mnuLoadFileProg_qln
print GroupeRecord 2 3
# The player import refuses a project file.
dialog project_file_saved.qln
click frmMDI.mnuLoadFileProg_trm
print RadBas
# Cancelled dialogs do nothing.
dialog cancel
click frmMDI.mnuSave_As_qln
dialog cancel
click frmMDI.mnuLoadFileProg_qln
print Ngr
# A background picture that cannot be read is refused with a message, and a project saved
# then names no picture it does not have.
dialog project_file_missing.bmp
click frmMDI.mnuLoadPic
print GrafFile
# A project whose picture can no longer be read (its file now holds a project) loads without
# it and says so.
save-view project_file_pic.bmp
dialog project_file_pic.bmp
click frmMDI.mnuLoadPic
print GrafFile
dialog project_file_nopic.qln
click frmMDI.mnuSave_As_qln
dialog project_file_pic.bmp
click frmMDI.mnuSave_As_qln
click frmMDI.mnuDelPic
set frm1.hsbRad 40
dialog project_file_nopic.qln
click frmMDI.mnuLoadFileProg_qln
print GrafFile
print frm1.hsbRad
# A save where no file can be made is reported, not passed over.
dialog no_such_folder/project.qln
click frmMDI.mnuSave_As_qln
