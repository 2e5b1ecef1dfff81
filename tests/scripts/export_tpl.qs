# The player recording of a running show: one group of four nozzles at head 50 % records 129
# for each (50 x 2.58), four bytes a frame after the three of the header: 43 bytes for 10 frames.
set frm1.hsbNstr 4
set frmParam.hsbSmSm 50
click frmParam.cmdWriteScen
print ScenStore 0 1 0
dialog export_tpl.tpl
click frmMDI.mnuCreateTPL
print frmMDI.mnuCreateTPL
print TplFile
click frmProgram.optPuskProgr
tick 10
print CtZapis
print KadrPos
print heads
click frmProgram.optStopProgr
tick
print CtZapis
click frmMDI.mnuCreateTPL
print frmMDI.mnuCreateTPL
# A recording file that cannot be made leaves no recording.
dialog /nonexistent/export_tpl.tpl
click frmMDI.mnuCreateTPL
print frmMDI.mnuCreateTPL
