// The tools window as the builder lays it out, its names, its floor and ceiling, and where it
// opens, on the headless stage.
#include "ToolsWindowStage.h"
#include "base/EditorSettings.h"

#include <common/ConfigText.h>
#include <testsupport/ExpectApplicationError.h>
#include <testsupport/Printers.h>
#include <trellis/NumericUpDown.h>
#include <trellis/TitledWindow.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using EditorTest::Ramps;

// Cells of 16 pixels.
Ui::Pixels Cell(unsigned x, unsigned y)
{
    return {static_cast<unsigned short>(16 * x), static_cast<unsigned short>(16 * y)};
}

std::string HueName(const Tools::Color& color)
{
    return "PaletteButton" + Vyko::ColorToText(Common::Rgb{color.m_x, color.m_y, color.m_z});
}

using EditorTest::RecordingLimits;

class ToolsWindowTest : public EditorTest::ToolsWindowStage
{
};

TEST_F(ToolsWindowTest, ThirteenRampsGiveThreeHueRowsAndPlaceEveryControlBelowThem)
{
    const Ramps ramps = EditorTest::ThirteenRamps();
    Build(ramps);

    // 8 × 32 cells under the title bar.
    auto& window = dynamic_cast<Ui::ITitledWindow&>(Window());
    EXPECT_EQ(window.GetName(), "ToolsWindow");
    EXPECT_EQ(window.GetSize(), (Ui::Pixels{128, static_cast<unsigned short>(window.GetTitleBar()->GetSize().m_y + 32 * 16)}));

    // Six hues a row from column 1 and row 3, each named after its ramp's middle shade; the last
    // row holds only the thirteenth.
    for (std::size_t ramp = 0; ramp < ramps.size(); ++ramp)
    {
        const std::string name = HueName(ramps[ramp][ramps[ramp].size() / 2]);
        EXPECT_EQ(PlaceOf(name), Cell(ramp % 6 + 1, ramp / 6 + 3)) << name;
    }
    int hues = 0;
    for (Ui::IWidget* content : EditorTest::Contents(Window()))
    {
        hues += content->GetName().starts_with("PaletteButton") ? 1 : 0;
    }
    EXPECT_EQ(hues, 13);

    const std::vector<std::pair<std::string, Ui::Pixels>> controls{
        {"Darker", Cell(1, 7)},    {"Color", Cell(3, 7)},      {"Lighter", Cell(5, 7)},
        {"Floor", Cell(1, 10)},    {"FloorUD", Cell(1, 11)},   {"Ceiling", Cell(1, 14)},
        {"CeilingUD", Cell(1, 15)},
    };
    for (const auto& [name, place] : controls)
    {
        EXPECT_EQ(PlaceOf(name), place) << name;
    }

    // The tool buttons from row 18, the first row reading Select, RotateY, Erase.
    const std::vector<std::pair<std::string, Ui::Pixels>> tools{
        {"Select", Cell(1, 18)},      {"RotateY", Cell(3, 18)},    {"Erase", Cell(5, 18)},
        {"Paint", Cell(1, 21)},       {"Sample", Cell(3, 21)},     {"Shade", Cell(5, 21)},
        {"GradientX", Cell(1, 24)},   {"GradientY", Cell(3, 24)},  {"GradientZ", Cell(5, 24)},
        {"Newvoxel", Cell(1, 27)},    {"NewCylinder", Cell(3, 27)}, {"NewCone", Cell(5, 27)},
        {"NewWedge", Cell(1, 29)},    {"NewTip", Cell(3, 29)},     {"NewCorner", Cell(5, 29)},
        {"NewTriangleTip", Cell(1, 31)},
    };
    for (const auto& [suffix, place] : tools)
    {
        auto& button = Content<Ui::IButton>("ToolsWindow/" + suffix);
        EXPECT_EQ(PlaceOf("ToolsWindow/" + suffix), place) << suffix;
        EXPECT_EQ(button.GetSize(), Cell(2, 2)) << suffix;
        EXPECT_EQ(button.GetKind(), Ui::ButtonKind::Toggle) << suffix;
    }
    // In table order, which is not the order on screen.
    const auto& buttons = m_tools->GetToolButtons();
    EXPECT_EQ(buttons.Get(Editor::ToolButton::Erase).GetName(), "ToolsWindow/Erase");
    EXPECT_EQ(buttons.Get(Editor::ToolButton::NewVoxel).GetName(), "ToolsWindow/Newvoxel");
    EXPECT_EQ(buttons.All().back()->GetName(), "ToolsWindow/NewTriangleTip");
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}

TEST_F(ToolsWindowTest, FloorAndCeilingKeepTheFloorBelowTheCeiling)
{
    Build(EditorTest::FiveShades());
    auto& floor = Content<Ui::INumericUpDown>("FloorUD");
    auto& ceiling = Content<Ui::INumericUpDown>("CeilingUD");
    EXPECT_EQ(floor.GetValue(), 0);
    EXPECT_EQ(ceiling.GetValue(), 255);

    floor.SetValue(255);
    EXPECT_EQ(ceiling.GetValue(), 256);
    EXPECT_EQ(floor.GetValue(), 255);

    floor.SetValue(5);
    ceiling.SetValue(5);
    EXPECT_EQ(floor.GetValue(), 4);
    EXPECT_EQ(ceiling.GetValue(), 5);
}

