/*
 * Builds the two warehouses, the processor and the fir as composites of named, coloured parts. A
 * warehouse or the processor is laid out in building units on a 16-unit tile: walls run from 1 to
 * 15 on x and z, and the ground is at y = 0. BuildingFrame::Place moves each part to its offset,
 * colours it, names it and appends it, and Finish then scales the whole composite by TileUnit into
 * one tile. The chimneys and the tree skip the frame and scale and move their own parts directly.
 */
#include "Buildings.h"

#include "Panels.h"
#include "Primitives.h"

#include <string>

namespace Placeholders
{
namespace
{
// Buildings are laid out in sixteenths of a tile: walls from 1 to 15 on x and z.
constexpr float TileUnit = 0.0625f;
// Roof and shaft share a value but are separate constants, so changing one leaves the other alone.
constexpr Common::Rgb RoofGrey{75, 75, 75};
constexpr Common::Rgb ShaftGrey{75, 75, 75};
constexpr Common::Rgb CapBlack{15, 15, 15};
constexpr Common::Rgb TrunkBrown{105, 71, 42};
constexpr Common::Rgb TierGreen{22, 71, 40};

// Produces part names such as "front_panel_2". Warehouse bays count from 0 and chimneys from 1.
std::string Numbered(const char* prefix, int number)
{
    return prefix + std::to_string(number);
}

// A named composite that parts are placed in, shrunk into one tile when finished.
class BuildingFrame
{
public:
    // The composite gets its name at once, and parts join it in the order Place or Append is
    // called.
    explicit BuildingFrame(const char* name) : m_building(PrimitivesFactory().CreateEmpty())
    {
        m_building->SetName(name);
    }

    // The offset is applied to the part itself before it joins the composite. The frame's final
    // scale then shrinks positions and sizes together, so a wall placed at x = 15 ends up at 15 ×
    // 0.0625 = 0.9375 of the tile.
    void Place(const std::string& name, const Mesh& shape, const Vector& offset, const Common::Rgb& color)
    {
        shape->Translate(offset);
        shape->ApplyTransform();
        shape->SetColor(color, -1);
        shape->SetName(name);
        m_building->Append(shape);
    }

    // Adds a part that is already positioned and coloured, such as a chimney, with no offset or
    // colour of its own.
    void Append(const Mesh& part) { m_building->Append(part); }

