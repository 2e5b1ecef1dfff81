# The state a user finds after start: records, stores, variables and window captions.
print GroupeRecord 0 27
print GroupeRecord 0 14
print GroupeRecord 1 14
print GroupeRecord 15 5
print ProjectRecord 14
print ProjectRecord 9
print ScenStore 0 17 0
print ScenStore 1 17 0
print ScenStore 0 18 1
print ScenKamStore 99 3
print A
print i
print Ngr
print NgrMax
print KameraY
print kEllips
print Pusk
print GrafFile
print frmMDI
print frmMDI.Visible
print frmGraph.Visible
print frmAbout.Visible
print frm1
print frmSwitchGroupe.hsbPeriodKadra
print frmSwitchGroupe.hsbPeriodKadra.Min
print frmSwitchGroupe.hsbPeriodKadra.Max
print frmSwitchGroupe.Label42
print frmSwitchGroupe.Label17
print BufCom 2999
print frmMDI.mnuLiveStreamPersp
print frmMDI.mnuFonPersp.Visible
print frmMDI.mnuVievIzo
