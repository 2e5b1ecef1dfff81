# The communications panel: stand-alone at start, a port that does not open falls back to
# stand-alone, and the modes cannot be chosen without a port.
click frmMDI.mnuComPort
print frmCom.Visible
print frmCom
print frmCom.Option1(0)
print frmCom.Option1(1).Caption
print frmCom.cboComPort.Text
print frmCom.cboComPort.List(9)
print frmCom.Option2(0).Enabled
print frmCom.Label1
set frmCom.cboComPort 9
click frmCom.Option1(1)
sleep 20
print frmCom.Option1(0)
print frmCom.Option1(1)
print FlagCom
print frmCom.lblPortState
print frmCom.cboComPort.Enabled
print frmCom.Label1
tick
print FlagCom
# The mode buttons are still disabled.
click frmCom.Option2(1)
