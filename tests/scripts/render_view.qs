# The view window: its size, caption and depth buffer follow a resize; the first frame uses
# particle slot 0; Esc closes the view (heads go on being computed) and the menu opens it again.
print frmGraph
size 600 400
print frmGraph
print GraphWidth
print GraphHeight
print i
seed 5
tick
print i
print heads
print ViCor
print frmGraph.pic1.Visible
# The camera past the fountain hides the picture; the warning label lies under it.
set frmView.Check2 0
set frmView.hsbKameraY 0
tick
print frmGraph.pic1.Visible
print frmGraph.Label1
set frmView.hsbKameraY -2000
set frmView.Check2 1
tick
print frmGraph.pic1.Visible
key frmGraph 27
print frmGraph.Visible
print frmMDI.mnuVievPersp
print frmMDI.mnuVievIzo
tick 2
print heads
print i
click frmMDI.mnuVievIzo
print frmGraph.Visible
print frmMDI.mnuVievIzo
