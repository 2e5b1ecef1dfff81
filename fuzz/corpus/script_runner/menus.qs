# The exclusive choices, the toggles and the view items of the menu bar.
click frmMDI.mnuVievIzo
print frmMDI.mnuVievIzo
print frmMDI.mnuVievPersp
print frmGraph.Visible
click frmMDI.mnuVievPersp
click frmMDI.mnuVievPersp
print frmMDI.mnuVievPersp
print frmMDI.mnuVievIzo
click frmMDI.mnuFastlVisual
print frmMDI.mnuFastlVisual
print frmMDI.mnuRealVisual
click frmMDI.mnuTraektoriiPersp
print frmMDI.mnuTraektoriiPersp
print frmMDI.mnuLiveStreamPersp
print frmMDI.mnuOffStreamPersp
click frmMDI.mnuOffStreamIzo
print frmMDI.mnuOffStreamIzo
print frmMDI.mnuTraektoriiIzo
click frmMDI.mnuColorStreamPersp
print frmMDI.mnuColorStreamPersp
print frmMDI.mnuWhiteStreamPersp
print frmMDI.mnuWhiteStreamIzo
click frmMDI.mnuZemlyaPersp
print frmMDI.mnuZemlyaPersp
click frmMDI.mnuZemlyaPersp
print frmMDI.mnuZemlyaPersp
click frmMDI.mnuKoordSetka
print frmMDI.mnuKoordSetka
# "Создать анимацию..." only sets its mark; TPL twice ends the recording without a dialog.
click frmMDI.mnuAnimation
print frmMDI.mnuAnimation
click frmMDI.mnuCreateTPL
click frmMDI.mnuCreateTPL
print frmMDI.mnuCreateTPL
# Tool windows come up from the modelling menu.
click frmMDI.mnuProgaEdit
print frmParam.Visible
# The about box is modal and closes with OK or Esc.
click frmMDI.mnuAbout
print frmAbout.Visible
print frmAbout
key frmAbout 27
print frmAbout.Visible
click frmMDI.mnuAbout
click frmAbout.cmdOK
print frmAbout.Visible
# The language items reset the model; English writes its captions.
click frmMDI.mnuEnglish
print frmMDI.mnuEnglish
print frmView
print frmSwitchGroupe
click frmMDI.mnuRus
print frmMDI.mnuRus
print frmMDI.mnuEnglish
# The layout is re-applied from the window menu.
click frmMDI.mnuStartPosMod
print frmProgram.Visible
print frmView.Visible
# "Закрыть" ends the program at once: nothing after it runs.
click frmMDI.mnuEnd
print NoSuchVariable
