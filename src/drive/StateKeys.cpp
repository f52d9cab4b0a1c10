/*
 * Builds the table of named values through which a running game is read as text, and finds keys in
 * it. A row joins a name and a description to a reader, which takes the input sink and returns a
 * string. Readers look the game's objects up afresh and give a fixed answer, such as -1, 0 or
 * none, when that part of the game is absent. The functions that add keys take the rows so far and
 * append their own, so the nesting at base sets the order that stateLine() prints.
 */
#include "drive/StateKeys.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "app/MainScene.h"
#include "audio/SFX.h"
#include "drive/InputSink.h"
#include "drive/KeyGroups.h"
#include "hero/Player.h"
#include "menu/GameMenu.h"
#include "objects/AnimationsDatabase.h"
#include "objects/Invotory.h"
#include "platform/AudioEngine.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/FolderLock.h"
#include "save/DataArchive.h"
#include "story/Endings.h"
#include "story/Room.h"
#include "world/Game.h"

namespace {

std::string readFrame(const InputSink& game) {
    return number(static_cast<long>(game.frame()));
}

// The machine is tested first, so the key can be read before it exists; -1 cannot be mistaken for
// a screen, as those start at 0.
std::string readTop(const InputSink&) {
    return number(MainScene::mainScene ? static_cast<long>(MainScene::mainScene->activeScreen) : -1L);
}

// 0 stands for a clear overlay, for no overlay and for no machine alike; the top key tells the
// last case apart.
std::string readFade(const InputSink&) {
    const MainScene* machine = MainScene::mainScene;
    return number(static_cast<long>(machine && machine->fade ? machine->fade->opacity() : 0));
}

std::string readMusic(const InputSink&) {
    return number(static_cast<long>(SFX::bgmPlaying));
}

// The start is tested before getInstance() is called, so reading the key early does not touch the
// director.
std::string readVolume(const InputSink& game) {
    if (!game.started()) return number(0.f);
    return number(platform::Director::getInstance()->getAudioEngine().getBackgroundMusicVolume());
}

// The && stops at a game that has not started, for the same reason as in readVolume.
std::string readPlaying(const InputSink& game) {
    const bool playing =
        game.started() && platform::Director::getInstance()->getAudioEngine().isBackgroundMusicPlaying();
    return number(playing ? 1L : 0L);
}

std::string readEnded(const InputSink& game) {
    return number(game.hasEnded() ? 1L : 0L);
}

std::string readSaves(const InputSink& game) {
    // What the saves asked for so far leave on disk.
    platform::FileUtils::getInstance().writer().flush();
    // The names are listed after the flush; the other way round, a save still waiting to be
    // written would be absent from the list.
    std::vector<std::string> names;
    std::error_code ec;
    // The error code makes a folder that cannot be opened give an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(game.writableDir(), ec))
        // The desktop game's lock on the folder is no save.
        if (entry.is_regular_file(ec) && entry.path().filename() != platform::FolderLock::FILE_NAME)
            names.push_back(entry.path().filename().string());
    // A directory is walked in no particular order, so without the sort the same files could read
    // differently from one run to the next.
    std::sort(names.begin(), names.end());
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ",") + name;
    return list;
}

std::string readSlot(const InputSink&) {
    return number(static_cast<long>(Game::currentSlot));
}

// The slot is a template argument because a reader is handed the sink alone; each N makes a
// function of its own. N indexes the array unchecked, and addSlotKeys() supplies 0 to SLOT_COUNT -
// 1.
template <int N>
std::string readSlotEmpty(const InputSink&) {
    return number(DataArchive::sharedInstance()->slotEmpty[N] ? 1L : 0L);
}

// Read from the archive, not from the game being played, so it moves when the archive's figure
// does and not with each step of progress.
template <int N>
std::string readSlotPourcent(const InputSink&) {
    return number(static_cast<long>(DataArchive::sharedInstance()->pourcent[N]));
}

template <int N>
std::string readArtworkLocked(const InputSink&) {
    return number(DataArchive::sharedInstance()->artworkLocked[N] ? 1L : 0L);
}

// Null when there is no layer or when it is of another class, so this one test answers both
// whether a menu exists and whether it is shown. The layer can change between frames; do not keep
// the pointer.
const GameMenu* currentMenu() {
    return dynamic_cast<const GameMenu*>(MainScene::currentLayer);
}

const Room* currentRoom() {
    return dynamic_cast<const Room*>(MainScene::currentLayer);
}

