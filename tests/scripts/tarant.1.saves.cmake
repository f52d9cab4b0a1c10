# What tarant.1.run leaves in save slot 0, read at the offsets of the save file layout.
expect_file_size(data.dat 220)
expect_file_size(game.dat 152)
# The data file: artwork 22 unlocked (byte 22), slot 0 holding a game (slotEmpty, 23..25) and
# completed (gameCompleted, 26..28); its completion points (pourcent, 172) counted as the save before
# saw it: world 4, not yet completed.
expect_save_bytes(data.dat 22 "artworkLocked 22" 0)
expect_save_bytes(data.dat 23 "slotEmpty" 0 1 1)
expect_save_bytes(data.dat 26 "gameCompleted" 1 0 0)
expect_save_int32s(data.dat 172 "pourcent" 4 0 0)
# The game file: completed (50), not a replay (51), on the last screen of world 4 (132, 136) with all
# four questions answered (tarantQuestion, 140).
expect_save_bytes(game.dat 48 "musicomOwned" 1)
expect_save_bytes(game.dat 50 "gameCompleted, replayAfterEnding" 1 0)
expect_save_int32s(game.dat 132 "world, screen, tarantQuestion" 4 72 4)
