# The timeline and the scene zoom of frmParam: their bars, marks and cursors as the program
# grows and plays, a pick on the timeline and a double click that starts the show.
print frmParam.HScroll1.Max
print frmParam.HScroll1.Enabled
print frmParam.Shape2.Width
print frmParam.Shape2.Top
print frmParam.Shape2.Height
print frmParam.Shape3.Width
print frmParam.Shape3.BackColor
print frmParam.ShapeKursor.Height
print frmParam.ShapeKursor.BackColor
print pixel frmParam.Picture1 0 0
print pixel frmParam.Picture1 757 0
print pixel frmParam.Picture2 0 0
print pixel frmParam.Picture2 100 30
# Scene 0 in 3 passes, scene 1 of one pass: grey marks at 190 and 379, black at 569.
set frmParam.hsbRepeat 3
click frmParam.cmdWriteScen
set frmParam.hsbCtScen 1
set frmParam.chkEndProgr 1
click frmParam.cmdWriteScen
print frmParam.Label57
print frmParam.HScroll1.Max
print pixel frmParam.Picture1 190 10
print pixel frmParam.Picture1 379 10
print pixel frmParam.Picture1 569 10
print pixel frmParam.Picture1 569 40
print frmParam.Shape3.Left
print frmParam.Shape3.Width
# A pick in scene 0 while stopped selects it; a double click starts the show there.
mouse frmParam.Picture1 down left 100 20
print SeekKadr
print CtScen
print frmParam.Shape3.Left
dblclick frmParam.Picture1 100 20
print Pusk
tick 38
print KadrPos
print frmParam.ShapeKursor.Left
print frmParam.ShapePov.Left
print frmParam.ShapePov.Width
print frmParam.ShapeChetv.Width
print frmParam.ShapeKursorScen.Left
# A pick while running stops the show and rewinds it.
mouse frmParam.Picture1 down left 700 20
print Pusk
print CtScen
print KadrPos
