# The four tutorial flags of slot 0 in "data.dat" after tutos.run (each 3 bytes, one per slot):
# screen 9's at 157, 16's at 160, 15's at 163, 5's at 166.
expect_file_size(data.dat 220)
expect_save_bytes(data.dat 157 "tutoScreen9Done" 1 0 0)
expect_save_bytes(data.dat 160 "tutoScreen16Done" 1 0 0)
expect_save_bytes(data.dat 163 "tutoScreen15Done" 1 0 0)
expect_save_bytes(data.dat 166 "tutoScreen5Done" 1 0 0)
