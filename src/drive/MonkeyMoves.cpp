#include "drive/MonkeyMoves.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "actors/Cocons.h"
#include "actors/Froggs.h"
#include "app/MainScene.h"
#include "drive/FrameMapping.h"
#include "drive/PlayLayer.h"
#include "menu/GameMenu.h"
#include "musicom/GhostQuest.h"
#include "musicom/Tarant.h"
#include "objects/AnimationsDatabase.h"
#include "platform/Node.h"
#include "platform/Sprite.h"
#include "world/Game.h"

using platform::Vec2;

namespace {

using Lines = std::vector<std::string>;

std::string point(const char* command, Vec2 p) {
    char text[96];
    std::snprintf(text, sizeof text, "%s %.0f %.0f", command, static_cast<double>(p.x),
                  static_cast<double>(p.y));
    return text;
}

std::string numbered(const char* command, int n) {
    return std::string(command) + " " + std::to_string(n);
}

// The centres, in design points, of the sprites drawn under `node` (visible, not transparent, of
// some size).
void drawnCentres(const platform::Node* node, std::vector<Vec2>& out) {
    if (!node->isVisible()) return;
    if (const auto* sprite = dynamic_cast<const platform::Sprite*>(node)) {
        const platform::Size size = sprite->getContentSize();
        if (sprite->getOpacity() > 0 && size.width > 0 && size.height > 0) {
            const platform::Affine t = sprite->nodeToWorldTransform();
            const Vec2 c = t.apply({size.width / 2, size.height / 2});
            const Vec2 d = FrameMapping::windowToDesign(c.x, c.y);
            if (std::isfinite(d.x) && std::isfinite(d.y) && d.x > -20 && d.x < 340 && d.y > -20 && d.y < 260)
                out.push_back(d);
        }
    }
    for (const platform::Node* child : node->getChildren()) drawnCentres(child, out);
}

// A tap on something drawn on the screen, or at random when nothing is.
std::string tapDrawn(MonkeyRandom& r) {
    std::vector<Vec2> centres;
    if (const platform::Node* scene = MainScene::currentScene) drawnCentres(scene, centres);
    if (centres.empty() || r.chance(150))
        return point("tap", {r.coordinate(-10, 330), r.coordinate(-10, 250)});
    Vec2 p = centres[static_cast<std::size_t>(r.below(static_cast<int>(centres.size())))];
    p.x += r.coordinate(-4, 4);
    p.y += r.coordinate(-4, 4);
    return point("tap", p);
}

std::string strayTap(MonkeyRandom& r) {
    // Now and then far outside the design area, or on its very edges.
    if (r.chance(50)) return point("tap", {r.coordinate(-400, 720), r.coordinate(-400, 640)});
    if (r.chance(80)) return point("tap", {r.chance(500) ? 0.f : 320.f, r.coordinate(0, 240)});
    return point("tap", {r.coordinate(0, 320), r.coordinate(0, 240)});
}

std::string drag(MonkeyRandom& r) {
    char text[128];
    std::snprintf(text, sizeof text, "drag %d %d %d %d %d", r.between(-10, 330), r.between(-10, 250),
                  r.between(-10, 330), r.between(-10, 250), r.between(1, 40));
    return text;
}

std::string wait(MonkeyRandom& r, int most) {
    return numbered("wait", r.between(1, most));
}

// Lines that come back from the background: pause, a few frames asked for (none run), resume.
Lines pauseAndResume(MonkeyRandom& r) {
    Lines lines{"pause"};
    if (r.chance(500)) lines.push_back(wait(r, 5));
    if (r.chance(300)) lines.push_back("context-lost");
    lines.push_back("resume");
    return lines;
}

// A second finger down and up around a tap or a drag of the first, or a touch left without its end.
Lines twoFingers(MonkeyRandom& r) {
    const auto at = [&r](const char* command) {
        return point(command, {r.coordinate(-10, 330), r.coordinate(-10, 250)});
    };
    std::string second = at("finger2 down");
    const int roll = r.below(4);
    if (roll == 0) return {second, tapDrawn(r), at("finger2 up")};
    if (roll == 1)
        return {at("down"), second, wait(r, 20), at("finger2 move"), at("up"), wait(r, 10), at("finger2 up")};
    if (roll == 2) return {second, drag(r), r.chance(500) ? "finger2 cancel" : at("finger2 up")};
    // A touch that never ends, then another one.
    return {at("down"), wait(r, 30), at("move"), r.chance(300) ? "cancel" : tapDrawn(r)};
}

// The surface comes back at another size: a turned phone, a window resized.
std::string surface(MonkeyRandom& r) {
    static const char* sizes[] = {"960 720", "1280 720", "720 1280", "1280 1024", "480 800",
                                  "800 480", "320 240",  "2000 240", "319 240",   "1 1"};
    return std::string("surface ") + sizes[r.below(10)];
}

// The moves every screen shares; `leave` allows the back key.
Lines anyScreen(MonkeyRandom& r, bool leave) {
    if (r.chance(40)) return twoFingers(r);
    if (r.chance(8)) return {surface(r), wait(r, 30)};
    const int roll = r.below(100);
    if (roll < 30) return {wait(r, 60)};
    if (roll < 60) return {tapDrawn(r)};
    if (roll < 75) return {strayTap(r)};
    if (roll < 82) return {drag(r)};
    if (roll < 87 && leave) return {"back"};
    if (roll < 92) return pauseAndResume(r);
    if (roll < 94) return {"context-lost"};
    return {wait(r, 200)};
}

Lines menuMoves(MonkeyRandom& r, bool patient) {
    const auto* menu = dynamic_cast<const GameMenu*>(MainScene::currentLayer);
    const int roll = r.below(100);
    if (!patient && roll < 12) return {numbered("play", r.below(3))};
    if (menu && roll < 55) {
        // The buttons where they answer, pictures or not; the panels' pictures through tapDrawn.
        const platform::Size b = GameMenu::BUTTON_PLACEHOLDER_SIZE;
        const Vec2 at[] = {menu->newGamePos, menu->loadPos, menu->galleryPos, menu->okPos, menu->returnPos};
        const Vec2 p = at[r.below(5)];
        if (r.chance(500)) return {point("tap", {p.x + b.width / 2, p.y + b.height / 2}), wait(r, 30)};
        return {tapDrawn(r), wait(r, 30)};
    }
    return anyScreen(r, !patient && r.chance(300));
}

// The objects of the screen shown, by id.
std::vector<int> screenObjects(const Game& g) {
    std::vector<int> ids;
    for (int id = 0; id < AnimationsDatabase::kObjectCount; ++id)
        if (g.objectOnScreen(id)) ids.push_back(id);
    return ids;
}

// A word the staff can say, without its spaces' gaps (the say command takes one word).
bool sayable(const char* word) {
    for (const char* c = word; *c; ++c)
        if (*c < 'a' || *c > 'z') return false;
    return *word != 0;
}

Lines say(const Game& g, MonkeyRandom& r, const std::string& word) {
    Lines lines;
    if (!g.musicom->owned) {
        if (!r.chance(400)) return {wait(r, 20)};
        lines.push_back("give musicom");
    }
    lines.push_back("say " + word);
    // Often the staff is put away after the word, so that the hero can walk to the listener.
    if (r.chance(600)) lines.push_back("staff close");
    lines.push_back(wait(r, 90));
    return lines;
}

// The object's key as the player would bring it: the item picked, the companions chosen, the word.
Lines useOn(const Game& g, MonkeyRandom& r, int id) {
    const Animation& idle = AnimationsDatabase::record(id, InteractiveObject::OBJECT_IDLE);
    const int key = idle.keyItem;
    Lines lines;
    if (key == ITEM_WORD) return sayable(idle.word) ? say(g, r, idle.word) : Lines{numbered("touch", id)};
    if (Invotory::isShown(key)) {
        if (!g.invotory->holds(key)) {
            if (!r.chance(500) || g.invotory->searchItem(ITEM_NONE) < 0)
                return {numbered("touch", id), wait(r, 60)};
            lines.push_back(numbered("give", key));
        }
        lines.push_back(numbered("pick", key));
    } else if (key == ITEM_FLY || key == ITEM_CAT_AND_FLY) {
        if (g.fly->joined && !g.fly->selected) lines.push_back("fly");
        if (key == ITEM_CAT_AND_FLY && g.cat->joined && !g.cat->selected && r.chance(700))
            lines.push_back("cat");
    } else if (key == ITEM_CAT) {
        if (g.cat->joined && !g.cat->selected) lines.push_back("cat");
    } else if (key > ITEM_EGG && !g.invotory->holds(key) && r.chance(300)) {
        lines.push_back(numbered("give", key));
    }
    lines.push_back(numbered("touch", id));
    lines.push_back(wait(r, 120));
    return lines;
}

// The moves of the creatures that listen to their own taps or to a word, on their screen; false
// when they have none to make now.
bool frogMoves(const Game& g, MonkeyRandom& r, Lines& lines) {
    if (!g.froggs || g.froggs->rewarded || !r.chance(500)) return false;
    if (!g.zoomIn) {
        lines = {"tap 160 140", "wait 70"};
        return true;
    }
    // h e l l o, or a frog at random.
    const int order[] = {0, 1, 2, 3, 4};
    for (int frog : order) {
        lines.push_back(numbered("frog", r.chance(850) ? frog : r.below(Froggs::FROG_COUNT)));
        lines.push_back(wait(r, 45));
    }
    return true;
}

bool cocoonMoves(const Game& g, MonkeyRandom& r, Lines& lines) {
    if (!g.cocons || g.cocons->rewarded || !r.chance(500)) return false;
    for (const char* c = Cocons::WORD; *c; ++c) {
        int cocoon = 0;
        for (int i = 0; i < Cocons::COCOON_COUNT; ++i)
            if (Cocons::LETTERS[i] == *c) cocoon = i;
        lines.push_back(numbered("cocoon", r.chance(900) ? cocoon : r.below(Cocons::COCOON_COUNT)));
        lines.push_back(wait(r, 30));
    }
    return true;
}

bool tarantMoves(const Game& g, MonkeyRandom& r, Lines& lines) {
    if (!g.tarant || !r.chance(500)) return false;
    if (r.chance(150)) {
        lines = {point("tap", {r.coordinate(0, 320), r.coordinate(100, 240)}), wait(r, 200)};
        return true;
    }
    const int q = g.tarant->question;
    if (q < 0 || q >= Tarant::kQuestionCount) return false;
    lines = say(g, r, Tarant::ANSWERS[q]);
    return true;
}

bool ghostQuestMoves(const Game& g, MonkeyRandom& r, Lines& lines) {
    if (!g.ghostQuest || g.ghostQuest->done || !r.chance(400)) return false;
    lines = say(g, r, GhostQuest::HEARD_WORD);
    return true;
}

// By the name of the creature's row in the play layer's table, which gives its screen.
struct CreatureMoves {
    const char* creature;
    bool (*moves)(const Game&, MonkeyRandom&, Lines&);
};

constexpr CreatureMoves kCreatureMoves[] = {
    {"frogs", frogMoves},
    {"cocoons", cocoonMoves},
    {"tarantula", tarantMoves},
    {"ghost quest", ghostQuestMoves},
};

bool creatureOnScreen(std::string_view creature, int screen) {
    for (const Game::ScreenCreature& row : Game::screenCreatures())
        if (creature == row.name) return row.on(screen);
    return false;
}

bool creatureMoves(const Game& g, MonkeyRandom& r, Lines& lines) {
    for (const CreatureMoves& row : kCreatureMoves)
        if (creatureOnScreen(row.creature, g.screen) && row.moves(g, r, lines)) return true;
    return false;
}

// The HUD: its pause button and option bar, the quit box, the arrows, pictures or not.
Lines hudMoves(const Game& g, MonkeyRandom& r, bool patient) {
    const Interface& hud = *g.interface;
    if (hud.quitPopupShown) {
        // Return far more often than OK, so that play goes on.
        if (!patient && r.chance(250)) return {"tap 130 130", wait(r, 200)};
        return {"tap 190 130", wait(r, 20)};
    }
    std::vector<Vec2> centres;
    if (g.hudLayer) drawnCentres(g.hudLayer, centres);
    if (!centres.empty() && r.chance(700))
        return {point("tap", centres[static_cast<std::size_t>(r.below(static_cast<int>(centres.size())))]),
                wait(r, 20)};
    // Where the pause button, the bar's three buttons and the bar's drag answer, pictures or not.
    const Vec2 at[] = {{5, 235}, {15, 225}, {45, 225}, {290, 225}};
    if (r.chance(200))
        return {r.chance(500) ? "drag 100 230 100 120 8" : "drag 100 120 100 230 8", wait(r, 20)};
    if (r.chance(700)) return {point("tap", at[r.below(4)]), wait(r, 20)};
    return {point("tap", {r.coordinate(0, 320), r.coordinate(200, 240)}), wait(r, 20)};
}

Lines playMoves(const Game& g, MonkeyRandom& r, bool patient, int stay) {
    Lines lines;
    // A long stay on one screen: elsewhere, now and then the closing sequence.
    if (!patient && stay > 30 && r.chance(10 * (stay - 30))) {
        if (r.chance(40)) return {"endings", wait(r, 100)};
        return {numbered("warp", r.between(1, 72)), wait(r, 120)};
    }
    // On the listening pond, a tap in the water while the hero walks out: the zoom starts as he
    // leaves, and must stay behind.
    // The pond listens once the queen frog has been heard on her screen.
    if (!patient && g.screen == Froggs::SCREEN && g.froggs && !g.froggs->rewarded && !g.zoomIn &&
        r.chance(150)) {
        if (!g.froggs->heardQueen)
            return {numbered("warp", Game::QUEEN_SCREEN), wait(r, 120), "warp 3", "wait 120"};
        return {r.chance(500) ? "go left" : "go right", wait(r, 45), "tap 160 140", wait(r, 200)};
    }
    if (creatureMoves(g, r, lines)) return lines;
    const std::vector<int> ids = screenObjects(g);
    const int roll = r.below(1000);
    if (roll < 150 && !ids.empty())
        return {numbered("touch", ids[r.below(static_cast<int>(ids.size()))]), wait(r, 90)};
    if (roll < 290 && !ids.empty()) return useOn(g, r, ids[r.below(static_cast<int>(ids.size()))]);
    if (roll < 390 && !patient) {
        static const char* directions[] = {"left", "right", "up", "down"};
        Lines walk{std::string("go ") + directions[r.below(4)]};
        // The same exit twice: the hero runs.
        if (r.chance(300)) walk.push_back(walk.front());
        walk.push_back(wait(r, 200));
        return walk;
    }
    if (roll < 430)
        return {"tap " + std::to_string(static_cast<int>(g.player->position.x + g.player->frameWidth / 2)) +
                    " " + std::to_string(static_cast<int>(g.player->position.y + g.player->frameHeight / 2)),
                wait(r, 40)};
    if (roll < 480) {
        // An item of the ring picked, then perhaps used anywhere.
        int held = 0;
        for (const auto& slot : g.invotory->slots)
            if (slot.item != ITEM_NONE && r.chance(500)) held = slot.item;
        if (held == 0) return {wait(r, 10)};
        Lines pick{numbered("pick", held)};
        if (r.chance(500)) pick.push_back(strayTap(r));
        return pick;
    }
    if (roll < 520) return {r.chance(500) ? "fly" : "cat", wait(r, 30)};
    if (roll < 570) {
        const std::vector<std::string>& all = MonkeyMoves::words();
        std::string word = all[static_cast<std::size_t>(r.below(static_cast<int>(all.size())))];
        if (r.chance(300)) {
            word.clear();
            for (int n = r.between(1, 8); n > 0; --n) word += static_cast<char>('a' + r.below(26));
        }
        return say(g, r, word);
    }
    if (roll < 600) return {r.chance(500) ? "staff open" : "staff close", wait(r, 20)};
    if (roll < 640) return hudMoves(g, r, patient);
    if (roll < 660) return {"catch", wait(r, 30)};
    if (!patient && roll < 680) return {numbered("warp", r.between(1, 72)), wait(r, 120)};
    if (!patient && roll < 690) {
        static const int possessions[] = {22, 23, 24, 25, 30, 31, 35};
        const int item =
            r.chance(700) ? r.between(Invotory::kFirstShown, Invotory::kLastShown) : possessions[r.below(7)];
        return {numbered("give", item)};
    }
    if (!patient && roll < 697) return {"back", wait(r, 30)};
    return anyScreen(r, false);
}

}  // namespace

const std::vector<std::string>& MonkeyMoves::words() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> list;
        for (const Animation& record : AnimationsDatabase::animationsDatabase)
            if (sayable(record.word)) list.push_back(record.word);
        for (const char* answer : Tarant::ANSWERS) list.push_back(answer);
        list.push_back(Froggs::WORD);
        list.push_back(Cocons::WORD);
        list.push_back(GhostQuest::HEARD_WORD);
        return list;
    }();
    return all;
}

std::vector<std::string> MonkeyMoves::next(MonkeyRandom& r, bool patient) {
    const MainScene* machine = MainScene::mainScene;
    if (!machine || machine->changingScreen) return anyScreen(r, false);
    if (const Game* g = steadyPlayLayer()) {
        movesOnScreen_ = g->screen == screen_ ? movesOnScreen_ + 1 : 0;
        screen_ = g->screen;
        return playMoves(*g, r, patient, movesOnScreen_);
    }
    switch (machine->activeScreen) {
        case SCREEN_MENU:
            return menuMoves(r, patient);
        case SCREEN_GAME:
            return {wait(r, 10)};
        default:
            return anyScreen(r, !patient && r.chance(150));
    }
}
