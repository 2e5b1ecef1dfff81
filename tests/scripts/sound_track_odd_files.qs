# Files that are no sound tracks: a FIFO (libsndfile would wait for its writer for ever), a
# directory, an endless device and an empty file are each refused with a message, and the show
# keeps its own clock.
dialog odd_files/fifo.bmp
click frmParam.optSinhronization(1)
print FlagOpenWave
print frmParam.optSinhronization(0)
dialog odd_files
click frmParam.optSinhronization(1)
print FlagOpenWave
dialog /dev/zero
click frmParam.optSinhronization(1)
print FlagOpenWave
dialog odd_files/empty.bmp
click frmParam.optSinhronization(1)
print FlagOpenWave
print frmParam.optSinhronization(0)
print frmParam.Label66
