# The video export from the runner: the start-up show as a small video, one scene of it without
# sound, and as PNG frames; every export says how far it has got. One is cancelled part-way, one
# carries the LTC on its second audio channel, and the timecode window writes the LTC beside the
# (absent) music as a WAV. A size the encoder cannot take is refused before anything is written.
seed 3
export-video export_video.mp4 96 64 quality draft
export-video export_video_scene.mp4 97 63 from 0 to 0 nosound
export-png export_video_png 48 32
export-video export_video_cancel.mp4 96 64 quality draft cancel 25
export-video export_video_ltc.mp4 96 64 quality draft ltc
ltc-wav export_video_ltc.wav
click frmMDI.mnuTimecode
dialog export_video_ltc_window.wav
click frmTimecode.cmdLtcWav
print frmTimecode.lblStatus
click frmMDI.mnuExportVideo
print frmVideo.Visible
print frmVideo.txtWidth
print frmVideo.cboQuality
print frmVideo.chkLtc
set frmVideo.chkLtc 1
print frmVideo.chkLtc.Caption
export-video export_video_bad.mp4 8 8
