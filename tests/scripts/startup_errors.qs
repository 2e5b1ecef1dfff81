# A line that cannot run ends the run with status 2 and says which line.
print A
print NoSuchVariable
print A
