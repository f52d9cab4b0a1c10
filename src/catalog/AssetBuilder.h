#pragma once

#include <set>
#include <string>
#include <vector>

#include "catalog/AssetCatalog.h"

// Collects the catalogue's entries in order, each path once: a file shared by several users keeps
// its first description.
class AssetBuilder {
  public:
    using Entry = AssetCatalog::Entry;
    using Kind = AssetCatalog::Kind;
    using Layout = AssetCatalog::Layout;
    using Art = AssetCatalog::Art;

    // The entry of a new path, its kind from the extension; a path seen before yields a scratch entry
    // whose changes go nowhere.
    Entry& add(const std::string& path, Art art, float width = 0.f, float height = 0.f);
    std::vector<Entry> take() { return std::move(entries_); }

    // The kind of file the game's loaders expect, from the extension of the path they open.
    static Kind kindOf(const std::string& path);
    // The number a picture's name ends with ("Images/inventaire/i_12.png" is icon 12); 0 without one.
    static int numberInName(const std::string& path);

  private:
    std::vector<Entry> entries_;
    std::set<std::string> seen_;
    Entry scratch_;
};

// One function per module adds the files its classes open, built from the classes' own constants and
// path functions; AssetCatalog.cpp calls each once, in this order. They live in the file of the
// module's folder (AppAssets.cpp for src/app, ...).
void addScreenMachine(AssetBuilder& b);  // the black sheet and the side bands
void addLogos(AssetBuilder& b);          // the splashes and the title
void addSounds(AssetBuilder& b);         // music, effects, letter notes
void addMenu(AssetBuilder& b);           // the title menu and gallery
void addRoom(AssetBuilder& b);           // the intro room
void addPlayScreen(AssetBuilder& b);     // backgrounds, loading sign, cave light
void addHero(AssetBuilder& b);           // the hero's sheets
void addObjects(AssetBuilder& b);        // the interactive objects' state pictures
void addCutscenes(AssetBuilder& b);      // the in-game cutscenes' pictures
void addInventory(AssetBuilder& b);      // the inventory's bubble and the items' icons
void addCompanions(AssetBuilder& b);     // the cat's poses and the fly's flap
void addCrossings(AssetBuilder& b);      // the crocodile's crossing with the cat on its back

// The pictures of in-game cutscene `id` from the base path `path` (its own or one the play layer
// gives it).
void addCutscene(AssetBuilder& b, int id, const std::string& path);
void addActors(AssetBuilder& b);     // the frog pond, waterfall, cocoons, rain, stack, intro beams
void addHud(AssetBuilder& b);        // arrows, counter, option bar, quit box, ripple, hint arrows
void addPopups(AssetBuilder& b);     // the firefly and artwork announcements
void addFireflies(AssetBuilder& b);  // the collectable and the decorative fireflies
void addMusicom(AssetBuilder& b);    // the staff, its notes and letters, the hint button
void addSingers(AssetBuilder& b);    // the singing creatures' sheets and the ghosts
void addTarantula(AssetBuilder& b);  // the tarantula's animations
void addEndings(AssetBuilder& b);    // the closing sequence
