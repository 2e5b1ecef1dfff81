# The player recording of a running show: four nozzles at the start-up head of 99 % record 255
# each, four bytes a frame after the three of the header.
set frm1.hsbNstr 4
dialog export_tpl.tpl
click frmMDI.mnuCreateTPL
print frmMDI.mnuCreateTPL
print TplFile
click frmProgram.optPuskProgr
tick 10
print CtZapis
print KadrPos
click frmProgram.optStopProgr
tick
print CtZapis
click frmMDI.mnuCreateTPL
print frmMDI.mnuCreateTPL
# A recording file that cannot be made leaves no recording.
dialog /nonexistent/export_tpl.tpl
click frmMDI.mnuCreateTPL
print frmMDI.mnuCreateTPL