// Several of these flags may be set together, and the order of the tests decides: an artwork shown
// while the gallery is open reads "artwork", not "gallery". A new panel has to be tested ahead of
// those it covers.
std::string readMenuPanel(const InputSink&) {
    const GameMenu* menu = currentMenu();
    if (!menu) return "none";
    if (menu->artworkShown) return "artwork";
    if (menu->confirmPopupShown) return "confirm";
    if (menu->erasePopupShown) return "erase";
    if (menu->galleryOpen) return "gallery";
    if (menu->loadOpen) return "load";
    return "none";
}

// Off the menu this is -1, which is no slot number.
std::string readMenuSelected(const InputSink&) {
    const GameMenu* menu = currentMenu();
    return number(static_cast<long>(menu ? menu->selectedSlot : -1));
}

std::string readMenuRise(const InputSink&) {
    const GameMenu* menu = currentMenu();
    return number(menu ? menu->introValue : -1.f);
}

std::string readRoomFrame(const InputSink&) {
    const Room* room = currentRoom();
    return number(static_cast<long>(room ? room->frameCounter : -1));
}

// The room can be there without its hero, so both are tested before the position is read.
std::string readRoomHeroX(const InputSink&) {
    const Room* room = currentRoom();
    return number(room && room->hero ? room->hero->position.x : -1.f);
}

std::string readRoomHeroVisible(const InputSink&) {
    const Room* room = currentRoom();
    return number(room && room->hero && room->hero->visible ? 1L : 0L);
}

// An index past the end is held at WARDROBE_FRAMES, so with 47 frames an index of 50 still reads
// 47. Until the animation starts the answer is -1, even if the index is already 0.
std::string readRoomWardrobe(const InputSink&) {
    const Room* room = currentRoom();
    return number(static_cast<long>(
        room && room->wardrobeStarted ? std::min(room->wardrobeIndex, Room::WARDROBE_FRAMES) : -1));
}

// "PREFIX.N.SUFFIX", kept for the life of the program.
const char* indexedName(const char* prefix, std::size_t n, const char* suffix) {
    return keepName(std::string(prefix) + "." + std::to_string(n) + "." + suffix);
}

// The unnamed index_sequence lets the compiler deduce N as 0, 1, 2 and so on. Each fold over the
// comma runs from left to right, so with three slots the three empty keys come first, then the
// three pourcent keys.
template <std::size_t... N>
void addSlotKeys(std::vector<StateKey>& rows, std::index_sequence<N...>) {
    (rows.push_back({indexedName("slot", N, "empty"), true, "1 while save slot N holds no game",
                     readSlotEmpty<static_cast<int>(N)>}),
     ...);
    (rows.push_back({indexedName("slot", N, "pourcent"), true,
                     "completion points of save slot N as last saved (the menu's gauge row, before clamping)",
                     readSlotPourcent<static_cast<int>(N)>}),
     ...);
}

// The same folding as for the slots, with one row for each artwork. The range is written out in
// the description, so a change of ARTWORK_COUNT has to be made in that text too.
template <std::size_t... N>
void addArtworkKeys(std::vector<StateKey>& rows, std::index_sequence<N...>) {
    (rows.push_back({indexedName("artwork", N, "locked"), true, "1 while gallery artwork N (0..22) is locked",
                     readArtworkLocked<static_cast<int>(N)>}),
     ...);
}

// The title menu's and the intro room's keys, after the others.
std::vector<StateKey> withMenuKeys(std::vector<StateKey> rows) {
    rows.push_back({"slot", true, "the save slot in use, 0..2", readSlot});
    // The counts come from the menu's own constants, so a further slot gets its keys without a
    // change here.
    addSlotKeys(rows, std::make_index_sequence<GameMenu::SLOT_COUNT>());
    addArtworkKeys(rows, std::make_index_sequence<GameMenu::ARTWORK_COUNT>());
    rows.push_back({"menu.panel", false,
                    "what the title menu shows over its bar: none, load, gallery, erase, confirm, artwork "
                    "(none off the menu)",
                    readMenuPanel});
    rows.push_back({"menu.selected", true,
                    "the slot picked in the menu's erase strip or load panel, 0..2 (-1 off the menu)",
                    readMenuSelected});
    rows.push_back(
        {"menu.rise", true, "how far the menu's landscape has risen, 0..1 (-1 off the menu)", readMenuRise});
    rows.push_back({"room.frame", true, "updates of the intro room so far (-1 off the room)", readRoomFrame});
    rows.push_back({"room.hero.x", true, "the hero's x in the intro room (-1 off the room)", readRoomHeroX});
    rows.push_back(
        {"room.hero.visible", true, "1 while the hero shows in the intro room", readRoomHeroVisible});
    rows.push_back(
        {"room.wardrobe", true,
         "picture 0..46 of the wardrobe animation shown, 47 once it has ended (-1 before it starts)",
         readRoomWardrobe});
    return rows;
}

