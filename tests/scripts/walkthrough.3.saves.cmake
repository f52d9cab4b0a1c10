# What walkthrough.3.run leaves in save slot 0: the replay in progress on screen 2 of world 1 with
# every letter unlocked, artwork 21 earned, 11 points.
expect_file_size(data.dat 220)
expect_file_size(game.dat 152)
# artworkLocked 0..22: all but 9.
expect_save_bytes(data.dat 0 "artworkLocked 0..22" 0 0 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0)
# The replay's first save made the slot a game in progress again.
expect_save_bytes(data.dat 23 "slotEmpty" 0 1 1)
expect_save_bytes(data.dat 26 "gameCompleted" 0 0 0)
# The fireflies and the ghost quest carried over; all 26 letters of slot 0 unlocked.
string(REPEAT "1;" 15 all_caught)
expect_save_bytes(data.dat 29 "lucioleCaught of slot 0" ${all_caught})
string(REPEAT "0;" 26 all_unlocked)
expect_save_bytes(data.dat 74 "letterLocked a..z of slot 0" ${all_unlocked})
expect_save_bytes(data.dat 152 "ghostQuestDone" 1 0 0)
# pourcent: 5 (completed) + 4 (fifteen fireflies) + 1 (26 letters) + 1 (the ghost quest).
expect_save_int32s(data.dat 172 "pourcent" 11 0 0)
expect_save_int32s(data.dat 184 "lucioleCount" 15 0 0)
expect_save_int32s(data.dat 196 "letterCount" 26 0 0)
# The game file: a replay (51) not completed (50), the Musicom not yet owned again (48), on screen 2.
expect_save_bytes(game.dat 48 "musicomOwned" 0)
expect_save_bytes(game.dat 50 "gameCompleted, replayAfterEnding" 0 1)
expect_save_int32s(game.dat 132 "world, screen" 1 2)
