# What words.2.run leaves in save slot 0, read at the offsets of the save file layout.
expect_file_size(data.dat 220)
expect_file_size(game.dat 152)
# letterLocked of slot 0, bytes 74..99 ('a'..'z'): "hello", "happy", "dig", "death" and "sorry"
# taught a, d, e, g, h, i, l, o, p, r, s, t and y.
expect_save_bytes(data.dat 74 "letterLocked a..z of slot 0"
  0 1 1 0 0 1 0 0 0 1 1 0 1 1 0 0 1 0 0 0 1 1 1 1 0 1)
expect_save_int32s(data.dat 196 "letterCount" 13 0 0)
# ghostQuestDone 152..154: slot 0's quest is done.
expect_save_bytes(data.dat 152 "ghostQuestDone" 1 0 0)
# The game file: the Musicom owned (48), the mole tunnel (16) and the lantern (23) done, the lantern
# beside the empty bottle from world 1, on screen 42.
expect_save_bytes(game.dat 48 "musicomOwned" 1)
expect_save_bytes(game.dat 16 "objectDone 16" 1)
expect_save_bytes(game.dat 23 "objectDone 23" 1)
expect_save_int32s(game.dat 52 "slotItems" 5 13 0 0 0 0)
expect_save_int32s(game.dat 132 "world, screen" 2 42)