// The readers of play hand a small function to fromPlay, for numbers, or to textFromPlay, for
// text. These supply the answer out of play, so the function itself can take the game for granted.
std::string readWorld(const InputSink&) {
    return fromPlay([](const Game& g) { return static_cast<long>(g.world); });
}
std::string readScreen(const InputSink&) {
    return fromPlay([](const Game& g) { return static_cast<long>(g.screen); });
}
std::string readPrevious(const InputSink&) {
    return fromPlay([](const Game& g) { return static_cast<long>(g.previousScreen); });
}
// The hero is used without a null test, which relies on a game in play having one. The position
// stays a float, while states and counts are turned into long.
std::string readHeroX(const InputSink&) {
    return fromPlay([](const Game& g) { return g.player->position.x; });
}
std::string readHeroY(const InputSink&) {
    return fromPlay([](const Game& g) { return g.player->position.y; });
}
// Gives the enum's number as it is, so reordering the hero's states would change what the key
// means to scripts.
std::string readHeroState(const InputSink&) {
    return fromPlay([](const Game& g) { return static_cast<long>(g.player->state); });
}
std::string readMoving(const InputSink&) {
    return fromPlay([](const Game& g) { return g.player->moving ? 1L : 0L; });
}
std::string readInput(const InputSink&) {
    return fromPlay([](const Game& g) { return g.inputEnabled ? 1L : 0L; });
}

// Empty places are skipped: slots holding 3, nothing and 7 read "3,7". The position in the list is
// therefore not the slot's index.
std::string readItems(const InputSink&) {
    return textFromPlay([](const Game& g) {
        std::string list;
        for (const auto& slot : g.invotory->slots)
            if (slot.item != ITEM_NONE) list += (list.empty() ? "" : ",") + std::to_string(slot.item);
        return list;
    });
}
// N is the item's own number, from 1, and not a place in the ring.
template <int N>
std::string readItemHeld(const InputSink&) {
    return fromPlay([](const Game& g) { return g.invotory->holds(N) ? 1L : 0L; });
}
// The picked item is static and would be readable at any time; going through fromPlay still ties
// the key to a game in play. ITEM_NONE is turned into -1 here, whatever number it has itself.
std::string readSelected(const InputSink&) {
    return fromPlay(
        [](const Game&) { return Invotory::selectedItem != ITEM_NONE ? long(Invotory::selectedItem) : -1L; });
}
std::string readRing(const InputSink&) {
    return fromPlay([](const Game& g) { return g.invotory->open ? 1L : 0L; });
}
// The state indexes this table directly, so the names must stand in the enum's order, and a state
// added to the enum needs a name here too, or the read would run past the end.
template <int N>
std::string readObjectState(const InputSink&) {
    return textFromPlay([](const Game& g) {
        static const char* const names[] = {"idle", "failure", "success", "done"};
        return std::string(names[g.objects[N]->state]);
    });
}
// N is used unchecked, so the game must hold at least kObjectCount objects, none of them null.
template <int N>
std::string readObjectActive(const InputSink&) {
    return fromPlay([](const Game& g) { return g.objects[N]->active ? 1L : 0L; });
}
// Asks the game on each read and passes its answer on unchanged, so the -1 for no cutscene comes
// from runningCutscene().
std::string readCutscene(const InputSink&) {
    return fromPlay([](const Game& g) { return static_cast<long>(g.runningCutscene()); });
}
std::string readFlyJoined(const InputSink&) {
    return fromPlay([](const Game& g) { return g.fly->joined ? 1L : 0L; });
}
std::string readCatJoined(const InputSink&) {
    return fromPlay([](const Game& g) { return g.cat->joined ? 1L : 0L; });
}
std::string readFlySelected(const InputSink&) {
    return fromPlay([](const Game& g) { return g.fly->selected ? 1L : 0L; });
}
std::string readCatSelected(const InputSink&) {
    return fromPlay([](const Game& g) { return g.cat->selected ? 1L : 0L; });
}
// D is one of the EXIT_ constants. The exits of the current screen are fetched anew on each read,
// so the three keys of a side follow the hero from screen to screen.
template <int D>
std::string readExitTo(const InputSink&) {
    return fromPlay(
        [](const Game& g) { return long(PathsLevels::exitScreen(PathsLevels::exits(g.screen), D)); });
}
// The point is read without asking whether that side has an exit; look at the matching "to" key
// first, where 0 means none.
template <int D>
std::string readExitX(const InputSink&) {
    return fromPlay([](const Game& g) { return PathsLevels::exitPoint(PathsLevels::exits(g.screen), D).x; });
}
template <int D>
std::string readExitY(const InputSink&) {
    return fromPlay([](const Game& g) { return PathsLevels::exitPoint(PathsLevels::exits(g.screen), D).y; });
}

