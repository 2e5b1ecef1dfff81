# The scenery of a frame: sky, pool and ground in 3D, pool and grid in the plan.
size 600 400
seed 1
tick
# The sky over the horizon, the pool's water beside the jet and its light rim, a far ground
# line fading to grey 9 and the black ground between the lines.
print pixel 0 0
print pixel 599 0
print pixel 400 280
print pixel 150 300
print pixel 20 156
print pixel 20 158
# Picture mode with no picture: a black background.
set frmFon.cboFon 0
tick
print pixel 0 0
print pixel 400 280
set frmFon.cboFon 1
# Without the pool the water's pixel shows the ground under it.
click frmMDI.mnuBasseinPersp
tick
print pixel 400 280
click frmMDI.mnuBasseinPersp
# The plan: the pool's fill and a grid line of 5 m outside the pool, then without the grid.
click frmMDI.mnuVievIzo
tick
print pixel 450 190
print pixel 540 150
print pixel 541 150
click frmMDI.mnuKoordSetka
tick
print pixel 540 150