TEST_F(ToolsWindowTest, AttachedLimitsBoundFloorAndCeilingToTheModelsRowsAndHoldTheFinalPair)
{
    auto& tools = Build(EditorTest::FiveShades());
    auto& floor = Content<Ui::INumericUpDown>("FloorUD");
    auto& ceiling = Content<Ui::INumericUpDown>("CeilingUD");
    RecordingLimits limits;
    EXPECT_FALSE(Window().IsShown());

    tools.AttachEditLimits(&limits);
    EXPECT_TRUE(Window().IsShown());
    // The ceiling of 255 is clamped to the row above the top one, and written floor first.
    EXPECT_EQ(ceiling.GetValue(), 9);
    EXPECT_THAT(limits.m_writes, testing::ElementsAre("floor 0", "ceiling 9"));

    // Floor 0 to 8, ceiling 1 to 9; each step leaves its final pair in the limits.
    struct Step
    {
        Ui::INumericUpDown& upDown;
        int value;
        int floor;
        int ceiling;
    };
    for (const auto& [upDown, value, floorAfter, ceilingAfter] :
         {Step{floor, 100, 8, 9}, Step{ceiling, -3, 0, 1}, Step{ceiling, 100, 0, 9}, Step{floor, 9, 8, 9},
          Step{ceiling, 8, 7, 8}})
    {
        upDown.SetValue(value);
        EXPECT_EQ(floor.GetValue(), floorAfter) << upDown.GetName() << " set to " << value;
        EXPECT_EQ(ceiling.GetValue(), ceilingAfter) << upDown.GetName() << " set to " << value;
        EXPECT_EQ(limits.m_floor, floorAfter) << upDown.GetName() << " set to " << value;
        EXPECT_EQ(limits.m_ceiling, ceilingAfter) << upDown.GetName() << " set to " << value;
    }
}

TEST_F(ToolsWindowTest, TheNextDocumentsLimitsKeepTheirOwnFloorAndCeiling)
{
    auto& tools = Build(EditorTest::FiveShades());
    auto& floor = Content<Ui::INumericUpDown>("FloorUD");
    auto& ceiling = Content<Ui::INumericUpDown>("CeilingUD");
    RecordingLimits first;
    tools.AttachEditLimits(&first);
    ceiling.SetValue(5);
    floor.SetValue(3);

    // A new document of the same height: the pair the user set for the first one stays there.
    RecordingLimits next;
    tools.AttachEditLimits(&next);
    EXPECT_EQ(floor.GetValue(), 0);
    EXPECT_EQ(ceiling.GetValue(), 9);
    EXPECT_EQ(next.m_floor, 0);
    EXPECT_EQ(next.m_ceiling, 9);
    EXPECT_EQ(first.m_floor, 3);
    EXPECT_EQ(first.m_ceiling, 5);
}

TEST_F(ToolsWindowTest, OpensAtItsConfiguredPlaceAndKeepsWhereItWasLeft)
{
    EXPECT_EQ(Config().Find(Editor::Settings::PositionTools.name), boost::none);
    Build(EditorTest::FiveShades());
    EXPECT_EQ(Config().Find(Editor::Settings::PositionTools.name), boost::optional<std::string>("{50,50}"));
    auto& window = dynamic_cast<Ui::IRectangular&>(Window());
    EXPECT_EQ(window.GetPosition(), (Ui::Pixels{50, 50}));

    // Left of the screen's edge the position reads back as the same pixels.
    window.SetPosition({65531, 20});
    m_tools.reset();
    EXPECT_EQ(Config().Find(Editor::Settings::PositionTools.name), boost::optional<std::string>("{-5,20}"));
    Build(EditorTest::FiveShades());
    EXPECT_EQ(dynamic_cast<Ui::IRectangular&>(Window()).GetPosition(), (Ui::Pixels{65531, 20}));
}

TEST_F(ToolsWindowTest, APositionOfThreeNumbersBuildsNothing)
{
    Config().Set(Editor::Settings::PositionTools.name, "{1,2,3}");
    const auto palette = EditorTest::SavedPalette(Installation().Root(), "test_palette.png", EditorTest::FiveShades());
    ::Test::ExpectApplicationError([&] { Editor::MakeToolsWindow(*palette); },
                                 "Failed to read configuration key: Editor/Position/Tools.");
}

// A ramp without colours has no hue to show; with no colour at all the current colour is a
// neutral grey that neither shade button can step.
TEST_F(ToolsWindowTest, RampsWithoutColoursGetNoHueButton)
{
    const auto& five = EditorTest::FiveShades();
    Build({five[0], {}, five[1]});
    std::vector<std::string> hues;
    for (Ui::IWidget* content : EditorTest::Contents(Window()))
    {
        if (content->GetName().starts_with("PaletteButton"))
        {
            hues.push_back(content->GetName() + " at " + Vyko::CoordinateToText(EditorTest::PlaceOf(Window(), *content)));
        }
    }
    EXPECT_THAT(hues, testing::UnorderedElementsAre("PaletteButton{120,0,0} at {16,48}", "PaletteButton{0,0,80} at {48,48}"));
    EXPECT_EQ(m_tools->GetCurrentColor(), (Tools::Color{120, 0, 0, 255}));

    // The empty ramps still count for the rows of hues above the shade row.
    for (const auto& [ramps, darkerRow] : {std::pair{Ramps{{}, {}}, 5u}, std::pair{Ramps{}, 4u}})
    {
        m_tools.reset();
        m_tools = Editor::MakeToolsWindow(*EditorTest::MakePalette(Installation().Root(), ramps));
        EXPECT_EQ(m_tools->GetCurrentColor(), Editor::ToolsWindow::NoColor);
        EXPECT_EQ(Content("Darker").GetState(), 2u);
        EXPECT_EQ(Content("Lighter").GetState(), 2u);
        EXPECT_EQ(PlaceOf("Darker"), Cell(1, darkerRow));
        m_tools->SelectColor({10, 20, 30, 255});
        EXPECT_EQ(m_tools->GetCurrentColor(), Editor::ToolsWindow::NoColor);
    }
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}
} // namespace
