# What tarant.2.run leaves in save slot 0: the replay's first save makes the slot a game in progress
# again, from a clean record.
expect_save_bytes(data.dat 22 "artworkLocked 22" 0)
expect_save_bytes(data.dat 23 "slotEmpty" 0 1 1)
expect_save_bytes(data.dat 26 "gameCompleted" 0 0 0)
# A replay counts as completed in its completion points.
expect_save_int32s(data.dat 172 "pourcent" 5 0 0)
expect_save_bytes(game.dat 48 "musicomOwned" 0)
expect_save_bytes(game.dat 50 "gameCompleted, replayAfterEnding" 0 1)
expect_save_int32s(game.dat 132 "world, screen, tarantQuestion" 1 1 0)
