# What puzzles.1.run leaves in save slot 0, read at the offsets of the save file layout: the game
# file "game.dat" (152 bytes) and its 2-byte "bis" file, the data file "data.dat" (220 bytes).
expect_file_size(game.dat 152)
expect_file_size(gamebis.dat 2)
expect_file_size(data.dat 220)
# objectDone, bytes 0..36: the apple, the blob, the bottle, the waterfall, the wasp, the stick, the
# hole, the feather and the statue (objects 0..8); no other.
expect_save_bytes(game.dat 0 "objectDone 0..8" 1 1 1 1 1 1 1 1 1)
expect_save_bytes(game.dat 9 "objectDone 9..36" 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
# introWorldPending 41..44 (the fall into world 1 has played), caveLit 45, bugJoined 46, catJoined 47.
expect_save_bytes(game.dat 41 "introWorldPending" 0 1 1 1)
expect_save_bytes(game.dat 45 "caveLit, bugJoined, catJoined" 0 1 0)
# slotItems 52..75: the empty bottle the wasp gave back; hiddenItems 76..131: none.
expect_save_int32s(game.dat 52 "slotItems" 5 0 0 0 0 0)
expect_save_int32s(game.dat 76 "hiddenItems" 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
# world 132, screen 136; the hero at the statue's done spot, playerX 144 and playerY 148.
expect_save_int32s(game.dat 132 "world, screen" 1 16)
expect_save_int32s(game.dat 144 "playerX, playerY" 189 182)
# slotEmpty of slots 0..2, bytes 23..25 of the data file.
expect_save_bytes(data.dat 23 "slotEmpty" 0 1 1)
