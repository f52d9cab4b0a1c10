/*
 * Judges the running game after each frame and returns a text for the first thing found wrong, or
 * an empty one. afterFrame first raises the peak counts, then runs the checks in a fixed order.
 * Control, walk and screen machine each count consecutive frames in a suspect state, start again
 * from 0 once it ends, and report when the count passes a bound from SequenceBounds. Memory works
 * by visits instead: frames at one resting place are gathered, and endVisit compares their
 * smallest counts with that place's baseline. A visit is judged when the place changes, so finish
 * has to be called for the last one.
 */
#include "drive/MonkeyWatch.h"

#include <algorithm>
#include <sstream>

#include "app/MainScene.h"
#include "drive/PlayLayer.h"
#include "menu/GameMenu.h"
#include "objects/AnimationsDatabase.h"
#include "platform/Director.h"
#include "platform/NotificationCenter.h"
#include "platform/Ref.h"
#include "platform/Texture.h"
#include "platform/TextureCache.h"
#include "platform/null/NullBackend.h"
#include "world/Game.h"

namespace {

// The player can act now: control on, no fade of a change or an outcome, the screen not being left.
bool hasControl(const Game& g) {
    return g.inputEnabled && !g.exitFadeRunning() && !MainScene::quitScreen;
}

// What keeps control away, for the report of a soft-lock.
std::string underWay(const Game& g) {
    // The hero's fields are read without a test, so the game passed in must have its hero made, as
    // the one from steadyPlayLayer has.
    std::ostringstream out;
    out << "screen " << g.screen << ", inputEnabled " << g.inputEnabled << ", fade "
        << (g.exitFadeRunning() ? "running" : "idle") << ", quitScreen " << MainScene::quitScreen << ", hero "
        << (g.player->moving ? "walking" : "standing") << " at (" << g.player->position.x << ", "
        << g.player->position.y << ")";
    // A negative number means that no cutscene runs, so scene 0 is reported like the others.
    if (g.runningCutscene() >= 0) out << ", cutscene " << g.runningCutscene() << " running";
    for (const auto& object : g.objects)
        if (g.objectOnScreen(object->id) && (object->state == InteractiveObject::OBJECT_FAILURE ||
                                             object->state == InteractiveObject::OBJECT_SUCCESS))
            out << ", object " << object->id << " in state " << object->state;
    for (const auto& object : g.objects)
        if (g.objectOnScreen(object->id) && object->useRequested)
            out << ", object " << object->id << " requested";
    if (g.musicom->playingWord) out << ", teaching \"" << g.musicom->wordToPlay << "\"";
    if (g.guiWord->busy) out << ", word display busy with \"" << g.guiWord->word << "\"";
    if (g.tarant) out << ", tarantula phase " << g.tarant->phase;
    return out.str();
}

// Stricter than hasControl: the player may act while a panel, a flying letter or an object's
// outcome is still up, but such passing things would raise a memory sample and make two visits
// incomparable.
bool resting(const Game& g) {
    if (!hasControl(g) || g.player->moving || g.runningCutscene() >= 0) return false;
    // shown turns false before the slide is necessarily over, so the frames of the slide are
    // tested as well.
    if (g.musicom->shown || g.musicom->slideFrames < Musicom::kSlideFrames || g.musicom->playingWord)
        return false;
    for (const auto& letter : g.musicom->flyingLetters)
        if (letter.active) return false;
    // The timer must have gone past kOpenFrames; a value equal to it still counts as moving.
    if (g.invotory->open || g.invotory->openTimer <= Invotory::kOpenFrames) return false;
    if (g.guiWord->busy || g.interface->quitPopupShown || g.interface->menuShown) return false;
    if (g.artworkUnlockPopup->shown || g.lucioleUnlockPopup->shown) return false;
    for (const auto& object : g.objects)
        if (g.objectOnScreen(object->id) && (object->state == InteractiveObject::OBJECT_FAILURE ||
                                             object->state == InteractiveObject::OBJECT_SUCCESS))
            return false;
    return true;
}

}  // namespace

// The first three counts need no director. Without one the others keep their 0, and existing() is
// used so that counting can be done before a director is there.
EngineCounts EngineCounts::now() {
    EngineCounts c;
    c.refs = platform::Ref::aliveCount();
    c.decodedBytes = platform::Texture::decodedBytesOfAll();
    c.observers = platform::NotificationCenter::getInstance().observerCount();
    platform::Director* director = platform::Director::existing();
    if (!director) return c;
    c.textures = director->getTextureCache().size();
    c.scheduled = director->getScheduler().size();
    c.touchHandlers = director->getTouchDispatcher().handlerCount();
    // Only the null backend's device keeps a log to count. With another device, or none, the cast
    // gives null and audioLog stays 0.
    if (const auto* audio = dynamic_cast<const platform::null::NullAudioDevice*>(director->audioDevice()))
        c.audioLog = audio->log().size();
    return c;
}

