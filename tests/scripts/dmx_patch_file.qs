# The DMX patch is saved with the project and comes back with it; the table for the electrician
# matches the patch row by row; a project without a patch brings back today's layout.
patch add pump 0 0 127 1 1 per-group 16bit
patch add valve 1 0 63 1 3
patch add rgbw 2 0 9 3 1
patch set 0 minimum 20
patch set 0 ramp 30
patch set 2 follows 0
patch set 2 latency 120
patch priority 3 150
print patch
dialog dmx_patch_with.qln
click frmMDI.mnuSave_As_qln
patch csv dmx_patch.csv
print patch
patch default
print patch
dialog dmx_patch_with.qln
click frmMDI.mnuLoadFileProg_qln
print patch
print frmPatch.lstDevices.ListCount
print frmPatch.lstDevices.List(1)
# A project saved with today's layout loads today's layout.
patch default
dialog dmx_patch_without.qln
click frmMDI.mnuSave_As_qln
dialog dmx_patch_with.qln
click frmMDI.mnuLoadFileProg_qln
dialog dmx_patch_without.qln
click frmMDI.mnuLoadFileProg_qln
print patch
patch csv /nonexistent/dir/dmx_patch.csv
