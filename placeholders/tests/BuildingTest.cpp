// The panels, the three buildings and the tree, built against the recording primitives factory.
#include "Buildings.h"
#include "Panels.h"

#include <testsupport/FakePrimitives.h>
#include <testsupport/Registered.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace
{
using testing::ElementsAre;
using testing::ElementsAreArray;
using Fake = ::Test::FakePrimitiveMesh;

// While the fixture lives, the recording fake is registered as the primitives factory, so every
// build below reaches it through PrimitivesFactory() and its calls can be read back.
class Building : public testing::Test
{
protected:
    ::Test::Registered<Primitives::SPrimitivesFactory, ::Test::FakePrimitivesFactory> m_primitives;
};

// A part's maker followed by its own calls.
std::vector<std::string> History(const Fake& part)
{
    // Putting the maker first lets each expectation list the creating call followed by the
    // transforms in the order they were applied.
    std::vector<std::string> lines{part.Maker()};
    lines.insert(lines.end(), part.Calls().begin(), part.Calls().end());
    return lines;
}

// Every part of a building is placed the same way: made, moved, baked, coloured, named.
struct PlacedPart
{
    const char* name;
    const char* maker;
    // The text of the translate vector that places the part; roof parts expect grey (75, 75, 75)
    // whatever colour was passed.
    const char* offset;
    bool roof;
};

// The building's first parts are the expected ones.
void ExpectPlacedParts(const Fake& building, const std::vector<PlacedPart>& expected, const Common::Rgb& color)
{
    // Stops the test before indexing past the real part list. Parts after the expected ones, such
    // as the processor's chimneys, are checked elsewhere.
    ASSERT_GE(building.Parts().size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index)
    {
        const auto& part = expected[index];
        // The fake's own formatter is used, so the expected text matches the recorded SetColor
        // call exactly.
        const std::string colour = part.roof ? "(75, 75, 75)" : ::Test::PrimitivesText::Of(color);
        EXPECT_THAT(History(*building.Parts()[index]),
                    ElementsAre(part.maker, std::string("Translate ") + part.offset, "ApplyTransform",
                                "SetColor " + colour + " -1", std::string("SetName ") + part.name))
            << "part " << index;
    }
}

// The building is named first and shrunk into one tile after its last part.
void ExpectFramed(const Fake& building, const char* name)
{
    const auto& calls = building.Calls();
    // At least the name and the two closing calls must be present before front() and end() - 2 are
    // read.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls.front(), std::string("SetName ") + name);
    // Parts are laid out in sixteenths of a tile from 1 to 15, so a 1/16 scale puts the walls at
    // 1/16 and 15/16 of the tile.
    EXPECT_THAT(std::vector<std::string>(calls.end() - 2, calls.end()),
                ElementsAre("ScaleAll (0.0625, 0.0625, 0.0625)", "ApplyAll"));
    EXPECT_EQ(building.Maker(), "CreateEmpty");
}

TEST_F(Building, InputWarehouseIsFourSawtoothBaysOfSeventeenParts)
{
    const char* leftWall = "CreatePolygon [(0, 0, 0), (0, 0, 14), (0, 5, 0), (0, 5, 14)]";
    const char* front = "CreateAnchoredPolygon (3.5, 5, 0) [(3.5, 0, 0), (0, 0, 0), (0, 5, 0), (3.5, 7.8, 0)] false";
    const char* back = "CreateAnchoredPolygon (3.5, 5, 0) [(3.5, 7.8, 0), (0, 5, 0), (0, 0, 0), (3.5, 0, 0)] false";
    const char* roofPanel = "CreatePolygon [(0, 0, 0), (0, 2.8, 0), (0, 0, 14), (0, 2.8, 14)]";
    const char* roofWall = "CreatePolygon [(0, 0, 0), (0, 0, 14), (3.5, 2.8, 0), (3.5, 2.8, 14)]";
    const char* rightWall = "CreatePolygon [(0, 0, 0), (0, 7.8, 0), (0, 0, 14), (0, 7.8, 14)]";
    const Common::Rgb color{172, 50, 50};

    const auto& building = Fake::Of(Placeholders::BuildInputWarehouse(color));

    ExpectFramed(building, "input_warehouse");
    // One left wall and four bays of four parts: 1 + 4 * 4 = 17. The last bay has a right wall
    // where the others have a roof panel.
    EXPECT_EQ(building.Parts().size(), 17u);
    // Bays start every 3.5 units from x = 1, at 1, 4.5, 8 and 11.5, and the right wall ends at 15.
    // A bay's roof panel stands at the next bay's x, 2.8 high, so it rises from the wall top at 5
    // to the sawtooth peak at 7.8.
    ExpectPlacedParts(building,
                      {
                          {"left_wall", leftWall, "(1, 0, 1)", false},
                          {"front_panel_0", front, "(1, 0, 1)", false},
                          {"back_panel_0", back, "(1, 0, 15)", false},
                          {"roof_panel_0", roofPanel, "(4.5, 5, 1)", false},
                          {"roof_wall_0", roofWall, "(1, 5, 1)", true},
                          {"front_panel_1", front, "(4.5, 0, 1)", false},
                          {"back_panel_1", back, "(4.5, 0, 15)", false},
                          {"roof_panel_1", roofPanel, "(8, 5, 1)", false},
                          {"roof_wall_1", roofWall, "(4.5, 5, 1)", true},
                          {"front_panel_2", front, "(8, 0, 1)", false},
                          {"back_panel_2", back, "(8, 0, 15)", false},
                          {"roof_panel_2", roofPanel, "(11.5, 5, 1)", false},
                          {"roof_wall_2", roofWall, "(8, 5, 1)", true},
                          {"front_panel_3", front, "(11.5, 0, 1)", false},
                          {"back_panel_3", back, "(11.5, 0, 15)", false},
                          {"right_wall_3", rightWall, "(15, 0, 1)", false},
                          {"roof_wall_3", roofWall, "(11.5, 5, 1)", true},
                      },
                      color);
}

TEST_F(Building, OutputWarehouseIsFiveGabledBaysBetweenTwoSideWalls)
{
    const char* leftWall = "CreatePolygon [(0, 0, 0), (0, 0, 14), (0, 5, 0), (0, 5, 14)]";
    const char* rightWall = "CreatePolygon [(0, 0, 0), (0, 5, 0), (0, 0, 14), (0, 5, 14)]";
    const char* front = "CreateAnchoredPolygon (1.4, 5, 0) [(2.8, 5, 0), (2.8, 0, 0), (0, 0, 0), (0, 5, 0), (1.4, 6.12, 0)] true";
    const char* back = "CreateAnchoredPolygon (1.4, 5, 0) [(1.4, 6.12, 0), (0, 5, 0), (0, 0, 0), (2.8, 0, 0), (2.8, 5, 0)] true";
    const char* rising = "CreatePolygon [(0, 0, 0), (0, 0, 14), (1.4, 1.12, 0), (1.4, 1.12, 14)]";
    const char* falling = "CreatePolygon [(1.4, 0, 0), (0, 1.12, 0), (1.4, 0, 14), (0, 1.12, 14)]";
    const Common::Rgb color{0, 0, 0};

    const auto& building = Fake::Of(Placeholders::BuildOutputWarehouse(color));

    ExpectFramed(building, "output_warehouse");
    // Two side walls and five bays of four parts: 2 + 5 * 4 = 22. The bays are 2.8 wide, so 5 *
    // 2.8 = 14 spans x from 1 to 15, and each gable rises 1.12 above the walls, from 5 to 6.12.
    EXPECT_EQ(building.Parts().size(), 22u);
    // Bays start every 2.8 units from x = 1, their back slant half a bay later.
    ExpectPlacedParts(building,
                      {
                          {"left_wall", leftWall, "(1, 0, 1)", false},
                          {"right_wall", rightWall, "(15, 0, 1)", false},
                          {"front_panel_0", front, "(1, 0, 1)", false},
                          {"back_panel_0", back, "(1, 0, 15)", false},
                          {"roof_front_slant_0", rising, "(1, 5, 1)", true},
                          {"roof_back_slant_0", falling, "(2.4, 5, 1)", true},
                          {"front_panel_1", front, "(3.8, 0, 1)", false},
                          {"back_panel_1", back, "(3.8, 0, 15)", false},
                          {"roof_front_slant_1", rising, "(3.8, 5, 1)", true},
                          {"roof_back_slant_1", falling, "(5.2, 5, 1)", true},
                          {"front_panel_2", front, "(6.6, 0, 1)", false},
                          {"back_panel_2", back, "(6.6, 0, 15)", false},
                          {"roof_front_slant_2", rising, "(6.6, 5, 1)", true},
                          {"roof_back_slant_2", falling, "(8, 5, 1)", true},
                          {"front_panel_3", front, "(9.4, 0, 1)", false},
                          {"back_panel_3", back, "(9.4, 0, 15)", false},
                          {"roof_front_slant_3", rising, "(9.4, 5, 1)", true},
                          {"roof_back_slant_3", falling, "(10.799999, 5, 1)", true},
                          {"front_panel_4", front, "(12.2, 0, 1)", false},
                          {"back_panel_4", back, "(12.2, 0, 15)", false},
                          {"roof_front_slant_4", rising, "(12.2, 5, 1)", true},
                          {"roof_back_slant_4", falling, "(13.599999, 5, 1)", true},
                      },
                      color);
}

TEST_F(Building, ProcessorIsAHallWithThreeChimneysOnItsRidgeLine)
{
    const Common::Rgb color{175, 52, 52};

    const auto& building = Fake::Of(Placeholders::BuildProcessor(color));

    ExpectFramed(building, "processor");
    // Six hall parts followed by three chimneys.
    ASSERT_EQ(building.Parts().size(), 9u);
    // The ridge stands at 14 * 0.33 = 4.6200004 from the left wall.
    const std::vector<PlacedPart> hall = {
        {"left_wall", "CreatePolygon [(0, 0, 0), (0, 0, 14), (0, 10, 0), (0, 10, 14)]", "(1, 0, 1)", false},
        {"front_panel",
         "CreateAnchoredPolygon (4.6200004, 10, 0) [(14, 10, 0), (14, 0, 0), (0, 0, 0), (0, 10, 0), (4.6200004, 12, 0)] true",
         "(1, 0, 1)", false},
        {"back_wall", "CreatePolygon [(0, 0, 0), (0, 10, 0), (0, 0, 14), (0, 10, 14)]", "(15, 0, 1)", false},
        {"rear_panel",
         "CreateAnchoredPolygon (4.6200004, 10, 0) [(4.6200004, 12, 0), (0, 10, 0), (0, 0, 0), (14, 0, 0), (14, 10, 0)] true",
         "(1, 0, 15)", false},
        {"front_slanted_roof", "CreatePolygon [(0, 0, 0), (0, 0, 14), (4.6200004, 2, 0), (4.6200004, 2, 14)]",
         "(1, 10, 1)", true},
        {"back_slanted_roof", "CreatePolygon [(9.379999, 0, 0), (0, 2, 0), (9.379999, 0, 14), (0, 2, 14)]",
         "(5.6200004, 10, 1)", true},
    };
    // The back slant starts at the ridge, 1 + 4.62 = 5.62, and spans the remaining 14 - 4.62 =
    // 9.38, printed as 9.379999 in single precision.
    ExpectPlacedParts(building, hall, color);

    // Chimney depths step by 3.5 around the tile centre at z = 8.
    const char* depths[] = {"4.5", "8", "11.5"};
    for (int number = 1; number <= 3; ++number)
    {
        SCOPED_TRACE(number);
        // Chimneys follow the six hall parts, so chimney 1 is part 6 and chimney 3 is part 8.
        const auto& chimney = *building.Parts()[5 + static_cast<std::size_t>(number)];
        ASSERT_EQ(chimney.Parts().size(), 2u);
        const auto& shaft = *chimney.Parts()[0];
        const auto& cap = *chimney.Parts()[1];
        const auto suffix = std::to_string(number);
        EXPECT_THAT(History(shaft), ElementsAre("CreateCylinder 0 9", "SetColor (75, 75, 75) -1",
                                                "SetName chimney_shaft_" + suffix));
        EXPECT_THAT(History(cap), ElementsAre("CreateDisc 0 9", "SetColor (15, 15, 15) -1", "SetName cap_" + suffix));
        // The chimney is a composite of shaft and cap, scaled as one by (2, 20, 2) and then moved
        // to x = 5.62, which is the ridge line, at height 30.
        EXPECT_THAT(History(chimney),
                    ElementsAre("CreateEmpty", "SetName chimney", "Append " + shaft.Reference(),
                                "Append " + cap.Reference(), "ScaleAll (2, 20, 2)", "ApplyAll",
                                std::string("TranslateAll (5.6200004, 30, ") + depths[number - 1] + ")", "ApplyAll"));
    }
}

TEST_F(Building, RoofsAreGreyWhateverColourIsPassed)
{
    const std::function<Placeholders::Mesh(const Common::Rgb&)> builders[] = {
        &Placeholders::BuildInputWarehouse, &Placeholders::BuildOutputWarehouse, &Placeholders::BuildProcessor};
    // The grey itself and white are among the colours, so a roof cannot pass by sharing the input
    // colour.
    for (const Common::Rgb color : {Common::Rgb{200, 10, 10}, Common::Rgb{75, 75, 75}, Common::Rgb{255, 255, 255}})
    {
        for (const auto& build : builders)
        {
            for (const auto& part : Fake::Of(build(color)).Parts())
            {
                // The chimney composite is skipped because its shaft and cap carry fixed colours
                // of their own. Any other part, even an unnamed one, counts as a wall and must
                // carry the colour passed in.
                const auto name = part->Name().value_or("");
                if (name == "chimney")
                {
                    continue;
                }
                // roof_wall_*, roof_front_slant_*, roof_back_slant_*, front_slanted_roof, back_slanted_roof
                const bool roof = name.find("slant") != std::string::npos || name.starts_with("roof_wall");
                const Common::Rgb expected = roof ? Common::Rgb{75, 75, 75} : color;
                EXPECT_EQ(part->Color(), expected) << name;
            }
        }
    }
}

TEST_F(Building, TreeIsATrunkUnderNineTiersAllUnnamed)
{
    const auto& tree = Fake::Of(Placeholders::BuildTree());

    // One trunk and nine tiers.
    ASSERT_EQ(tree.Parts().size(), 10u);
    EXPECT_EQ(tree.Name(), std::nullopt);
    for (const auto& part : tree.Parts())
    {
        EXPECT_EQ(part->Name(), std::nullopt);
    }
    // The trunk is the only part scaled by 0.1 in x and z and left at full height.
    EXPECT_THAT(History(*tree.Parts()[0]),
                ElementsAre("CreateCone 0 9 15", "Translate (0, 15, 0)", "ApplyTransform", "Scale (0.1, 1, 0.1)",
                            "ApplyTransform", "SetColor (105, 71, 42) -1"));
    // Heights 15.1 - 1.3 * k in single precision; widths divided by 6.
    const std::vector<std::vector<std::string>> tiers = {
        {"CreateCone 0 5 2.15", "Translate (0, 15.1, 0)", "Scale (0.11666667, 2, 0.11666667)"},
        {"CreateCone 0 7 2.1", "Translate (0, 13.8, 0)", "Scale (0.175, 2, 0.175)"},
        {"CreateCone 0 9 2.1", "Translate (0, 12.5, 0)", "Scale (0.25, 2, 0.25)"},
        {"CreateCone 0 10 2.15", "Translate (0, 11.200001, 0)", "Scale (0.33333334, 2, 0.33333334)"},
        {"CreateCone 0 11 2.2", "Translate (0, 9.900001, 0)", "Scale (0.41666666, 2, 0.41666666)"},
        {"CreateCone 0 12 2.15", "Translate (0, 8.6, 0)", "Scale (0.5, 2, 0.5)"},
        {"CreateCone 0 13 2.1", "Translate (0, 7.3000007, 0)", "Scale (0.5833333, 2, 0.5833333)"},
        {"CreateCone 0 14 2.05", "Translate (0, 6.000001, 0)", "Scale (0.6666667, 2, 0.6666667)"},
        {"CreateCone 0 15 2", "Translate (0, 4.700001, 0)", "Scale (0.8333333, 2, 0.8333333)"},
    };
    for (std::size_t k = 0; k < tiers.size(); ++k)
    {
        EXPECT_THAT(History(*tree.Parts()[k + 1]),
                    ElementsAre(tiers[k][0], tiers[k][1], tiers[k][2], "ApplyTransform", "SetColor (22, 71, 40) -1"))
            << "tier " << k;
    }
    const auto& calls = tree.Calls();
    // The whole tree is shrunk by 1/16 in height, like the buildings, and by half in x and z, then
    // moved half a tile in x and z.
    EXPECT_THAT(std::vector<std::string>(calls.end() - 4, calls.end()),
                ElementsAre("ScaleAll (0.5, 0.0625, 0.5)", "ApplyAll", "TranslateAll (0.5, 0, 0.5)", "ApplyAll"));
}

// One panel builder under test: make builds it with the given flip, and flipped lists the corner
// order that flip 1 must produce.
struct FlipCase
{
    const char* name;
    std::function<Placeholders::Mesh(std::int32_t flip)> make;
    // The corner order flip 1 gives, as indices into the unflipped corners.
    std::vector<std::size_t> flipped;
};

TEST_F(Building, OnlyFlipOneTurnsAPanelAround)
{
    // Sloped panels and gables reverse their corners, while a side wall swaps its middle two.
    // These are the very orders in which the building tests' front and back panels, and left and
    // right walls, differ.
    const FlipCase cases[] = {
        {"sloped", [](std::int32_t flip) { return Placeholders::MakeSlopedPanel(5.0f, 7.8f, 3.5f, flip); }, {3, 2, 1, 0}},
        {"gable", [](std::int32_t flip) { return Placeholders::MakeGablePanel(5.0f, 1.12f, 2.8f, 0.5f, flip); },
         {4, 3, 2, 1, 0}},
        {"side wall", [](std::int32_t flip) { return Placeholders::MakeSideWall(5.0f, 14.0f, flip); }, {0, 2, 1, 3}},
    };
    for (const auto& example : cases)
    {
        SCOPED_TRACE(example.name);
        const auto& plain = Fake::Of(example.make(0));
        std::vector<Fake::Vector> flipped;
        for (const auto index : example.flipped)
        {
            // at() throws on an index past the plain corners, so a wrong index fails the test
            // instead of reading out of range.
            flipped.push_back(plain.Points().at(index));
        }

        const auto& one = Fake::Of(example.make(1));
        EXPECT_EQ(one.Points(), flipped);
        EXPECT_EQ(one.Anchor(), plain.Anchor());
        for (const std::int32_t other : {2, -1, 256})
        {
            // Any flip other than 1, including negative and large values, must leave the corners
            // in their plain order.
            EXPECT_EQ(Fake::Of(example.make(other)).Points(), plain.Points()) << "flip " << other;
        }
    }
}
} // namespace