// Each field is raised by itself, so the peaks may come from different frames and need not
// describe one moment of the run.
void EngineCounts::raiseTo(const EngineCounts& o) {
    refs = std::max(refs, o.refs);
    textures = std::max(textures, o.textures);
    decodedBytes = std::max(decodedBytes, o.decodedBytes);
    scheduled = std::max(scheduled, o.scheduled);
    touchHandlers = std::max(touchHandlers, o.touchHandlers);
    observers = std::max(observers, o.observers);
    audioLog = std::max(audioLog, o.audioLog);
}

std::string EngineCounts::describe() const {
    std::ostringstream out;
    out << "objects " << refs << ", textures " << textures << ", decoded bytes " << decodedBytes
        << ", scheduled nodes " << scheduled << ", touch handlers " << touchHandlers << ", observers "
        << observers << ", audio log " << audioLog;
    return out.str();
}

// Takes the largest frame count in the animation table and doubles it: with a longest animation of
// 30 frames the slack is 60. An empty table gives 0.
std::size_t MonkeyWatch::playSlack() {
    int most = 0;
    for (const Animation& record : AnimationsDatabase::animationsDatabase)
        most = std::max(most, record.frameCount);
    return 2 * static_cast<std::size_t>(most);
}

// Static, so it cannot use bounds_ and derives the bounds from the tables again at each call.
long MonkeyWatch::machineBound() {
    return SequenceBounds::fromTables().machineChange;
}

MonkeyWatch::MonkeyWatch() : bounds_(SequenceBounds::fromTables()) {}

// The visit under way is dropped without being judged. Baselines, samples, peaks and the longest
// runs are kept, so a place seen after this start is still compared with its first visit in an
// earlier one.
void MonkeyWatch::gameStarted() {
    walking_ = 0;
    controlOff_ = 0;
    changing_ = 0;
    visit_ = {};
}

void MonkeyWatch::gameStopped() {
    walking_ = 0;
    controlOff_ = 0;
    changing_ = 0;
    visit_ = {};
}

// The visit is cleared after it is judged, so a second call finds nothing and returns an empty
// text.
std::string MonkeyWatch::finish() {
    std::string fault = endVisit();
    visit_ = {};
    return fault;
}

// Turns true halfway to a fault, which leaves the other half for the game to recover undisturbed.
// With a longest sequence of 1000 frames, patience starts at frame 501 of lost control and
// checkControl reports at frame 1001.
bool MonkeyWatch::patient() const {
    return controlOff_ > bounds_.longest() / 2 || changing_ > machineBound() / 2;
}

// The peaks are raised before the checks, so they include the frame of a fault. A fault ends the
// call at once: the checks after it do not run, and their counters do not advance in that frame.
std::string MonkeyWatch::afterFrame(long frame) {
    peaks_.raiseTo(EngineCounts::now());
    if (std::string fault = checkControl(); !fault.empty()) return fault;
    if (std::string fault = checkWalk(); !fault.empty()) return fault;
    if (std::string fault = checkMachine(); !fault.empty()) return fault;
    if (std::string fault = checkZoom(); !fault.empty()) return fault;
    return checkMemory(frame);
}

std::string MonkeyWatch::checkZoom() {
    const Game* g = steadyPlayLayer();
    // The zoom counts as gone only when zoomIn is off and zoomAmount is exactly 0, so even a small
    // remainder outside Froggs::SCREEN is reported.
    if (!g || g->screen == Froggs::SCREEN || (!g->zoomIn && g->zoomAmount == 0.f)) return {};
    std::ostringstream out;
    out << "the pond's zoom is carried to screen " << g->screen << ": zoomIn " << g->zoomIn << ", zoomAmount "
        << g->zoomAmount << ", the play layer's scale " << g->getScaleX() << " x " << g->getScaleY()
        << " (its own " << g->baseScale.x << " x " << g->baseScale.y << "), " << underWay(*g);
    return out.str();
}

std::string MonkeyWatch::checkWalk() {
    const Game* g = steadyPlayLayer();
    // A fade also restarts the count, so only frames of walking without an exit fade between them
    // add up.
    if (!g || !g->player->moving || g->exitFadeRunning()) {
        walking_ = 0;
        return {};
    }
    // A walk of exactly bounds_.walk frames still passes and the next frame is the first fault.
    // The counter goes on, so the fault comes back each frame while the walk lasts.
    if (++walking_ <= bounds_.walk) return {};
    std::ostringstream out;
    out << "soft-lock: the hero has walked for " << walking_ << " frames, longer than the " << bounds_.walk
        << " of the longest walk: towards (" << g->player->target.x << ", " << g->player->target.y << ")"
        << (g->player->viaWaypoint ? " through a waypoint" : "") << ", " << underWay(*g);
    return out.str();
}

