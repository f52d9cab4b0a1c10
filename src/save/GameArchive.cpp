/*
 * Moves one slot's game state between typed fields and a flat byte image with a fixed layout. A
 * load fills the image first and then calls getStruct() to unpack it; a save calls setStruct()
 * first and then writes the image out. Nothing keeps the two sides in step in between, so a
 * changed field reaches the image only at the next setStruct(). Both directions share the same
 * offsets, and moving one makes files already on disk unpack into the wrong fields.
 */
#include "save/GameArchive.h"

#include <cstddef>

#include "save/ImageBytes.h"

namespace {

// Byte offsets of the fields in the image; byte 38 is unused.
constexpr std::size_t OBJECT_DONE_AT = 0;
constexpr std::size_t FROGGS_SOLVED_AT = 37;
constexpr std::size_t TRIO_SOLVED_AT = 39;
constexpr std::size_t COCONS_SOLVED_AT = 40;
// Four flags, bytes 41 to 44, so the next field starts at 45.
constexpr std::size_t INTRO_WORLD_PENDING_AT = 41;
constexpr std::size_t CAVE_LIT_AT = 45;
constexpr std::size_t BUG_JOINED_AT = 46;
constexpr std::size_t CAT_JOINED_AT = 47;
constexpr std::size_t MUSICOM_OWNED_AT = 48;
constexpr std::size_t FROGGS_LISTENING_AT = 49;
constexpr std::size_t GAME_COMPLETED_AT = 50;
constexpr std::size_t REPLAY_AFTER_ENDING_AT = 51;
// Six 4-byte integers end at 52 + 24 = 76, where hiddenItems starts; its fourteen end at 76 + 56 =
// 132, where world starts. A longer table would run over the fields behind it.
constexpr std::size_t SLOT_ITEMS_AT = 52;
constexpr std::size_t HIDDEN_ITEMS_AT = 76;
constexpr std::size_t WORLD_AT = 132;
constexpr std::size_t SCREEN_AT = 136;
constexpr std::size_t TARANT_QUESTION_AT = 140;
constexpr std::size_t PLAYER_X_AT = 144;
constexpr std::size_t PLAYER_Y_AT = 148;
// 152 equals FILE_SIZE, so from here on the bytes go to the second file.
constexpr std::size_t COLOR_ON_AT = 152;
constexpr std::size_t MASK_ON_AT = 153;

}  // namespace

GameArchive* GameArchive::gameArchive = nullptr;

GameArchive* GameArchive::sharedInstance() {
    if (!gameArchive) gameArchive = new GameArchive();
    return gameArchive;
}

// Pointers already taken from sharedInstance() stay valid, because the same object is reset in
// place. If there is no record yet, this call creates one.
void GameArchive::deleteInstance() {
    sharedInstance()->reInit();
}

void GameArchive::releaseInstance() {
    delete gameArchive;
    gameArchive = nullptr;
}

GameArchive::GameArchive() {
    reInit();
}

// The constructor takes its initial values from here and the working fields have no initialisers
// of their own, so a new field needs a line here too.
void GameArchive::reInit() {
    objectDone.fill(false);
    froggsSolved = false;
    trioSolved = false;
    coconsSolved = false;
    // These start true, unlike the other flags, and world and screen start at 1, so an image of
    // zero bytes does not unpack to the reset state.
    introWorldPending.fill(true);
    caveLit = false;
    bugJoined = false;
    catJoined = false;
    musicomOwned = false;
    froggsListening = false;
    gameCompleted = false;
    replayAfterEnding = false;
    slotItems.fill(0);
    hiddenItems.fill(0);
    world = 1;
    screen = 1;
    tarantQuestion = 0;
    playerX = 0;
    playerY = 0;
    colorOn = false;
    maskOn = false;
}

void GameArchive::getStruct() {
    using imagebytes::getFlag;
    using imagebytes::getInt;
    using imagebytes::unpackFlags;
    using imagebytes::unpackInts;
    const unsigned char* in = image.data();
    // Any nonzero byte reads as true, while setStruct() writes 1, so a load followed by a save can
    // change such a byte.
    unpackFlags(in, OBJECT_DONE_AT, objectDone);
    froggsSolved = getFlag(in, FROGGS_SOLVED_AT);
    trioSolved = getFlag(in, TRIO_SOLVED_AT);
    coconsSolved = getFlag(in, COCONS_SOLVED_AT);
    unpackFlags(in, INTRO_WORLD_PENDING_AT, introWorldPending);
    caveLit = getFlag(in, CAVE_LIT_AT);
    bugJoined = getFlag(in, BUG_JOINED_AT);
    catJoined = getFlag(in, CAT_JOINED_AT);
    musicomOwned = getFlag(in, MUSICOM_OWNED_AT);
    froggsListening = getFlag(in, FROGGS_LISTENING_AT);
    gameCompleted = getFlag(in, GAME_COMPLETED_AT);
    replayAfterEnding = getFlag(in, REPLAY_AFTER_ENDING_AT);
    unpackInts(in, SLOT_ITEMS_AT, slotItems);
    unpackInts(in, HIDDEN_ITEMS_AT, hiddenItems);
    world = getInt(in, WORLD_AT);
    screen = getInt(in, SCREEN_AT);
    tarantQuestion = getInt(in, TARANT_QUESTION_AT);
    playerX = getInt(in, PLAYER_X_AT);
    playerY = getInt(in, PLAYER_Y_AT);
}

void GameArchive::setStruct() {
    using imagebytes::packFlags;
    using imagebytes::packInts;
    using imagebytes::putFlag;
    using imagebytes::putInt;
    unsigned char* out = image.data();
    packFlags(out, OBJECT_DONE_AT, objectDone);
    putFlag(out, FROGGS_SOLVED_AT, froggsSolved);
    putFlag(out, TRIO_SOLVED_AT, trioSolved);
    putFlag(out, COCONS_SOLVED_AT, coconsSolved);
    packFlags(out, INTRO_WORLD_PENDING_AT, introWorldPending);
    putFlag(out, CAVE_LIT_AT, caveLit);
    putFlag(out, BUG_JOINED_AT, bugJoined);
    putFlag(out, CAT_JOINED_AT, catJoined);
    putFlag(out, MUSICOM_OWNED_AT, musicomOwned);
    putFlag(out, FROGGS_LISTENING_AT, froggsListening);
    putFlag(out, GAME_COMPLETED_AT, gameCompleted);
    putFlag(out, REPLAY_AFTER_ENDING_AT, replayAfterEnding);
    packInts(out, SLOT_ITEMS_AT, slotItems);
    packInts(out, HIDDEN_ITEMS_AT, hiddenItems);
    putInt(out, WORLD_AT, world);
    putInt(out, SCREEN_AT, screen);
    putInt(out, TARANT_QUESTION_AT, tarantQuestion);
    putInt(out, PLAYER_X_AT, playerX);
    putInt(out, PLAYER_Y_AT, playerY);
    putFlag(out, COLOR_ON_AT, colorOn);
    putFlag(out, MASK_ON_AT, maskOn);
}
