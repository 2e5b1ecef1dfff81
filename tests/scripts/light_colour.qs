# The light colour's "…" button: the colour dialog opens on the group's colour and its choice
# reaches the three sliders with their reactions; a cancelled dialog changes nothing.
print frm1.cmdColour.Caption
set frm1.hsbColorR 10
colour 255 128 0
click frm1.cmdColour
print frm1.hsbColorR
print frm1.hsbColorG
print frm1.hsbColorB
print frm1.lblGNum
print GroupeRecord 0 11
colour cancel
click frm1.cmdColour
print frm1.hsbColorR
print frm1.hsbColorG
click frm1.cmdColour
print frm1.hsbColorB