// "PREFIX.N", kept for the life of the program.
const char* numberedName(const char* prefix, std::size_t n) {
    return keepName(std::string(prefix) + "." + std::to_string(n));
}

// The sequence starts at 0 and the items at 1, hence N + 1 in both the name and the reader: a
// count of 35 gives item.1 to item.35. Changing one without the other would make a key report its
// neighbour.
template <std::size_t... N>
void addItemKeys(std::vector<StateKey>& rows, std::index_sequence<N...>) {
    (rows.push_back({numberedName("item", N + 1), true,
                     "in play: 1 while item N (1..35) is held, shown in the ring or as a hidden possession",
                     readItemHeld<static_cast<int>(N + 1)>}),
     ...);
}

// Objects count from 0, so N is used as it is. All the state rows come before the active ones;
// they are two separate folds.
template <std::size_t... N>
void addObjectKeys(std::vector<StateKey>& rows, std::index_sequence<N...>) {
    (rows.push_back(
         {indexedName("object", N, "state"), false,
          "in play: interactive object N's state, idle, failure, success or done (none out of play)",
          readObjectState<static_cast<int>(N)>}),
     ...);
    (rows.push_back({indexedName("object", N, "active"), true,
                     "in play: 1 while interactive object N takes part in the game",
                     readObjectActive<static_cast<int>(N)>}),
     ...);
}

// The side's text and D are passed separately, and the compiler cannot check that they match. The
// built names go through keepName because prefix ends with this call.
template <int D>
void addExitKeys(std::vector<StateKey>& rows, const char* side) {
    const std::string prefix = std::string("exit.") + side + ".";
    rows.push_back({keepName(prefix + "to"), true,
                    "in play: the screen the exit on that side of the screen leads to, 0 when there is none",
                    readExitTo<D>});
    rows.push_back({keepName(prefix + "x"), true, "in play: the x of that exit's point", readExitX<D>});
    rows.push_back({keepName(prefix + "y"), true, "in play: the y of that exit's point", readExitY<D>});
}

// The puzzles' keys: the inventory, the objects, the cutscenes, the companions, the exits.
std::vector<StateKey> withPuzzleKeys(std::vector<StateKey> rows) {
    rows.push_back(
        {"items", false,
         "in play: the items shown in the inventory's ring, in ring order, comma-separated (none out "
         "of play)",
         readItems});
    // kLastHidden is taken as a count here: as items start at 1, the last number is also how many
    // there are, hidden possessions included.
    addItemKeys(rows, std::make_index_sequence<Invotory::kLastHidden>());
    rows.push_back({"selected", true, "in play: the item picked for use, -1 for none", readSelected});
    rows.push_back({"ring", true, "in play: 1 while the inventory's ring is open", readRing});
    // The table's size sets the number of rows, so each object in the content gets its two keys.
    addObjectKeys(rows, std::make_index_sequence<AnimationsDatabase::kObjectCount>());
    rows.push_back(
        {"cutscene", true, "in play: the in-game cutscene playing (0..15), -1 for none", readCutscene});
    rows.push_back({"fly.joined", true, "in play: 1 once the fly has joined", readFlyJoined});
    rows.push_back({"cat.joined", true, "in play: 1 once the cat has joined", readCatJoined});
    rows.push_back({"fly.selected", true, "in play: 1 while the fly is picked for use", readFlySelected});
    rows.push_back({"cat.selected", true, "in play: 1 while the cat is picked for use", readCatSelected});
    // Each side is a template argument, known when compiling, so a fifth side would need its own
    // line.
    addExitKeys<EXIT_LEFT>(rows, "left");
    addExitKeys<EXIT_RIGHT>(rows, "right");
    addExitKeys<EXIT_TOP>(rows, "top");
    addExitKeys<EXIT_BOTTOM>(rows, "bottom");
    return rows;
}

