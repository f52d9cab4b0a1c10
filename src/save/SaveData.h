#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "save/GameArchive.h"

// The only code that touches the save files. Builds their paths in the writable directory, reads
// them into the records' images and writes the images back. Every file is replaced whole through the
// platform's file writer: its bytes go to a temporary file beside it, which is flushed to disk and
// then renamed over the old one, so an interrupted save leaves the previous file intact. The bytes of
// a save are made in the caller; once the writer runs its thread, the disk work happens there, in the
// order of the saves, and every read here sees every save made before it.
class SaveData {
  public:
    static constexpr const char* DATA_BIS_FILE_NAME = "dataBis.dat";

    // The single SaveData, created on the first call.
    static SaveData* shareData();
    // Destroys it; the next shareData() creates a fresh one.
    static void deleteShareData();

    // Reads "data.dat" into the data record. 0 if the file cannot be opened or is not a regular file;
    // else 1, and the record takes the file's content only if it holds at least 220 bytes. A file
    // that cannot be read whole (missing, short, a directory, a FIFO, a link to nothing...) leaves
    // what the record holds as it was, except that a slot whose game file holds a whole saved game
    // is marked as in use, so that no new game overwrites it; such a file is kept as
    // "data.dat.damaged" before the next save replaces it (see FileWriter::Request::keepAsideBelow).
    int readDataArchive();
    // Writes the data record to "data.dat" and "dataBis.dat". 1 on success (with the writer's thread:
    // once the writes are queued); 0 when a file could not be written, in which case that file and the
    // ones after it are left as they were. A failure is also kept for takeSaveFailure().
    int saveDataArchive();
    // Reads the game file of `slot` into the game record. 0 if it cannot be opened or is not a regular
    // file (nothing changes); else 1, and the record takes the file's content only if it holds at
    // least 152 bytes.
    int readGameArchive(int slot);
    // The game record the whole game file of `slot` holds, read without touching the shared record;
    // nothing when the file is missing, not regular or short.
    static std::optional<GameArchive> storedGame(int slot);
    // Writes the game record to the game file and game "bis" file of `slot`. 1 on success, 0 as
    // saveDataArchive.
    int saveGameArchive(int slot);
    // What the game saves: the data files, then the game files of `slot`, written only when the
    // data files went through (with the writer's thread: when their writes do), so that a slot's
    // files always describe one moment. 1 when every file was written (or queued).
    int saveDataAndGame(int slot);
    // Erases `slot`: its summary in the data record and both of its game files, which then hold the
    // game record's reset values; the game files only once the data files went through, as
    // saveDataAndGame. 1 when every file was written.
    int eraseSlot(int slot);

    // Whether the last readDataArchive / readGameArchive took a whole file into its record. A file
    // that is missing or too short leaves the record as it was and makes this false.
    bool dataReadWhole() const { return dataReadWhole_; }
    bool gameReadWhole() const { return gameReadWhole_; }

    // Why the earliest save that failed, not reported yet, failed ("cannot save DIR/data.dat: No space
    // left on device"); empty when none did. With the writer's thread a failure shows here once its
    // write has run. For the apps, which say it once.
    static std::string takeSaveFailure();
    // Why the earliest clean-up of stale temporary files after a save, not reported yet, could not
    // list the save folder ("DIR: cannot list it to remove stale temporary files: ..."); empty when
    // none failed. The saves themselves were written. For the apps, which say it once.
    static std::string takeCleanupFailure();

    // What the last readDataArchive could not read and what it made of the slots ("DIR/data.dat is a
    // directory; the slots are taken from ..."), once; empty when the file was whole, or on a first
    // start (no data file and no game). For the apps, which say it once.
    std::string takeDataTrouble();

    // Creates (or empties) the writable file `name`; returns 0.
    static int saveFile(const std::string& name);
    // 1 if the writable file `name` can be opened for reading, else 0.
    static int readFile(const std::string& name);

    // "game.dat", "ame.dat", "me.dat": "game" without its first `slot` characters, then ".dat".
    static std::string gameFileNameForSlot(int slot);
    // "gamebis.dat", "amebis.dat", "mebis.dat".
    static std::string gameBisFileNameForSlot(int slot);
    // The writable directory followed by `name`.
    static std::string pathFor(const std::string& name);

    std::string readMode = "rb";
    std::string writeMode = "wb";
    std::string dataFileName = "data.dat";
    // Replaced by every game-file operation.
    std::string gameFileName = "game.dat";

    // Called once a file's bytes are complete and on disk in `tempPath`, before it replaces `name`.
    // Returning false stops the save right there, as if the process had been killed: the temporary
    // file stays as it is, nothing is renamed, the save returns 0 (with the writer's thread, the
    // writes queued after it are dropped) and no file is written until the writer is reset. Lets
    // tests interrupt a save.
    std::function<bool(const std::string& name, const std::string& tempPath)> afterTempWritten;

    static SaveData* dataObj;

  private:
    SaveData() = default;

    // Up to `size` bytes of the writable file `name`, as the saves made so far leave it; nothing if it
    // cannot be opened or is not a regular file.
    static std::optional<std::vector<unsigned char>> readBlock(const std::string& name, std::size_t size);
    // Replaces the writable file `name` with `size` bytes. 1 on success, 0 on failure. A "bis" file is
    // written only after its main file went through.
    int writeFile(const std::string& name, const unsigned char* bytes, std::size_t size,
                  std::size_t keepAsideBelow = 0, bool onlyAfterPrevious = false);
    // The game file and game "bis" file of `slot`; with `onlyAfterData`, only when the write asked
    // for just before (the data "bis" file) went through.
    int writeGameFiles(int slot, bool onlyAfterData);
    // Whether the game file of `slot` holds a whole game other than a new game's (what an erased
    // slot's file holds).
    static bool slotFileHoldsAGame(int slot);

    // Words the data file's trouble for takeDataTrouble: `unread` when nothing could be read, else
    // the short file's size; `inUse` the game files that hold a game.
    void noteDataTrouble(std::size_t shortSize, bool unread, const std::string& inUse);

    std::string dataTrouble_;
    bool dataReadWhole_ = false;
    bool gameReadWhole_ = false;
};
