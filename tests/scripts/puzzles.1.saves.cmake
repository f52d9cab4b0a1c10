# What puzzles.1.run leaves in save slot 0, read at the offsets of the save file layout: the game
# file "game.dat" (152 bytes) and its 2-byte "bis" file, the data file "data.dat" (220 bytes). The
# end of the door's cutscene on screen 21 was saved last.
expect_file_size(game.dat 152)
expect_file_size(gamebis.dat 2)
expect_file_size(data.dat 220)
# objectDone, bytes 0..36: the apple, the blob, the bottle, the waterfall, the wasp, the stick, the
# hole, the feather, the statue and the crying monster (objects 0..9). The lock (10) opened the way
# to world 2 and is never stored as done.
expect_save_bytes(game.dat 0 "objectDone 0..9" 1 1 1 1 1 1 1 1 1 1)
expect_save_bytes(game.dat 10 "objectDone 10..36" 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
# froggsSolved 37: the frogs have given their word; trioSolved 39 and coconsSolved 40 not yet.
expect_save_bytes(game.dat 37 "froggsSolved" 1)
expect_save_bytes(game.dat 39 "trioSolved, coconsSolved" 0 0)
# introWorldPending 41..44 (the fall into world 1 and the door of world 2 have played), caveLit 45,
# bugJoined 46, catJoined 47, musicomOwned 48, froggsListening 49 (screen 7 was visited),
# gameCompleted 50, replayAfterEnding 51.
expect_save_bytes(game.dat 41 "introWorldPending" 0 0 1 1)
expect_save_bytes(game.dat 45 "caveLit .. replayAfterEnding" 0 1 0 1 1 0 0)
# slotItems 52..75: the empty bottle the wasp gave back; hiddenItems 76..131: none.
expect_save_int32s(game.dat 52 "slotItems" 5 0 0 0 0 0)
expect_save_int32s(game.dat 76 "hiddenItems" 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
# world 132, screen 136, tarantQuestion 140; the hero at world 2's start, playerX 144, playerY 148.
expect_save_int32s(game.dat 132 "world, screen, tarantQuestion" 2 21 0)
expect_save_int32s(game.dat 144 "playerX, playerY" 253 159)
# slotEmpty of slots 0..2, bytes 23..25 of the data file.
expect_save_bytes(data.dat 23 "slotEmpty" 0 1 1)
# letterLocked of slot 0, bytes 74..99: "hello" and "happy" taught a, e, h, l, o, p and y.
expect_save_bytes(data.dat 74 "letterLocked a..z of slot 0"
                  0 1 1 1 0 1 1 0 1 1 1 0 1 1 0 0 1 1 1 1 1 1 1 1 0 1)
# letterCount of slot 0, bytes 196..199.
expect_save_int32s(data.dat 196 "letterCount" 7)