    // Must come last: a part placed after this scale would stay in building units. Walls from 1 to
    // 15 end at 0.0625 to 0.9375, the tile's inner 14/16.
    Mesh Finish()
    {
        auto& factory = PrimitivesFactory();
        factory.ScaleAll({TileUnit, TileUnit, TileUnit}, m_building);
        factory.ApplyAll(m_building);
        return m_building;
    }

private:
    Mesh m_building;
};

// A shaft under its cap, 20 units tall and 4 wide, the centre of its top at top.
Mesh MakeChimney(int number, const Vector& top)
{
    auto& factory = PrimitivesFactory();
    Mesh chimney = factory.CreateEmpty();
    chimney->SetName("chimney");
    Mesh shaft = factory.CreateCylinder(0, 9);
    shaft->SetColor(ShaftGrey, -1);
    shaft->SetName(Numbered("chimney_shaft_", number));
    chimney->Append(shaft);
    Mesh cap = factory.CreateDisc(0, 9);
    cap->SetColor(CapBlack, -1);
    cap->SetName(Numbered("cap_", number));
    chimney->Append(cap);
    // Both stand upright with their top at y = 0, so they are stretched down and then lifted.
    factory.ScaleAll({2.0f, 20.0f, 2.0f}, chimney);
    factory.ApplyAll(chimney);
    // The move comes after the scale so that top is not stretched along with the shaft and cap.
    factory.TranslateAll(top, chimney);
    factory.ApplyAll(chimney);
    return chimney;
}

// k * 1.3 is rounded to single precision before the subtraction, so row 3 is 11.200001.
float TierHeight(int k)
{
    // Row 0 is 15.1, and each row after it is 1.3 lower, down to about 4.7 at row 8.
    return 15.1f - static_cast<float>(k) * 1.3f;
}
} // namespace

// The rows are ordered top first: y falls, width grows from 0.7 to 5.0, and segments rise from 5
// to 15.
const std::array<TreeTier, 9> TreeTiers = {{
    {TierHeight(0), 0.7f, 2.15f, 5},
    {TierHeight(1), 1.05f, 2.1f, 7},
    {TierHeight(2), 1.5f, 2.1f, 9},
    {TierHeight(3), 2.0f, 2.15f, 10},
    {TierHeight(4), 2.5f, 2.2f, 11},
    {TierHeight(5), 3.0f, 2.15f, 12},
    {TierHeight(6), 3.5f, 2.1f, 13},
    {TierHeight(7), 4.0f, 2.05f, 14},
    {TierHeight(8), 5.0f, 2.0f, 15},
}};

// Four bays of 3.5 span 1 + 4 × 3.5 = 15, exactly the walls' width. Each front panel rises from 5
// to 7.8, so the roof climbs 2.8 over every bay.
Mesh BuildInputWarehouse(const Common::Rgb& color)
{
    constexpr float Bay = 3.5f;
    BuildingFrame frame("input_warehouse");
    frame.Place("left_wall", MakeSideWall(5.0f, 14.0f, 0), {1.0f, 0.0f, 1.0f}, color);
    for (int bay = 0; bay < 4; ++bay)
    {
        const float x = 1.0f + Bay * static_cast<float>(bay);
        frame.Place(Numbered("front_panel_", bay), MakeSlopedPanel(5.0f, 7.8f, Bay, 0), {x, 0.0f, 1.0f}, color);
        frame.Place(Numbered("back_panel_", bay), MakeSlopedPanel(5.0f, 7.8f, Bay, 1), {x, 0.0f, 15.0f}, color);
        // Each tooth drops back to the eaves at its end; the last one ends in the full-height wall.
        if (bay < 3)
        {
            // A vertical strip at the bay's right end, from the eaves at 5 up 2.8, forms the
            // tooth's drop back to the eaves.
            frame.Place(Numbered("roof_panel_", bay), MakeSideWall(2.8f, 14.0f, 1),
                        {1.0f + Bay * static_cast<float>(bay + 1), 5.0f, 1.0f}, color);
        }
        else
        {
            // The last bay ends at 1 + 4 × 3.5 = 15, where a full 7.8-high wall closes it.
            frame.Place(Numbered("right_wall_", bay), MakeSideWall(7.8f, 14.0f, 1), {15.0f, 0.0f, 1.0f}, color);
        }
        frame.Place(Numbered("roof_wall_", bay), MakeRisingRoof(Bay, 2.8f, 14.0f), {x, 5.0f, 1.0f}, RoofGrey);
    }
    return frame.Finish();
}

// Five bays of 2.8 span 1 + 5 × 2.8 = 15. With peak 0.5, each gable's ridge sits 1.12 above the
// 5-high walls at mid-bay, x + 1.4. There the rising half-roof ends and the falling one begins.
Mesh BuildOutputWarehouse(const Common::Rgb& color)
{
    constexpr float Bay = 2.8f;
    constexpr float HalfBay = 1.4f;
    BuildingFrame frame("output_warehouse");
    frame.Place("left_wall", MakeSideWall(5.0f, 14.0f, 0), {1.0f, 0.0f, 1.0f}, color);
    frame.Place("right_wall", MakeSideWall(5.0f, 14.0f, 1), {15.0f, 0.0f, 1.0f}, color);
    for (int bay = 0; bay < 5; ++bay)
    {
        const float x = 1.0f + Bay * static_cast<float>(bay);
        frame.Place(Numbered("front_panel_", bay), MakeGablePanel(5.0f, 1.12f, Bay, 0.5f, 0), {x, 0.0f, 1.0f}, color);
        frame.Place(Numbered("back_panel_", bay), MakeGablePanel(5.0f, 1.12f, Bay, 0.5f, 1), {x, 0.0f, 15.0f}, color);
        frame.Place(Numbered("roof_front_slant_", bay), MakeRisingRoof(HalfBay, 1.12f, 14.0f), {x, 5.0f, 1.0f}, RoofGrey);
        frame.Place(Numbered("roof_back_slant_", bay), MakeFallingRoof(HalfBay, 1.12f, 14.0f), {x + HalfBay, 5.0f, 1.0f},
                    RoofGrey);
    }
    return frame.Finish();
}

Mesh BuildProcessor(const Common::Rgb& color)
{
    // The ridge stands at a third of the width.
    const float ridge = 14.0f * 0.33f;
    BuildingFrame frame("processor");
    frame.Place("left_wall", MakeSideWall(10.0f, 14.0f, 0), {1.0f, 0.0f, 1.0f}, color);
    frame.Place("front_panel", MakeGablePanel(10.0f, 2.0f, 14.0f, 0.33f, 0), {1.0f, 0.0f, 1.0f}, color);
    frame.Place("back_wall", MakeSideWall(10.0f, 14.0f, 1), {15.0f, 0.0f, 1.0f}, color);
    frame.Place("rear_panel", MakeGablePanel(10.0f, 2.0f, 14.0f, 0.33f, 1), {1.0f, 0.0f, 15.0f}, color);
    frame.Place("front_slanted_roof", MakeRisingRoof(ridge, 2.0f, 14.0f), {1.0f, 10.0f, 1.0f}, RoofGrey);
    frame.Place("back_slanted_roof", MakeFallingRoof(14.0f - ridge, 2.0f, 14.0f), {1.0f + ridge, 10.0f, 1.0f}, RoofGrey);
    // With ridge at 4.62, the chimneys stand at x = 5.62 and z = 4.5, 8 and 11.5.
    for (int number = 1; number <= 3; ++number)
    {
        // On the ridge line, their tops at 30: 20 units of chimney on the walls' 10.
        frame.Append(MakeChimney(number, {1.0f + ridge, 30.0f, 1.0f + 3.5f * static_cast<float>(number)}));
    }
    return frame.Finish();
}

// The trunk and tiers are stacked along y about the axis x = z = 0. The final scale halves x and z
// and shrinks y to tile units, and the move then puts that axis at the tile's centre, (0.5, 0.5).
Mesh BuildTree()
{
    auto& factory = PrimitivesFactory();
    Mesh tree = factory.CreateEmpty();
    Mesh trunk = factory.CreateCone(0, 9, 15.0f);
    trunk->Translate({0.0f, 15.0f, 0.0f});
    trunk->ApplyTransform();
    trunk->Scale({0.1f, 1.0f, 0.1f});
    trunk->ApplyTransform();
    trunk->SetColor(TrunkBrown, -1);
    tree->Append(trunk);
    for (const TreeTier& tier : TreeTiers)
    {
        Mesh cone = factory.CreateCone(0, tier.m_segments, tier.m_coneLength);
        cone->Translate({0.0f, tier.m_y, 0.0f});
        // Tier width is divided by 6 for x and z, and every tier's height is doubled.
        cone->Scale({tier.m_width / 6.0f, 2.0f, tier.m_width / 6.0f});
        cone->ApplyTransform();
        cone->SetColor(TierGreen, -1);
        tree->Append(cone);
    }
    factory.ScaleAll({0.5f, TileUnit, 0.5f}, tree);
    factory.ApplyAll(tree);
    factory.TranslateAll({0.5f, 0.0f, 0.5f}, tree);
    factory.ApplyAll(tree);
    return tree;
}
} // namespace Placeholders
