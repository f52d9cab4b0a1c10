#pragma once

class Game;

// The play layer while the play screen is installed and its hero made, or null: what the state keys
// and the overlay read.
const Game* playLayer();
// The same, but null while a change of screen is under way: what the tester's commands and the
// monkey act on.
Game* steadyPlayLayer();
