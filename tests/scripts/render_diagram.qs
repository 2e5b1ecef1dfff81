# The head diagram follows the current group with the view closed and stops with Esc.
click frmMDI.mnuDiagramma
print frmDiagram.Visible
key frmGraph 27
set frm1.hsbNstr 3
tick 2
print heads
print frmDiagram.Picture1.Width
key frmDiagram 27
print frmDiagram.Visible
tick
print heads
