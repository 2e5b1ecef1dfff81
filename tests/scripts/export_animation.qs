# The animation: the folder dialog first, then a bitmap per frame of the running show, numbered
# from the start; "Стоп" clears the mark. A folder that cannot be written switches the
# animation off with one message.
size 80 60
seed 5
click frmMDI.mnuAnimation
print frmMDI.mnuAnimation
dialog .
click frmMDI.mnuAnimation
print frmMDI.mnuAnimation
print AnimFolder
click frmProgram.optPuskProgr
print CtKadrAnim
tick 3
print CtKadrAnim
click frmProgram.optStopProgr
print frmMDI.mnuAnimation
tick 2
print CtKadrAnim
dialog /nonexistent/quillon-frames
click frmMDI.mnuAnimation
click frmProgram.optPuskProgr
tick 3
print frmMDI.mnuAnimation
print CtKadrAnim
