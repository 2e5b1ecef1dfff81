# The pictures draw with a red pen from the start, and their fore colour is that pen: the view's
# turns white after a frame, when the overlay texts are written with it.
print frmGraph.pic1.ForeColor
print frmDiagram.Picture1.ForeColor
tick
print frmGraph.pic1.ForeColor
print frmDiagram.Picture1.ForeColor
