# The video export from the runner: the start-up show as a small video, one scene of it without
# sound, and as PNG frames; every export says how far it has got. A size the encoder cannot take
# is refused before anything is written.
seed 3
export-video export_video.mp4 96 64 quality draft
export-video export_video_scene.mp4 97 63 from 0 to 0 nosound
export-png export_video_png 48 32
click frmMDI.mnuExportVideo
print frmVideo.Visible
print frmVideo.txtWidth
print frmVideo.cboQuality
export-video export_video_bad.mp4 8 8
