#pragma once

#include <string>
#include <vector>

#include "platform/Factory.h"
#include "platform/Layer.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Types.h"

// The stack puzzle of screen 39: the star potato, the weird fruit and the bush, each dropped from
// the inventory onto the drop zone, pile up; the three together complete it.
class TrioCroco : public platform::Ref {
  public:
    static constexpr int SCREEN = 39;
    // Where a selected item may be dropped, in design points (edges included).
    static constexpr platform::Rect DROP_ZONE = {{110.f, 100.f}, {100.f, 100.f}};
    static constexpr int POTATO_Z_ORDER = 20;
    static constexpr int FRUIT_Z_ORDER = 21;
    static constexpr int BUSH_Z_ORDER = 21;
    static constexpr platform::Vec2 POTATO_SPOT = {150.f, 170.f};
    static constexpr platform::Vec2 FRUIT_SPOT = {150.f, 185.f};
    // The bush rests on the potato, else on the fruit, else on the ground.
    static constexpr platform::Vec2 BUSH_ON_POTATO = {149.f, 163.f};
    static constexpr platform::Vec2 BUSH_ON_FRUIT = {149.f, 172.f};
    static constexpr platform::Vec2 BUSH_ALONE = {149.f, 182.f};
    static constexpr const char* POTATO_PICTURE = "Images/animations/Trio/TrioPotato.png";
    static constexpr const char* BUSH_PICTURE = "Images/animations/Trio/TrioBush.png";
    static constexpr const char* FRUIT_PICTURE = "Images/animations/Trio/TrioFruit.png";

    // Whether a design point lies in the drop zone, edges included.
    static bool inDropZone(platform::Vec2 p);
    // Where the bush rests for what lies under it.
    static platform::Vec2 bushSpot(bool potatoPlaced, bool fruitPlaced);

    // Retained (the owner releases it), or null.
    static TrioCroco* create(platform::Layer* layer);
    bool initTrio(platform::Layer* layer);
    // Once per frame on screen 39: puts the placed pictures at their spots.
    void updateTrio();
    // A tap with `selectedItem` chosen in the inventory (ITEM_NONE for none). A tap in the drop zone
    // places the item if it is one of the stack's (ITEM_STAR_POTATO, ITEM_WEIRD_FRUIT, ITEM_BUSH)
    // and returns true: the caller then clears the selection. Ignored (false) once stacked. The tap
    // that places the last of the three sets `stacked`.
    bool handleTap(platform::Vec2 point, int selectedItem);
    // Adds the pictures when screen 39 is shown (none once stacked) and undoes a partial stack.
    void addTrioToLayer();
    // The pictures addTrioToLayer shows: the three, none once stacked.
    static std::vector<std::string> pictures(bool stacked);
    // Shows or hides the three pictures (hidden while a success cutscene plays on the screen).
    void setTrioVisible(bool visible);
    // The items placed so far (Item values), in the order potato, fruit, bush.
    std::vector<int> placedItems() const;

    platform::Size layoutSize;
    platform::Layer* layer = nullptr;  // not owned
    platform::Rect dropZone = DROP_ZONE;
    bool potatoPlaced = false;
    bool fruitPlaced = false;
    bool bushPlaced = false;
    bool stacked = false;  // restored from the save
    platform::RefPtr<platform::Sprite> potato;
    platform::RefPtr<platform::Sprite> bush;
    platform::RefPtr<platform::Sprite> fruit;

  private:
    friend class platform::Factory;
    TrioCroco() = default;
    void showPlaced();
};
