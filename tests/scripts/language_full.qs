# English (full): the whole interface in English from the built-in catalogue, the model reset as
# the item says; the short English set and Russian keep their own captions, and Russian restores
# every caption.
print frmMDI.mnuEnglishFull.Caption
set frm1.hsbNstr 4
click frmMDI.mnuEnglishFull
print frmMDI.mnuEnglishFull
print frmMDI.mnuEnglish
print frm1.hsbNstr
print frmMDI.mnuFile.Caption
print frmMDI.mnuEnglishFull.Caption
print frmView
print frmView.Frame2.Caption
print frmView.Label18
print frm1.cboTypeGroupeGeom.List(7)
print frmParam.optSinhronization(1).Caption
print frm1.vsbHeight.ToolTipText
dialog /nonexistent/missing.qln
click frmMDI.mnuLoadFileProg_qln
click frmMDI.mnuEnglish
print frmMDI.mnuEnglishFull
print frmView.Frame2.Caption
print frmView.Label18
click frmMDI.mnuRus
print frmView.Frame2.Caption
print frmView.Label18
print frm1.cboTypeGroupeGeom.List(7)
print frmParam.optSinhronization(1).Caption