// The play screen's keys.
std::vector<StateKey> withPlayKeys(std::vector<StateKey> rows) {
    // The rows of play are always in the table, even on the menu; out of play it is their values
    // that change, not the set of keys.
    rows.push_back({"world", true, "in play: the world 1..4 (-1 out of play)", readWorld});
    rows.push_back({"screen", true, "in play: the screen 1..72 (-1 out of play)", readScreen});
    rows.push_back({"previous", true,
                    "in play: the screen left last, 99 after a change of world (-1 out of play)",
                    readPrevious});
    rows.push_back({"hero.x", true, "in play: the hero's x in design points (-1 out of play)", readHeroX});
    rows.push_back({"hero.y", true, "in play: the hero's y in design points (-1 out of play)", readHeroY});
    rows.push_back({"hero.state", true, "in play: the hero's state, 0 stand, 1 walk, 2 run, 3 fall, 4 get up",
                    readHeroState});
    rows.push_back({"moving", true, "in play: 1 while the hero walks", readMoving});
    rows.push_back({"input", true, "in play: 1 while the player has control", readInput});
    return rows;
}

// The endings layer while it is the screen machine's layer.
const Endings* currentEndings() {
    // Null on other layers, like the menu's and the room's lookups, and the readers below turn
    // that into -1.
    return dynamic_cast<const Endings*>(MainScene::currentLayer);
}

std::string readEndingsPhase(const InputSink&) {
    const Endings* endings = currentEndings();
    return number(static_cast<long>(endings ? endings->phase : -1));
}

// Starts again with each phase, so a script that waits for a moment in the sequence needs the
// phase as well as this count.
std::string readEndingsT(const InputSink&) {
    const Endings* endings = currentEndings();
    return number(static_cast<long>(endings ? endings->phaseFrames : -1));
}

// The closing sequence's keys.
std::vector<StateKey> withEndingsKeys(std::vector<StateKey> rows) {
    rows.push_back({"endings.phase", true, "the phase 1..8 of the closing sequence (-1 off the endings)",
                    readEndingsPhase});
    rows.push_back({"endings.t", true,
                    "updates since the closing sequence's phase started; a new phase reads 1 after its first "
                    "frame (-1 off the endings)",
                    readEndingsT});
    return rows;
}

// The calls run from the inside out: the rows in braces come first, then the menu, play, endings,
// puzzle, HUD, Musicom, creature, progress and tarantula keys. Building the table stores the
// readers without calling them, so no game has to exist yet. It stands above keys because
// constants of one source file are initialised in the order they are written, and keys copies it.
const std::vector<StateKey> base = withTarantKeys(withProgressKeys(
    withCreatureKeys(withMusicomKeys(withHudKeys(withPuzzleKeys(withEndingsKeys(withPlayKeys(withMenuKeys({
        {"frame", true, "frames run since the start", readFrame},
        {"top", true,
         "the screen machine's active screen: 0 maker splash, 1 partner splash, 2 menu, 3 room, "
         "4 title, 5 play, 6 endings (-1 before the machine exists)",
         readTop},
        {"fade", true, "opacity 0..255 of the screen machine's black overlay", readFade},
        {"music", true, "the music track last started, 0..9 (-1 before the first)", readMusic},
        {"volume", true, "music volume 0..1", readVolume},
        {"playing", true, "1 while the music channel plays (not paused, not stopped)", readPlaying},
        {"ended", true, "1 once the app has ended (the back key on a splash or the menu)", readEnded},
        {"saves", false,
         "the files of the writable directory, sorted, comma-separated (once the saves asked for are on "
         "disk; "
         "without the desktop game's musicom.lock)",
         readSaves},
    })))))))));

// The keys of what is seen and heard, after the others.
const std::vector<StateKey> keys = withActorKeys(withSpeakerKeys(withSoundKeys(base)));

}  // namespace

// The reference stays valid for the life of the program, as the table is constant once built.
const std::vector<StateKey>& stateKeys() {
    return keys;
}

// Patterns name whole families of keys that have no row in the table, so a help text needs both
// lists.
const std::vector<StateKeyPattern>& stateKeyPatterns() {
    return shownKeyPatterns();
}

// The table is searched first, so a fixed key wins over a pattern that would also fit. The name
// must match exactly, capitals included. A pointer into the table stays valid; for other names the
// answer is that of findShownKey().
const StateKey* findStateKey(std::string_view name) {
    for (const StateKey& key : keys)
        if (name == key.name) return &key;
    return findShownKey(name);
}

// Calls the reader of each row in the table, so a line has a cost: the saves key waits for pending
// writes and lists the folder. Keys known only by a pattern are not printed.
std::string stateLine(const InputSink& game) {
    std::string line;
    for (const StateKey& key : keys) {
        // Pairs are parted by one space and values are not quoted, as in "frame=12 top=5 fade=0".
        // An empty value leaves the bare "items=", so the key is still there for a reader of the
        // line.
        if (!line.empty()) line += ' ';
        line += key.name;
        line += '=';
        line += key.read(game);
    }
    return line;
}
