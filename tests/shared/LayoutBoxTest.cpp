#include "shared/LayoutBox.h"

#include <gtest/gtest.h>

namespace {

using placement::LayoutBox;

}  // namespace

// A panel centred on the design area has the edges 160 ∓ w/2 and 120 ∓ h/2 exactly, whatever its
// size (a size of thirds of a point too), so that pieces placed from its edges and taps tested
// against them agree to the last bit; a box centred in it or drawn scaled keeps that centre.
TEST(LayoutBox, CentredBoxesShareTheirCentreExactly) {
    for (const platform::Size size : {platform::Size{240.f, 100.f}, {81.f / 3.f, 161.f / 3.f}, {0.f, 0.f}}) {
        const LayoutBox panel = LayoutBox::centredInDesign(size);
        EXPECT_EQ(panel.left(), 160.f - size.width / 2.f);
        EXPECT_EQ(panel.right(), 160.f + size.width / 2.f);
        EXPECT_EQ(panel.top(), 120.f - size.height / 2.f);
        EXPECT_EQ(panel.bottom(), 120.f + size.height / 2.f);
        EXPECT_EQ(panel.topLeft().x, panel.left());
        EXPECT_EQ(panel.topLeft().y, panel.top());

        const LayoutBox half = panel.scaled(0.5f);
        EXPECT_EQ(half.left(), 160.f - size.width / 4.f);
        EXPECT_EQ(half.bottom(), 120.f + size.height / 4.f);
        const LayoutBox inner = panel.centred({10.f, 4.f});
        EXPECT_EQ(inner.left(), 155.f);
        EXPECT_EQ(inner.top(), 118.f);
    }
    const LayoutBox area = LayoutBox::centredInDesign(placement::DESIGN_SIZE);
    EXPECT_EQ(area.left(), 0.f);
    EXPECT_EQ(area.top(), 0.f);
    EXPECT_EQ(area.right(), 320.f);
    EXPECT_EQ(area.bottom(), 240.f);
}

// Columns split the box evenly from edge to edge; a grid's cells start at the inset and step by the
// pitch; a point on an edge is outside.
TEST(LayoutBox, ColumnsGridCellsAndTheHitTest) {
    const LayoutBox box = LayoutBox::centredOn({100.f, 50.f}, {80.f, 40.f});  // 60..140 x 30..70
    EXPECT_EQ(box.columnLine(0, 4), 60.f);
    EXPECT_EQ(box.columnLine(1, 4), 80.f);
    EXPECT_EQ(box.columnLine(3, 4), 120.f);
    EXPECT_EQ(box.columnLine(4, 4), 140.f);

    const platform::Vec2 first = box.gridCell(0, 0, {25.f, 12.f}, {3.f, 2.f});
    EXPECT_EQ(first.x, 63.f);
    EXPECT_EQ(first.y, 32.f);
    const platform::Vec2 cell = box.gridCell(2, 1, {25.f, 12.f}, {3.f, 2.f});
    EXPECT_EQ(cell.x, 113.f);
    EXPECT_EQ(cell.y, 44.f);

    struct Case {
        platform::Vec2 p;
        bool inside;
    };
    for (const Case& c : {Case{{100.f, 50.f}, true}, Case{{60.5f, 69.5f}, true}, Case{{60.f, 50.f}, false},
                          Case{{140.f, 50.f}, false}, Case{{100.f, 30.f}, false}, Case{{100.f, 70.f}, false},
                          Case{{150.f, 50.f}, false}})
        EXPECT_EQ(box.holds(c.p), c.inside) << c.p.x << "," << c.p.y;
}
