# The timecode window: the label of the show, LTC written from the show and chased back.
print frmTimecode
print frmTimecode.cboRate.Text
print Timecode
print frmTimecode.lblTimecode
# An offset that is no label is refused and the old one kept.
set frmTimecode.txtOffset 01:00:00:25
print frmTimecode.lblStatus
print Timecode
set frmTimecode.txtOffset 10:00:00:00
print Timecode
# Two seconds of LTC from show time 0, then that recording as the chased input.
ltc-out timecode_script_ltc.wav 2
ltc-in timecode_script_ltc.wav
set frmTimecode.optSource(1) 1
print frmTimecode.lblTimecode
tick 25
print frmTimecode.lblStatus
print Timecode
print frmTimecode.lblTimecode
print PositionWaveFrame
print CtLength
tick 25
print Timecode
print PositionWaveFrame
# The recording has ended: ten frames of freewheel, then the show stands.
tick 8
print frmTimecode.lblStatus
print PositionWaveFrame
tick 5
print frmTimecode.lblTimecode
print frmTimecode.lblTimecode.ForeColor
print PositionWaveFrame
# Drop-frame labels at 29.97.
set frmTimecode.optSource(0) 1
set frmTimecode.cboRate 2
set frmTimecode.txtOffset 00:09:59:29
print Timecode
set frmTimecode.txtOffset 00:01:00:00
print frmTimecode.lblStatus
ltc-out /nonexistent/dir/ltc.wav 1
