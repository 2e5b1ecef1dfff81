# The scene editor: a group's parameters written, copied to another group and scene, a scene
# inserted, and the writes refused past 32000 frames.
print frmParam
print frmParam.Label38
print frmParam.Label73
print frmParam.Label68
print frmParam.lblNgr
set frmSwitchGroupe.optGroupeNum(2) 1
print frmParam.lblNgr
set frmParam.hsbSmSm 40
print frmParam.Label1
print SmSm
print ScenStore 0 1 2
set frmParam.hsbASm 30
set frmParam.hsbExt 25
print frmParam.Label19
set frmParam.hsbVector 2
print frmParam.Label18
set frmParam.hsbTemp 480
click frmParam.cmdWriteScen
print ScenStore 0 1 2
print ScenStore 0 4 2
print ScenStore 0 11 2
print ScenStore 0 18 0
print frmParam.Label73
print frmParam.Label71
print frmParam.Label68
print frmParam.Label57
print frmParam.Label65
# CopyGr of the group shown (the third), Replace into the sixth group of scene 2.
click frmParam.cmdCopyGr
print frmParam.Label82
set frmParam.hsbCtScen 2
set frmSwitchGroupe.optGroupeNum(5) 1
click frmParam.cmdPasteScen
print ScenStore 2 1 5
print ScenStore 2 18 0
print frmParam.hsbSmSm
# Scene 2 becomes the end scene; Insert on scene 0 makes 4 scenes.
set frmParam.chkEndProgr 1
click frmParam.cmdWriteScen
print frmParam.Label38
set frmParam.hsbCtScen 0
click frmParam.Command1
print frmParam.Label38
print ScenStore 1 1 2
print ScenStore 1 18 0
print ScenStore 3 17 0
print frmParam.Label57
# 3000 passes of the scene would be 300000 frames.
set frmParam.hsbRepeat 3000
click frmParam.cmdWriteScen
print frmParam.hsbRepeat
print ScenStore 0 0 0
print ScenBufferMode
print ScenBufferGroupe
print ScenBuffer 2 1
print ScenBuffer 0 18
