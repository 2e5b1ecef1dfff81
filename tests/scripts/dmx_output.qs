# The DMX output: its window under the communications menu, the targets it refuses and the
# state line. Packets go to 127.0.0.2, which no test listens on.
print frmMDI.mnuDmx.Caption
click frmMDI.mnuDmx
print frmDmx
print frmDmx.Visible
print frmDmx.optProtocol(0).Caption
print frmDmx.optProtocol(1).Caption
print frmDmx.optProtocol(2).Caption
print frmDmx.optProtocol(0)
print frmDmx.txtAddress
print frmDmx.Label3
print frmDmx.hsbUniverse
print frmDmx.hsbUniverse.Max
print frmDmx.Label4
print frmDmx.txtDelay
print frmDmx.chkLead.Caption
print frmDmx.Label1
set frm1.hsbNstr 4
set frmDmx.txtAddress 127.0.0.2
click frmDmx.optProtocol(1)
print frmDmx.Label1
tick 3
print frmDmx.Label1
set frmDmx.hsbUniverse 32766
print frmDmx.optProtocol(0)
print frmDmx.Label1
tick
set frmDmx.hsbUniverse 1
set frmDmx.txtAddress "not an address!"
click frmDmx.optProtocol(2)
print frmDmx.optProtocol(0)
print frmDmx.Label1
set frmDmx.txtAddress ""
click frmDmx.optProtocol(1)
print frmDmx.Label1
set frmDmx.txtAddress 127.0.0.2
click frmDmx.optProtocol(2)
tick 2
print frmDmx.Label1
set frmDmx.txtDelay abc
print frmDmx.Label1
set frmDmx.txtDelay -1000
click frmDmx.chkLead
print frmDmx.chkLead
tick
print frmDmx.Label1
click frmDmx.optProtocol(0)
print frmDmx.Label1
key frmDmx 27
print frmDmx.Visible
click frmMDI.mnuEnglish
print frmDmx
print frmDmx.chkLead.Caption
print frmDmx.Label4
# What went out, slot by slot: the default nozzle's head 99 % is 255, and a delay of 80 ms at
# 40 ms a frame holds the output back two frames.
click frmMDI.mnuRus
set frmDmx.txtDelay 0
click frmDmx.chkLead
set frmDmx.txtAddress 127.0.0.2
click frmDmx.optProtocol(1)
tick
print dmx 0 6
print dmx 2047
set frmDmx.txtDelay 80
click frmDmx.optProtocol(0)
click frmDmx.optProtocol(1)
tick
print dmx 0 4
tick
print dmx 0 4
tick
print dmx 0 4
print dmx 2048
