# The DMX patch: its window under the communications menu, a patch of a pump group, a valve
# group and an RGB group over universes 1 and 3, the slots they get, the overlaps that keep the
# output off and the hardware test. Packets go to 127.0.0.2, which no test listens on.
print frmMDI.mnuPatch.Caption
click frmMDI.mnuPatch
print frmPatch
print frmPatch.lstDevices.ListCount
print frmPatch.lstDevices.List(0)
print frmPatch.lblState
print patch
set frm1.hsbNstr 4
set frmDmx.txtAddress 127.0.0.2
click frmDmx.optProtocol(1)
tick
# Today's layout: the default nozzle's head 99 % is 255.
print dmx 0 4
patch clear
patch add pump 0 0 3 1 1 per-group
patch add valve 0 0 3 1 10
patch add rgb 0 0 1 3 1
patch add pump2 0 0 0 3 100 16bit
patch set 1 threshold 50
patch set 3 mode 7
patch set 0 ramp 500
print patch
print frmPatch.lstDevices.List(2)
print frmPatch.lblState
tick
# The pump ramps at 20 % a frame from rest; the valve is open; the light is white times 99 %.
print dmx 0 1
print dmx 9 4
print dmx 1024 6
print dmx 1123 3
tick
print dmx 0 1
# Slots 10..13 are the valve's: a second device there keeps the output off.
patch add dimmer 0 0 0 1 12
print frmDmx.optProtocol(0)
print frmDmx.Label1
print frmPatch.lblState
click frmDmx.optProtocol(1)
print frmDmx.Label1
patch set 4 follows 0
set frmPatch.lstDevices 4
print frmPatch.txtAddress
# The clashing rows, and the slots of the selected one, are red until mended.
print frmPatch.lstDevices.ItemForeColor(1)
print frmPatch.lstDevices.ItemForeColor(2)
print frmPatch.txtAddress.ForeColor
set frmPatch.txtAddress 20
print frmPatch.lblState
print frmPatch.lstDevices.ItemForeColor(1)
print frmPatch.lstDevices.ItemForeColor(4)
print frmPatch.txtAddress.ForeColor
click frmDmx.optProtocol(1)
tick
print dmx 19
# The hardware test: every device at a quarter, then the show's values again.
dmxtest all 25
tick
print dmx 0 1
print dmx 9 1
print dmx 19
dmxtest off
tick
print dmx 19
# Back to today's layout.
click frmPatch.cmdDefault
print patch
tick
print dmx 0 4
patch set 99 ramp 1
