# What puzzles.2.run leaves in save slot 0, read at the offsets of the save file layout: the arrival
# on screen 43, the first of world 3, was saved last.
expect_file_size(game.dat 152)
expect_file_size(gamebis.dat 2)
expect_file_size(data.dat 220)
# objectDone, bytes 0..36: objects 0..8 of the first script; the potato (11), the ant (12), the cat
# (13), the fruit (14), the spider (17), the bush (18), the diamond (19), the plant (22). The snake
# (15) opened the way to world 3 and is never stored as done.
expect_save_bytes(game.dat 0 "objectDone 0..8" 1 1 1 1 1 1 1 1 1)
expect_save_bytes(game.dat 9 "objectDone 9..22" 0 0 1 1 1 1 0 0 1 1 1 0 0 1)
expect_save_bytes(game.dat 23 "objectDone 23..36" 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
# introWorldPending 41..44: worlds 1, 2 and 3 have been entered; caveLit 45, bugJoined 46, catJoined 47.
expect_save_bytes(game.dat 41 "introWorldPending" 0 0 0 1)
expect_save_bytes(game.dat 45 "caveLit, bugJoined, catJoined" 1 1 1)
# slotItems 52..75: the bottle, the star potato, the weird fruit, the bush's gift, the plant's gift;
# hiddenItems 76..131: the lantern used on screen 37.
expect_save_int32s(game.dat 52 "slotItems" 5 11 15 10 14 0)
expect_save_int32s(game.dat 76 "hiddenItems" 31 0 0 0 0 0 0 0 0 0 0 0 0 0)
# world 132, screen 136; the hero at world 3's start, playerX 144 and playerY 148.
expect_save_int32s(game.dat 132 "world, screen" 3 43)
expect_save_int32s(game.dat 144 "playerX, playerY" 200 167)
expect_save_bytes(data.dat 23 "slotEmpty" 0 1 1)
