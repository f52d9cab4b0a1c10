# The data file after hud.1.run and the restart of hud.2.run, byte for byte ("data.dat", 220 bytes,
# and its 8-byte "bis" file), and the slot's game file where it holds the apple. Nothing but the
# music switch was written after the apple's success: slot 0 is in progress on world 1 with the
# arrival in world 1 seen (artwork 12), no firefly, no letter, no tutorial.
expect_file_size(data.dat 220)
expect_file_size(dataBis.dat 8)
expect_save_bytes(data.dat 0 "artworkLocked" 1 1 1 1 1 1 1 1 1 1 1 1 0 1 1 1 1 1 1 1 1 1 1)
expect_save_bytes(data.dat 23 "slotEmpty" 0 1 1)
expect_save_bytes(data.dat 26 "gameCompleted" 0 0 0)
expect_save_bytes(data.dat 29 "lucioleCaught" 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0)
expect_save_bytes(data.dat 74 "letterLocked" 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1)
expect_save_bytes(data.dat 152 "ghostQuestDone" 0 0 0)
# The switches: effects on, music off.
expect_save_bytes(data.dat 155 "sfxOn, bgmOn" 1 0)
expect_save_bytes(data.dat 157 "tutorial flags" 0 0 0 0 0 0 0 0 0 0 0 0)
expect_save_bytes(data.dat 169 "padding" 0 0 0)
expect_save_int32s(data.dat 172 "pourcent" 1 0 0)
expect_save_int32s(data.dat 184 "lucioleCount" 0 0 0)
expect_save_int32s(data.dat 196 "letterCount" 0 0 0)
expect_save_int32s(data.dat 208 "reservedCount" 0 0 0)
expect_save_bytes(dataBis.dat 0 "bisFlag, padding" 1 0 0 0)
expect_save_int32s(dataBis.dat 4 "bisValue" 2)
# The game file: the apple done and held, on screen 2.
expect_file_size(game.dat 152)
expect_save_bytes(game.dat 0 "objectDone 0" 1)
expect_save_int32s(game.dat 52 "slotItems" 4 0 0 0 0 0)
expect_save_int32s(game.dat 132 "world, screen" 1 2)
