# What fireflies_world1.run leaves in "data.dat" (220 bytes), read at the offsets of the file layout.
expect_file_size(data.dat 220)
# artworkLocked, bytes 0..22: 1, 3, 5, 6 (the four fireflies) and 12 (world 1 reached) are unlocked.
expect_save_bytes(data.dat 0 "artworkLocked 0..12" 1 0 1 0 1 0 0 1 1 1 1 1 0)
expect_save_bytes(data.dat 13 "artworkLocked 13..22" 1 1 1 1 1 1 1 1 1 1)
# lucioleCaught of slot 0, bytes 29..43: fireflies 0 to 3; slots 1 and 2 (44..73) none.
expect_save_bytes(data.dat 29 "lucioleCaught slot 0" 1 1 1 1 0 0 0 0 0 0 0 0 0 0 0)
expect_save_bytes(data.dat 44 "lucioleCaught slot 1" 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
# pourcent 172..183: slot 0 in world 1 with fireflies caught, 1 + 1; lucioleCount 184..195.
expect_save_int32s(data.dat 172 "pourcent" 2 0 0)
expect_save_int32s(data.dat 184 "lucioleCount" 4 0 0)