std::string MonkeyWatch::checkControl() {
    const Game* g = steadyPlayLayer();
    // Only the current run is reset here; longestOff_ keeps the record for the whole life of the
    // watch.
    if (!g || hasControl(*g)) {
        controlOff_ = 0;
        return {};
    }
    // The screen is stored together with the record, so longestControlOffScreen names the screen
    // on which the longest run reached its last frame.
    if (++controlOff_ > longestOff_) {
        longestOff_ = controlOff_;
        longestOffScreen_ = g->screen;
    }
    if (controlOff_ <= bounds_.longest()) return {};
    return "soft-lock: control off in play for " + std::to_string(controlOff_) + " frames, longer than the " +
           std::to_string(bounds_.longest()) + " of the longest sequence: " + underWay(*g);
}

namespace {

// Whether the screen machine owes a change: one under way, a screen that leaves on request has
// asked to, or a timed screen (a splash, the title) is past its time.
bool changeOwed(const MainScene& machine) {
    // Timed screens are judged by their own frame count, because they leave without a request; on
    // the others only quitScreen shows that a change is wanted.
    if (machine.changingScreen) return true;
    switch (machine.activeScreen) {
        case SCREEN_MAKER_SPLASH:
        case SCREEN_PARTNER_SPLASH:
        case SCREEN_TITLE:
            return machine.screenFrames > MainScene::TIMED_SCREEN_FRAMES;
        default:
            return MainScene::quitScreen;
    }
}

}  // namespace

std::string MonkeyWatch::checkMachine() {
    const MainScene* machine = MainScene::mainScene;
    if (!machine || !changeOwed(*machine)) {
        changing_ = 0;
        return {};
    }
    // The counter is advanced inside the call, so this line must run exactly once a frame while a
    // change is owed.
    longestChange_ = std::max(longestChange_, ++changing_);
    if (changing_ <= machineBound()) return {};
    std::ostringstream out;
    out << "the screen machine is stuck: " << changing_ << " frames (at most " << machineBound()
        << ") on screen " << machine->activeScreen << " (" << machine->screenFrames
        << " frames there), towards " << machine->requestedScreen << ", changing " << machine->changingScreen
        << ", quitScreen " << MainScene::quitScreen;
    return out.str();
}

// The text is the key of the baselines, so each play screen has its own and the menu has one. An
// empty text means that no sample may be taken.
std::string MonkeyWatch::restingPlace() {
    const MainScene* machine = MainScene::mainScene;
    if (!machine || machine->changingScreen || MainScene::quitScreen) return {};
    // With a steady play layer the answer is final: a game that is not resting gives an empty text
    // and the menu is not tried.
    if (const Game* g = steadyPlayLayer())
        return resting(*g) ? "play " + std::to_string(g->screen) : std::string();
    const auto* menu = dynamic_cast<const GameMenu*>(MainScene::currentLayer);
    if (menu && machine->activeScreen == SCREEN_MENU && !menu->launching && !menu->loadOpen &&
        !menu->galleryOpen && !menu->erasePopupShown && !menu->confirmPopupShown && !menu->artworkShown)
        return "menu";
    return {};
}

std::string MonkeyWatch::checkMemory(long frame) {
    if (frame < kWarmUpFrames) return {};
    const std::string place = restingPlace();
    std::string fault;
    // Leaving rest also changes the place. If the game goes from "play 12" to a cutscene and back,
    // the text runs "play 12", "", "play 12", which makes two visits, and the second is compared
    // with the baseline set by the first.
    if (place != visit_.place) {
        fault = endVisit();
        visit_ = {place, 0, 0, 0};
    }
    // The fault of the visit just ended must still be returned, even though there is nothing to
    // sample now.
    if (place.empty()) return fault;
    const EngineCounts counts = EngineCounts::now();
    ++samples_;
    // The smallest count is kept because short-lived objects only push it up, while what is never
    // let go raises the minimum too. The first frame has to set it, since no count could fall
    // below the initial 0.
    if (visit_.frames == 0 || counts.refs < visit_.smallestRefs) visit_.smallestRefs = counts.refs;
    if (visit_.frames == 0 || counts.textures < visit_.smallestTextures)
        visit_.smallestTextures = counts.textures;
    ++visit_.frames;
    return fault;
}

// The first visit only stores its minimum. That baseline is not moved by later visits, so slow
// growth adds up against it instead of passing in small steps.
std::string MonkeyWatch::endVisit() {
    if (visit_.place.empty() || visit_.frames == 0) return {};
    auto found = baselines_.find(visit_.place);
    if (found == baselines_.end()) {
        baselines_[visit_.place] = {visit_.smallestRefs, visit_.smallestTextures};
        return {};
    }
    const std::size_t slack = visit_.place == "menu" ? kMenuSlack : playSlack();
    const Baseline& base = found->second;
    // Reaching the limit is allowed: with a menu baseline of 200 objects and a slack of 16, 216
    // passes and 217 is reported. Either count above its limit is enough.
    if (visit_.smallestRefs <= base.refs + slack && visit_.smallestTextures <= base.textures + slack)
        return {};
    std::ostringstream out;
    out << "memory grows: resting at " << visit_.place << " holds " << visit_.smallestRefs << " objects and "
        << visit_.smallestTextures << " textures, where its first visit after the warm-up held " << base.refs
        << " and " << base.textures << " (slack " << slack << ")";
    return out.str();
}
