// The model dialog as it first shows: its name and sizes, the range of each size field, where
// everything stands, and its picture. Each dialog is looked at by a frame function that draws it,
// notes what it shows and either ends the frame loop or presses OK, as the user would.
#include "ToolsWindowTesting.h"
#include "windows/ModelInfoDialog.h"

#include <testsupport/EditBoxPictures.h>
#include <testsupport/ExpectApplicationError.h>
#include <testsupport/HeadlessStage.h>
#include <testsupport/PictureChecks.h>
#include <testsupport/Printers.h>
#include <trellis/Button.h>
#include <trellis/EditBox.h>
#include <trellis/NumericUpDown.h>
#include <trellis/Text.h>
#include <trellis/TitledWindow.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace
{
using Editor::ModelInfo;
using EditorTest::Content;
using EditorTest::PlaceOf;

const std::string Name = "NewModelDialog";
const std::array<std::string, 3> Axes{"/SizeX", "/SizeY", "/SizeZ"};

// Cells of 16 pixels.
Ui::Pixels Cell(unsigned x, unsigned y)
{
    return {static_cast<unsigned short>(16 * x), static_cast<unsigned short>(16 * y)};
}

Ui::Pixels Plus(Ui::Pixels at, int x, int y)
{
    return {static_cast<unsigned short>(at.m_x + x), static_cast<unsigned short>(at.m_y + y)};
}

// What a frame function saw of the dialog.
struct Seen
{
    std::wstring title;
    std::wstring label;
    std::wstring name;
    std::array<std::int32_t, 3> sizes{};
    std::array<Ui::ValueRange, 3> ranges{};
};

class ModelInfoDialogTest : public Test::HeadlessStage
{
protected:
    ModelInfoDialogTest() : HeadlessStage("sculptor", 320, 340) {}

    static Ui::IWidget& Dialog(Ui::SWindowManager& windows) { return *windows.GetActiveWindow(); }

    // The range a size field offers, found by asking it for less and for more than any.
    static Ui::ValueRange RangeOf(Ui::INumericUpDown& field)
    {
        const std::int32_t value = field.GetValue();
        field.SetValue(-100000);
        const std::int32_t minimum = field.GetValue();
        field.SetValue(100000);
        const std::int32_t maximum = field.GetValue();
        field.SetValue(value);
        return {minimum, maximum};
    }

    // The frame function notes what the dialog shows, draws it under the name (when given) and
    // then runs the act: by default it ends the frame loop, as a shut-down does.
    void LookOnce(const std::string& picture = "", std::function<bool(Ui::IWidget&)> act = {})
    {
        m_seen.reset();
        Windows().SetFrameFunction([this, picture, act] {
            const auto& drawn = Draw(picture);
            m_picture = &drawn;
            Ui::IWidget& dialog = Dialog(Windows());
            Seen seen;
            seen.title = dynamic_cast<Ui::ITitledWindow&>(dialog).GetTitleBar()->GetCaption();
            seen.label = Content<Ui::IText>(dialog, Name + "/ModelName/Label").GetText();
            seen.name = Content<Ui::IEditBox>(dialog, Name + "/ModelName/Edit").GetText();
            for (std::size_t axis = 0; axis < Axes.size(); ++axis)
            {
                auto& field = Content<Ui::INumericUpDown>(dialog, Name + Axes[axis] + "/UpDown");
                seen.sizes[axis] = field.GetValue();
                seen.ranges[axis] = RangeOf(field);
            }
            m_seen = seen;
            return act ? act(dialog) : false;
        });
    }

    static bool PressOk(Ui::IWidget& dialog)
    {
        Content<Ui::IButton>(dialog, Name + "/Decision/Ok").Press();
        return true;
    }

    static Editor::ModelInfoAccept Accept(std::vector<std::optional<ModelInfo>>& accepted)
    {
        return [&accepted](const std::optional<ModelInfo>& info) {
            accepted.push_back(info);
            return true;
        };
    }

    std::optional<Seen> m_seen;
    const Tools::IPixelArray* m_picture = nullptr;
};

TEST_F(ModelInfoDialogTest, AnEmptyConfigurationOffersAModelOfEightCubedWithin1To100AndEntersBothKeys)
{
    std::vector<std::optional<ModelInfo>> accepted;
    LookOnce();

    // The frame loop ended with the dialog up: nothing was answered, and the dialog is gone.
    EXPECT_EQ(Editor::ShowNewModelDialog(L"New Model", Accept(accepted)), std::nullopt);

    ASSERT_TRUE(m_seen);
    EXPECT_EQ(m_seen->title, L"New Model");
    EXPECT_EQ(m_seen->name, L"Model");
    EXPECT_EQ(m_seen->label, L"Model");
    EXPECT_THAT(m_seen->sizes, testing::ElementsAre(8, 8, 8));
    EXPECT_THAT(m_seen->ranges, testing::Each(Ui::ValueRange{1, 100}));
    EXPECT_TRUE(accepted.empty());
    EXPECT_EQ(Config().Find("Editor/NewModelDefaultSize"), std::string("{8,8,8}"));
    EXPECT_EQ(Config().Find("Editor/ModelSizeLimits"), std::string("{1,100}"));
    EXPECT_THAT(Windows().GetWindows(), testing::IsEmpty());
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}

TEST_F(ModelInfoDialogTest, DefaultSizeAndLimitsFromTheConfiguration)
{
    struct Case
    {
        std::string defaultSize;
        std::string limits;
        std::array<std::int32_t, 3> sizes;
        Ui::ValueRange range;
    };
    const std::vector<Case> cases{
        {"{0,300,12}", "{1,100}", {1, 1, 12}, {1, 100}},
        {"{8,8,8}", "{0,0}", {8, 8, 8}, {1, 250}},
        {"{8,8,8}", "{200,20}", {20, 20, 20}, {20, 200}},
        {"{8,8,8}", "{300,400}", {8, 8, 8}, {1, 250}},
        // The new-model dialog keeps to the limits whatever its default.
        {"{120,8,8}", "{1,100}", {100, 8, 8}, {1, 100}},
    };
    for (const Case& example : cases)
    {
        Config().Set("Editor/NewModelDefaultSize", example.defaultSize);
        Config().Set("Editor/ModelSizeLimits", example.limits);
        LookOnce();
        Editor::ShowNewModelDialog(L"New Model", [](const std::optional<ModelInfo>&) { return true; });
        ASSERT_TRUE(m_seen) << example.defaultSize << " " << example.limits;
        EXPECT_EQ(m_seen->sizes, example.sizes) << example.defaultSize << " " << example.limits;
        EXPECT_THAT(m_seen->ranges, testing::Each(example.range)) << example.defaultSize << " " << example.limits;
    }
}

TEST_F(ModelInfoDialogTest, AnUnreadableSettingShowsNothing)
{
    bool framed = false;
    Windows().SetFrameFunction([&framed] {
        framed = true;
        return false;
    });
    for (const auto& [key, text] : {std::pair{"Editor/ModelSizeLimits", "{a,b}"}, std::pair{"Editor/NewModelDefaultSize", "{8,8}"},
                                    std::pair{"Ui/Font/CellSize", "{16}"}})
    {
        Config().Set("Editor/ModelSizeLimits", "{1,100}");
        Config().Set("Editor/NewModelDefaultSize", "{8,8,8}");
        Config().Set("Ui/Font/CellSize", "{16,16}");
        Config().Set(key, text);
        ::Test::ExpectApplicationError([] { Editor::ShowNewModelDialog(L"New Model", {}); },
                                     std::string("Failed to read configuration key: ") + key + ".");
    }
    Config().Set("Ui/Font/CellSize", "{16,16}");
    EXPECT_FALSE(framed);
    EXPECT_THAT(Windows().GetWindows(), testing::IsEmpty());
}

TEST_F(ModelInfoDialogTest, PropertiesOfAModelLargerThanTheLimitsKeepItsSize)
{
    std::vector<std::optional<ModelInfo>> accepted;
    LookOnce("", PressOk);

    const auto answer = Editor::ShowModelInfoDialog(L"Tower", {120, 8, 300}, L"Properties", Accept(accepted));

    ASSERT_TRUE(m_seen);
    EXPECT_EQ(m_seen->title, L"Properties");
    EXPECT_EQ(m_seen->name, L"Tower");
    EXPECT_THAT(m_seen->sizes, testing::ElementsAre(120, 8, 300));
    EXPECT_THAT(m_seen->ranges, testing::ElementsAre(Ui::ValueRange{1, 120}, Ui::ValueRange{1, 100}, Ui::ValueRange{1, 300}));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->name, L"Tower");
    EXPECT_EQ(answer->size, (Vyko::three_dimensional_coordinate<unsigned short>{120, 8, 300}));
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(accepted[0]->size, answer->size);
    EXPECT_THAT(Windows().GetWindows(), testing::IsEmpty());
}

