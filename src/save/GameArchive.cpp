/*
 * Holds the shared game record and converts it between working fields and byte image through the
 * rows of kGameFields: `image` is filled before getStruct, and setStruct runs before `image` is
 * read.
 */
#include "save/GameArchive.h"

#include <cstddef>

#include "save/SaveLayout.h"

GameArchive* GameArchive::gameArchive = nullptr;

GameArchive* GameArchive::sharedInstance() {
    if (!gameArchive) gameArchive = new GameArchive();
    return gameArchive;
}

// Creates the record if there is none yet. Pointers already taken from sharedInstance stay valid,
// and the image keeps its bytes until the next setStruct.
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

void GameArchive::reInit() {
    objectDone.fill(false);
    froggsSolved = false;
    trioSolved = false;
    coconsSolved = false;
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
    savelayout::unpack(*this, kGameFields);
}

void GameArchive::setStruct() {
    savelayout::pack(*this, kGameFields);
}
