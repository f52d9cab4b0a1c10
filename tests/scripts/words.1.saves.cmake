# What words.1.run leaves in save slot 0, read at the offsets of the save file layout: the arrival on
# screen 21, the first of world 2, was saved last.
expect_file_size(data.dat 220)
expect_file_size(game.dat 152)
# letterLocked of slot 0, bytes 74..99 ('a'..'z'): "hello" taught h, e, l and o, "happy" a, p and
# y; slots 1 and 2, bytes 100..151, untouched.
expect_save_bytes(data.dat 74 "letterLocked a..z of slot 0"
  0 1 1 1 0 1 1 0 1 1 1 0 1 1 0 0 1 1 1 1 1 1 1 1 0 1)
string(REPEAT "1;" 52 all_locked)
expect_save_bytes(data.dat 100 "letterLocked of slots 1 and 2" ${all_locked})
# letterCount of slot 0, bytes 196..199: the letters stored unlocked.
expect_save_int32s(data.dat 196 "letterCount" 7 0 0)
# ghostQuestDone 152..154: not yet.
expect_save_bytes(data.dat 152 "ghostQuestDone" 0 0 0)
# musicomOwned 48 of the game file; objectDone 0..9: world 1's objects up to the monster. The lock
# (10) opened the way to world 2 and is never stored as done.
expect_save_bytes(game.dat 48 "musicomOwned" 1)
expect_save_bytes(game.dat 0 "objectDone 0..10" 1 1 1 1 1 1 1 1 1 1 0)
expect_save_int32s(game.dat 132 "world, screen" 2 21)
# introWorldPending 41..44: worlds 1 and 2 entered.
expect_save_bytes(game.dat 41 "introWorldPending" 0 0 1 1)
# The four tutorials of slot 0: tutoScreen9Done 157, 16 160, 15 163, 5 166.
expect_save_bytes(data.dat 157 "tutoScreen9Done" 1 0 0)
expect_save_bytes(data.dat 160 "tutoScreen16Done" 1 0 0)
expect_save_bytes(data.dat 163 "tutoScreen15Done" 1 0 0)
expect_save_bytes(data.dat 166 "tutoScreen5Done" 1 0 0)
