# What puzzles.2.run leaves in save slot 0, read at the offsets of the save file layout: the arrival
# on screen 43, the first of world 3, was saved last.
expect_file_size(game.dat 152)
expect_file_size(gamebis.dat 2)
expect_file_size(data.dat 220)
# objectDone, bytes 0..36: objects 0..9 of the first script; the potato (11), the ant (12), the cat
# (13), the fruit (14), the mole tunnel (16), the spider (17), the bush (18), the diamond (19), the
# vulture (20), the crocodile (21), the plant (22) and the lantern (23). The lock (10) and the snake
# (15) opened the ways to worlds 2 and 3 and are never stored as done.
expect_save_bytes(game.dat 0 "objectDone 0..9" 1 1 1 1 1 1 1 1 1 1)
expect_save_bytes(game.dat 10 "objectDone 10..23" 0 1 1 1 1 0 1 1 1 1 1 1 1 1)
expect_save_bytes(game.dat 24 "objectDone 24..36" 0 0 0 0 0 0 0 0 0 0 0 0 0)
# froggsSolved 37, trioSolved 39 (the stack stood whole), coconsSolved 40.
expect_save_bytes(game.dat 37 "froggsSolved" 1)
expect_save_bytes(game.dat 39 "trioSolved, coconsSolved" 1 0)
# introWorldPending 41..44: worlds 1, 2 and 3 have been entered; caveLit 45, bugJoined 46, catJoined
# 47, musicomOwned 48, froggsListening 49, gameCompleted 50, replayAfterEnding 51.
expect_save_bytes(game.dat 41 "introWorldPending" 0 0 0 1)
expect_save_bytes(game.dat 45 "caveLit .. replayAfterEnding" 1 1 1 1 1 0 0)
# slotItems 52..75: the bottle; hiddenItems 76..131: the stack's possession (22) and the lantern
# used on screen 37 (31).
expect_save_int32s(game.dat 52 "slotItems" 5 0 0 0 0 0)
expect_save_int32s(game.dat 76 "hiddenItems" 22 31 0 0 0 0 0 0 0 0 0 0 0 0)
# world 132, screen 136, tarantQuestion 140; the hero at world 3's start, playerX 144, playerY 148.
expect_save_int32s(game.dat 132 "world, screen, tarantQuestion" 3 43 0)
expect_save_int32s(game.dat 144 "playerX, playerY" 200 167)
expect_save_bytes(data.dat 23 "slotEmpty" 0 1 1)
# ghostQuestDone of slots 0..2, bytes 152..154.
expect_save_bytes(data.dat 152 "ghostQuestDone" 1 0 0)
# letterLocked of slot 0, bytes 74..99: world 1's seven letters, then "dig", "death" and "sorry"
# taught d, g, i, r, s and t.
expect_save_bytes(data.dat 74 "letterLocked a..z of slot 0"
                  0 1 1 0 0 1 0 0 0 1 1 0 1 1 0 0 1 0 0 0 1 1 1 1 0 1)
expect_save_int32s(data.dat 196 "letterCount" 13)
