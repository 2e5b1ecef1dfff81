# An integer wider than 32 bits is a value of the wrong kind: the line is refused, not wrapped
# (4294967396 would otherwise become 100).
set frm1.hsbRad 250
print frm1.hsbRad
set frm1.hsbRad 4294967396
print frm1.hsbRad