TEST_F(ModelInfoDialogTest, AnAcceptCallbackThatRefusesKeepsTheDialogUp)
{
    int asked = 0;
    int frames = 0;
    // OK twice; the dialog stays until the loop ends.
    LookOnce("", [&frames](Ui::IWidget& dialog) { return ++frames <= 2 && PressOk(dialog); });
    const auto answer = Editor::ShowModelInfoDialog(L"Tower", {4, 5, 6}, L"Properties",
                                                    [&asked](const std::optional<ModelInfo>&) { return ++asked < 0; });
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(frames, 3);
    // The answer stands as OK made it.
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->size, (Vyko::three_dimensional_coordinate<unsigned short>{4, 5, 6}));
}

TEST_F(ModelInfoDialogTest, PictureShowsTheLabelsTheNameAndTheButtonsInTheirCells)
{
    LookOnce("new_model_dialog", [this](Ui::IWidget& dialog) {
        const Tools::IPixelArray& picture = *m_picture;
        const auto& window = dynamic_cast<Ui::ITitledWindow&>(dialog);
        const Ui::Pixels corner = window.GetPosition();
        // 14 × 16 cells under the bar.
        EXPECT_EQ(window.GetSize(), (Ui::Pixels{224, static_cast<unsigned short>(window.GetTitleBar()->GetSize().m_y + 256)}));

        // The name box at (5, 3), its label at column 1 centred on it by the label's text height.
        auto& label = Content<Ui::IText>(dialog, Name + "/ModelName/Label");
        auto& edit = Content<Ui::IEditBox>(dialog, Name + "/ModelName/Edit");
        EXPECT_EQ(PlaceOf(dialog, edit), Cell(5, 3));
        EXPECT_EQ(PlaceOf(dialog, label), Plus(Cell(1, 3), 0, (edit.GetSize().m_y - label.GetCapHeight()) / 2));
        const Ui::Pixels labelAt = label.GetPosition();
        EXPECT_GT(::Test::TextPixels(picture, labelAt.m_x, labelAt.m_y, 64, 16), 10) << "the name's label";
        const Ui::Pixels editAt = edit.GetPosition();
        EXPECT_GT(::Test::TextPixels(picture, editAt.m_x, editAt.m_y, edit.GetSize().m_x, edit.GetSize().m_y), 10)
            << "the name";

        // The size fields at rows 6, 9 and 12, six cells right of their labels.
        for (std::size_t axis = 0; axis < Axes.size(); ++axis)
        {
            auto& fieldLabel = Content<Ui::IText>(dialog, Name + Axes[axis] + "/Label");
            auto& field = Content<Ui::INumericUpDown>(dialog, Name + Axes[axis] + "/UpDown");
            const unsigned row = 6 + 3 * static_cast<unsigned>(axis);
            EXPECT_EQ(PlaceOf(dialog, field), Cell(7, row)) << Axes[axis];
            EXPECT_EQ(PlaceOf(dialog, fieldLabel), Plus(Cell(1, row), 0, (field.GetSize().m_y - fieldLabel.GetCapHeight()) / 2))
                << Axes[axis];
            const Ui::Pixels at = fieldLabel.GetPosition();
            EXPECT_GT(::Test::TextPixels(picture, at.m_x, at.m_y, 96, 16), 20) << Axes[axis];
            const Ui::Pixels fieldAt = field.GetPosition();
            EXPECT_GT(::Test::TextPixels(picture, fieldAt.m_x, fieldAt.m_y, 64, 32), 5) << Axes[axis] << "'s value";
        }
        EXPECT_EQ(Content<Ui::IText>(dialog, Name + "/SizeX/Label").GetText(), L"Length (X):");
        EXPECT_EQ(Content<Ui::IText>(dialog, Name + "/SizeY/Label").GetText(), L"Height (Y):");
        EXPECT_EQ(Content<Ui::IText>(dialog, Name + "/SizeZ/Label").GetText(), L"Depth (Z):");

        // OK at (3, 15), Cancel four cells right of it, each showing its icon.
        auto& ok = Content<Ui::IButton>(dialog, Name + "/Decision/Ok");
        auto& cancel = Content<Ui::IButton>(dialog, Name + "/Decision/Cancel");
        EXPECT_EQ(PlaceOf(dialog, ok), Cell(3, 15));
        EXPECT_EQ(PlaceOf(dialog, cancel), Plus(Cell(7, 15), ok.GetSize().m_x, 0));
        EXPECT_TRUE(ShowsIcon(picture, Tools::IconId::OkButtonUp, ok.GetPosition()));
        EXPECT_TRUE(ShowsIcon(picture, Tools::IconId::CancelButtonUp, cancel.GetPosition()));
        EXPECT_TRUE(::Test::NearColor(picture.GetPixel(static_cast<unsigned short>(corner.m_x - 3), 2), ClearColor, 2));
        return false;
    });

    Editor::ShowNewModelDialog(L"New Model", [](const std::optional<ModelInfo>&) { return true; });

    ASSERT_TRUE(m_seen);
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}
// A name of 300 letters: its box shows the start, and clicked (the caret after the last letter) the
// end, and nothing of it reaches past the box into the window's margin or beyond the window.
TEST_F(ModelInfoDialogTest, ALongNameStaysInItsBoxShowingItsStartOrWhereTheCaretIs)
{
    std::vector<::Test::EditBoxLook> looks;
    std::vector<bool> besideClear;
    Windows().SetFrameFunction([&] {
        Ui::IWidget& dialog = Dialog(Windows());
        auto& edit = Content<Ui::IEditBox>(dialog, Name + "/ModelName/Edit");
        const auto& window = dynamic_cast<const Ui::IRectangular&>(dialog);
        const Ui::Pixels at = edit.GetPosition();
        for (const char* picture : {"long_model_name", "long_model_name_typing"})
        {
            if (!looks.empty())
            {
                // As a click on the box gives it the focus.
                Windows().FocusWindowAt({static_cast<short>(at.m_x + 8), static_cast<short>(at.m_y + 8)});
            }
            const auto& drawn = Draw(picture);
            // To the stage's right edge, past the window.
            looks.push_back(::Test::LookAtEditBox(drawn, edit, 320));
            besideClear.push_back(::Test::NearColor(
                drawn.GetPixel(static_cast<unsigned short>(window.GetPosition().m_x + window.GetSize().m_x + 3),
                               static_cast<unsigned short>(at.m_y + edit.GetSize().m_y / 2)),
                ClearColor, 2));
        }
        return false;
    });

    EXPECT_EQ(Editor::ShowModelInfoDialog(::Test::LettersName(300), {8, 8, 8}, L"Properties", {}), std::nullopt);

    ASSERT_EQ(looks.size(), 2u);
    EXPECT_FALSE(looks[0].focused);
    EXPECT_TRUE(looks[1].focused);
    EXPECT_TRUE(::Test::KeptInside(looks[0]));
    EXPECT_TRUE(::Test::KeptInside(looks[1]));
    EXPECT_THAT(besideClear, testing::Each(true)) << "the stage's colour beside the window";
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}
} // namespace
