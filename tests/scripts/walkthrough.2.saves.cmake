# What walkthrough.2.run leaves in save slot 0 once the endings are over, read at the offsets of the
# save file layout: the data file "data.dat" (220 bytes), written last by the touch that ended the
# closing sequence, and the game file "game.dat" (152 bytes) of the final save.
expect_file_size(data.dat 220)
expect_file_size(game.dat 152)
# artworkLocked, bytes 0..22: every artwork unlocked but 9 (no rule unlocks it) and 21 (all 26
# letters, earned only by the replay).
expect_save_bytes(data.dat 0 "artworkLocked 0..22" 0 0 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0 1 0)
# slotEmpty 23..25 and gameCompleted 26..28: slot 0 completed, slots 1 and 2 empty.
expect_save_bytes(data.dat 23 "slotEmpty" 0 1 1)
expect_save_bytes(data.dat 26 "gameCompleted" 1 0 0)
# lucioleCaught 29..73: the fifteen fireflies of slot 0, none of the other slots.
string(REPEAT "1;" 15 all_caught)
string(REPEAT "0;" 30 none_caught)
expect_save_bytes(data.dat 29 "lucioleCaught of slot 0" ${all_caught})
expect_save_bytes(data.dat 44 "lucioleCaught of slots 1 and 2" ${none_caught})
# letterLocked of slot 0, bytes 74..99 ('a'..'z'): "hello", "happy", "dig", "death", "sorry",
# "help", "greattarant", "iamyourfriend" and "teddy" taught 17 letters; b, c, j, k, q, v, w, x and z
# stay locked. Slots 1 and 2 (100..151) untouched.
expect_save_bytes(data.dat 74 "letterLocked a..z of slot 0"
                  0 1 1 0 0 0 0 0 0 1 1 0 0 0 0 0 1 0 0 0 0 1 1 1 0 1)
string(REPEAT "1;" 52 all_locked)
expect_save_bytes(data.dat 100 "letterLocked of slots 1 and 2" ${all_locked})
# ghostQuestDone 152..154 and the four tutorials of slot 0 (157, 160, 163, 166).
expect_save_bytes(data.dat 152 "ghostQuestDone" 1 0 0)
expect_save_bytes(data.dat 157 "tutoScreen9Done" 1 0 0)
expect_save_bytes(data.dat 160 "tutoScreen16Done" 1 0 0)
expect_save_bytes(data.dat 163 "tutoScreen15Done" 1 0 0)
expect_save_bytes(data.dat 166 "tutoScreen5Done" 1 0 0)
# pourcent 172..183: the final save counted the slot as the save before stored it, in world 4 and not
# yet completed: 4 + 4 for fifteen fireflies + 1 for the ghost quest; lucioleCount 184..195,
# letterCount 196..207.
expect_save_int32s(data.dat 172 "pourcent" 9 0 0)
expect_save_int32s(data.dat 184 "lucioleCount" 15 0 0)
expect_save_int32s(data.dat 196 "letterCount" 17 0 0)
# The game file. objectDone 0..36: every object but the three that open the way to the next world
# (the lock 10, the snake 15, the great door 33), which are never stored as done.
expect_save_bytes(game.dat 0 "objectDone 0..9" 1 1 1 1 1 1 1 1 1 1)
expect_save_bytes(game.dat 10 "objectDone 10..19" 0 1 1 1 1 0 1 1 1 1)
expect_save_bytes(game.dat 20 "objectDone 20..29" 1 1 1 1 1 1 1 1 1 1)
expect_save_bytes(game.dat 30 "objectDone 30..36" 1 1 1 0 1 1 1)
# froggsSolved 37, trioSolved 39, coconsSolved 40; introWorldPending 41..44: every world entered.
expect_save_bytes(game.dat 37 "froggsSolved" 1)
expect_save_bytes(game.dat 39 "trioSolved, coconsSolved" 1 1)
expect_save_bytes(game.dat 41 "introWorldPending" 0 0 0 0)
# caveLit 45, bugJoined 46, catJoined 47, musicomOwned 48, froggsListening 49, gameCompleted 50,
# replayAfterEnding 51.
expect_save_bytes(game.dat 45 "caveLit .. replayAfterEnding" 1 1 1 1 1 1 0)
# slotItems 52..75: the empty bottle kept since world 1. hiddenItems 76..131: the stack (22), the
# lantern used (31), the singer helped (23), the beetle's rush (24), the mother's gift (35), the
# cocoons (25).
expect_save_int32s(game.dat 52 "slotItems" 5 0 0 0 0 0)
expect_save_int32s(game.dat 76 "hiddenItems" 22 31 23 24 35 25 0 0 0 0 0 0 0 0)
# world 132, screen 136, tarantQuestion 140: the last screen, all four questions answered.
expect_save_int32s(game.dat 132 "world, screen, tarantQuestion" 4 72 4)
