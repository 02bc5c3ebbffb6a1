// The sprite maker's dialog in the running program, driven by scripted input inside its modal
// loop: what OK hands back, stores and writes, and what every other way out leaves alone.
#include "base/EditorSettings.h"
#include "sprites/SpriteMakerDialog.h"
#include "sprites/SpriteMeasurement.h"
#include "sprites/SpriteViewSizes.h"

#include <bedrock/ConfigFile.h>
#include <prism/Camera.h>
#include <prism/Studio.h>
#include <testsupport/SystemStage.h>
#include <trellis/EditBox.h>
#include <trellis/NumericUpDown.h>
#include <trellis/WindowManager.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace
{
using Editor::SpriteMakerSettings;
using Model::SpriteSizesOverride;
using Size = Vyko::three_dimensional_coordinate<unsigned short>;
namespace QuarterExtent = Editor::QuarterExtent;

// Large enough that every measured extent is several view units, so its scale lies near 1.
constexpr Size Loco{20, 10, 16};

// Everything that places and projects a camera.
struct CameraState
{
    Vulkan::Matrix4x4 view;
    Vulkan::Matrix4x4 projection;
    Vulkan::ProjectionMode mode;
    Vyko::three_dimensional_coordinate<float> scale;

    // The defaulted comparison checks view, projection, mode and scale together, so any change to
    // how the camera is placed or projected makes two states unequal.
    friend bool operator==(const CameraState&, const CameraState&) = default;
};

class SpriteDialogRun : public Test::SystemStage
{
protected:
    // The four sprite-maker settings here are the values the tests read back: 12 views, yaw angle
    // 40, magnify 3 and shrink 2. The cancel test expects them unchanged at the end.
    SpriteDialogRun()
        : SystemStage({.deliverable = "sculptor",
                       .rows = WithFakeClock(WithoutEditor(SystemRows())),
                       .userSettings = "Window/Resolution = {700,700}\n"
                                       "Editor/SpriteMaker/Views = 12\n"
                                       "Editor/SpriteMaker/YawAngle = 40\n"
                                       "Editor/SpriteMaker/Magnify = 3\n"
                                       "Editor/SpriteMaker/Shrink = 2\n"})
    {
        RunFrames(3);
    }

    // Shows the dialog; the steps scripted so far run inside its modal loop. A dialog still open
    // after them is closed, which fails the test.
    std::optional<SpriteMakerSettings> ShowDialog(const Size& size, const std::optional<SpriteSizesOverride>& current = std::nullopt)
    {
        // This check is queued after the steps already scripted, so it runs last inside the modal
        // loop. Closing a dialog that is still open lets the blocking call return, so a script
        // that never confirms ends in a failure instead of a hang.
        Then([] {
            if (Ui::IWidget* dialog = Dialog())
            {
                ADD_FAILURE() << "The dialog is still open after its script.";
                Windows().Close(dialog->GetId());
            }
        });
        // The store callback appends each override it is handed to m_stored, so a test can count
        // stores: one after OK, none after Cancel or the close button.
        auto settings = Editor::ShowSpriteMakerDialog(
            size, [this](const SpriteSizesOverride& sizes) { m_stored.push_back(sizes); }, current);
        RunScript();
        return settings;
    }

    static Ui::IWidget* Dialog()
    {
        for (const auto& window : Windows().GetWindows())
        {
            // A closed window can still be listed, so a dialog counts as open only while IsClosed
            // is false; with none open the result is null.
            if (window->GetName() == "MakeSprites" && !window->IsClosed())
            {
                return window.get();
            }
        }
        return nullptr;
    }

    static Ui::INumericUpDown& Field(const std::string& name)
    {
        auto* field = dynamic_cast<Ui::INumericUpDown*>(FindShownWidget("MakeSprites" + name));
        // A missing widget, or one that is not a numeric up-down, throws here, so a wrong name
        // fails the test instead of dereferencing null.
        if (!field)
        {
            throw std::runtime_error("No field MakeSprites" + name);
        }
        return *field;
    }

    // What the field's box shows.
    static std::wstring Text(const std::string& field)
    {
        auto* box = dynamic_cast<Ui::IEditBox*>(FindShownWidget("MakeSprites" + field + "/Panel"));
        // The placeholder text makes a missing box show up as a readable mismatch in any
        // comparison of the text.
        return box == nullptr ? L"(no box)" : box->GetText();
    }

    // Clears the field's text and types the number a key at a time, as a user does.
    void TypeInto(const std::string& field, int number)
    {
        Click("MakeSprites" + field + "/Panel");
        // Three backspaces clear a value of up to three digits, which covers the values typed in
        // these tests: at most 50, and the side field's maximum of 200.
        for (int character = 0; character < 3; ++character)
        {
            Key(SDLK_BACKSPACE);
        }
        // Each digit is typed on its own, so every partial value passes through the field's own
        // limits. Typing 45 into the yaw field first leaves 4, which is below that field's
        // minimum.
        for (const char digit : std::to_string(number))
        {
            Type(std::string(1, digit));
        }
    }

    void ClickOk() { Click("MakeSprites/OkCancel/Ok"); }

    static Vulkan::ICamera& CurrentCamera() { return *Renderer().GetStudio()->GetCamera(0); }

    static CameraState Camera()
    {
        Vulkan::ICamera& camera = CurrentCamera();
        // The view matrix and scale come from the camera's positioner; the projection matrix and
        // mode come from the camera itself.
        return {camera.GetPositioner()->GetViewMatrix(), camera.GetProjectionMatrix(), camera.GetProjectionMode(),
                camera.GetPositioner()->GetScale()};
    }

    // What the dialog measures when it opens at the elevation.
    static SpriteMakerSettings Measured(const Size& size, int elevation)
    {
        SpriteMakerSettings settings;
        // The measurement uses the live camera's positioner. Its result equals what the dialog
        // measured only while the camera stays as the dialog found it, which the first test
        // checks.
        Editor::InitialiseSpriteSizes(Editor::MeasureSpriteExtents(*CurrentCamera().GetPositioner(), elevation, size), settings);
        return settings;
    }

    static SpriteSizesOverride FieldsOf(const SpriteMakerSettings& settings)
    {
        const auto& quarter = settings.m_quarterSizes;
        const auto& side = settings.m_sideSizes;
        const auto& vertical = settings.m_verticalSizes;
        // The override stores unsigned short values, so each int32 size is narrowed here.
        const auto u16 = [](std::int32_t value) { return static_cast<unsigned short>(value); };
        // The quarter row takes only the XWidth, YHeight and ZWidth extents, in the x, y, z order
        // of the dialog's up-down fields.
        return {{u16(quarter[QuarterExtent::XWidth]), u16(quarter[QuarterExtent::YHeight]), u16(quarter[QuarterExtent::ZWidth])},
                {u16(side[0]), u16(side[1]), u16(side[2])},
                {u16(vertical[0]), u16(vertical[1]), u16(vertical[2])}};
    }

    // A key that is absent reads as "(missing)", so the comparison fails with a visible value
    // instead of an empty optional.
    static std::string Setting(const Common::Config::KeyWithDefault<int>& key) { return Config().Find(key.name).value_or("(missing)"); }

    // This vector is filled across every dialog a test shows and is never cleared.
    std::vector<SpriteSizesOverride> m_stored;
};

void ExpectScale(const Editor::SpriteScale& actual, const Editor::SpriteScale& expected, const char* view)
{
    // EXPECT_FLOAT_EQ allows a difference of a few units in the last place, so two scales computed
    // in the same way compare equal.
    EXPECT_FLOAT_EQ(actual.m_x, expected.m_x) << view;
    EXPECT_FLOAT_EQ(actual.m_y, expected.m_y) << view;
    EXPECT_FLOAT_EQ(actual.m_z, expected.m_z) << view;
}

void ExpectNearOne(const Editor::SpriteScale& scale, const char* view)
{
    // The tolerance of 0.1 holds only because Loco makes every extent span several view units.
    EXPECT_NEAR(scale.m_x, 1.0f, 0.1f) << view;
    EXPECT_NEAR(scale.m_y, 1.0f, 0.1f) << view;
    EXPECT_NEAR(scale.m_z, 1.0f, 0.1f) << view;
}

TEST_F(SpriteDialogRun, OkUnchangedStoresTheMeasuredSizesAndWritesTheFourSettings)
{
    const CameraState before = Camera();
    const SpriteMakerSettings measured = Measured(Loco, 40);
    std::optional<CameraState> whileOpen;
    // Both the capture and the click are queued, so the capture runs inside the modal loop while
    // the dialog is open, and the click runs after it.
    Then([&] { whileOpen = Camera(); });
    ClickOk();

    const auto settings = ShowDialog(Loco);

    ASSERT_TRUE(settings);
    EXPECT_EQ(whileOpen, before) << "the measurement works on a copy of the camera's positioner";
    EXPECT_EQ(Camera(), before);
    EXPECT_EQ(m_stored, std::vector<SpriteSizesOverride>{FieldsOf(measured)});
    EXPECT_EQ(settings->m_quarterSizes, measured.m_quarterSizes);
    EXPECT_EQ(settings->m_sideSizes, measured.m_sideSizes);
    EXPECT_EQ(settings->m_verticalSizes, measured.m_verticalSizes);
    ExpectScale(settings->m_quarterScale, measured.m_quarterScale, "quarter");
    ExpectScale(settings->m_sideScale, measured.m_sideScale, "side");
    ExpectScale(settings->m_verticalScale, measured.m_verticalScale, "vertical");
    ExpectNearOne(settings->m_quarterScale, "quarter");
    ExpectNearOne(settings->m_sideScale, "side");
    ExpectNearOne(settings->m_verticalScale, "vertical");
    // These four values come straight from the user settings written in the constructor.
    EXPECT_EQ(settings->m_views, 12);
    EXPECT_EQ(settings->m_yawAngle, 40);
    EXPECT_EQ(settings->m_magnify, 3);
    EXPECT_EQ(settings->m_shrink, 2);

    // Changed in the dialog, the four settings are written back.
    TypeInto("/Views/UpDown", 16);
    // The yaw angle is left untyped, so the second dialog must write back the 40 that the first
    // dialog stored.
    TypeInto("/Magnify/UpDown", 4);
    TypeInto("/Shrink/UpDown", 5);
    ClickOk();
    const auto changed = ShowDialog(Loco);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->m_views, 16);
    EXPECT_EQ(Setting(Editor::Settings::SpriteMakerViews), "16");
    EXPECT_EQ(Setting(Editor::Settings::SpriteMakerYawAngle), "40");
    EXPECT_EQ(Setting(Editor::Settings::SpriteMakerMagnify), "4");
    EXPECT_EQ(Setting(Editor::Settings::SpriteMakerShrink), "5");
}

TEST_F(SpriteDialogRun, DoublingTheQuarterXFieldDoublesTheXEdgeAndItsScale)
{
    const SpriteMakerSettings measured = Measured(Loco, 40);
    const auto& quarter = measured.m_quarterSizes;
    // Only the XWidth field is typed; the assertions below check which of the other quarter
    // extents and scale components follow it.
    TypeInto("/QuarterSizes/xUpDown", 2 * quarter[QuarterExtent::XWidth]);
    ClickOk();

    const auto settings = ShowDialog(Loco);

    ASSERT_TRUE(settings);
    const auto& doubled = settings->m_quarterSizes;
    EXPECT_EQ(doubled[QuarterExtent::XWidth], 2 * quarter[QuarterExtent::XWidth]);
    // XHeight has no field of its own, yet it doubles with XWidth. For example, measured extents
    // of 8 and 3 would become 16 and 6.
    EXPECT_EQ(doubled[QuarterExtent::XHeight], 2 * quarter[QuarterExtent::XHeight]);
    EXPECT_FLOAT_EQ(settings->m_quarterScale.m_x, 2.0f * measured.m_quarterScale.m_x);
    // The other edges keep their measure.
    EXPECT_EQ(doubled[QuarterExtent::ZWidth], quarter[QuarterExtent::ZWidth]);
    EXPECT_EQ(doubled[QuarterExtent::ZHeight], quarter[QuarterExtent::ZHeight]);
    EXPECT_EQ(doubled[QuarterExtent::YHeight], quarter[QuarterExtent::YHeight]);
    EXPECT_FLOAT_EQ(settings->m_quarterScale.m_y, measured.m_quarterScale.m_y);
    EXPECT_FLOAT_EQ(settings->m_quarterScale.m_z, measured.m_quarterScale.m_z);
    ASSERT_EQ(m_stored.size(), 1u);
    // The override's quarter m_x holds the typed width, not the measured one.
    EXPECT_EQ(m_stored.front().m_quarter.m_x, 2 * quarter[QuarterExtent::XWidth]);
}

// 45 typed a key at a time passes through 4, below the field's 5 to 85: that 4 was shown as 5
// at once, and the 5 typed after it made 55.
TEST_F(SpriteDialogRun, AChangedElevationIsUsedForRenderingWithTheSizesMeasuredAtTheFirst)
{
    const SpriteMakerSettings measured = Measured(Loco, 40);
    TypeInto("/YawAngle/UpDown", 45);
    std::wstring typed;
    Observe([&typed] { typed = Text("/YawAngle/UpDown"); });
    ClickOk();

    const auto settings = ShowDialog(Loco);

    ASSERT_TRUE(settings);
    // With the field's minimum of 5 applied to the partial 4, the box shows 45, not 55.
    EXPECT_EQ(typed, L"45");
    EXPECT_EQ(settings->m_yawAngle, 45);
    EXPECT_EQ(Setting(Editor::Settings::SpriteMakerYawAngle), "45");
    // The sizes stay those measured at elevation 40, even though the returned yaw angle is 45.
    EXPECT_EQ(settings->m_quarterSizes, measured.m_quarterSizes);
    EXPECT_EQ(settings->m_sideSizes, measured.m_sideSizes);
    EXPECT_EQ(settings->m_verticalSizes, measured.m_verticalSizes);
    // This check shows that the equalities above are not vacuous, because elevation 45 would
    // measure different sizes.
    EXPECT_NE(Measured(Loco, 45).m_quarterSizes, measured.m_quarterSizes) << "the elevation makes a difference";
}

TEST_F(SpriteDialogRun, AnOverrideFillsTheFieldsAndScalesAgainstTheFreshMeasure)
{
    // All nine values are distinct, so a field filled from the wrong slot shows up in the list of
    // shown values.
    const SpriteSizesOverride current{{30, 12, 20}, {25, 11, 9}, {18, 13, 22}};
    const SpriteMakerSettings measured = Measured(Loco, 40);
    std::vector<int> shown;
    Then([&] {
        for (const char* row : {"/QuarterSizes", "/SideSizes", "/VerticalSizes"})
        {
            for (const char* axis : {"/xUpDown", "/yUpDown", "/zUpDown"})
            {
                shown.push_back(Field(std::string(row) + axis).GetValue());
            }
        }
    });
    ClickOk();

    const auto settings = ShowDialog(Loco, current);

    // The list follows the row order quarter, side, vertical, with x, y, z within each row.
    EXPECT_EQ(shown, (std::vector<int>{30, 12, 20, 25, 11, 9, 18, 13, 22}));
    ASSERT_TRUE(settings);
    EXPECT_EQ(m_stored, std::vector<SpriteSizesOverride>{current});
    // Each scale is the override's size over the measured one, times that size's own rounding.
    const auto& quarter = measured.m_quarterSizes;
    // For example, a measured XWidth of 15 with a scale of 1.02 and an override of 30 gives 1.02 ×
    // 30 / 15 = 2.04.
    EXPECT_FLOAT_EQ(settings->m_quarterScale.m_x, measured.m_quarterScale.m_x * 30 / quarter[QuarterExtent::XWidth]);
    EXPECT_FLOAT_EQ(settings->m_quarterScale.m_y, measured.m_quarterScale.m_y * 12 / quarter[QuarterExtent::YHeight]);
    EXPECT_FLOAT_EQ(settings->m_sideScale.m_z, measured.m_sideScale.m_z * 9 / measured.m_sideSizes[2]);
    EXPECT_FLOAT_EQ(settings->m_verticalScale.m_y, measured.m_verticalScale.m_y * 13 / measured.m_verticalSizes[1]);
    EXPECT_EQ(settings->m_sideSizes, (std::array<std::int32_t, 3>{25, 11, 9}));
}

TEST_F(SpriteDialogRun, ASizeAboveTheFieldsMaximumIsCutToItAndItsScaleWithIt)
{
    constexpr Size Long{250, 10, 10};
    const SpriteMakerSettings measured = Measured(Long, 40);
    // The side view's x edge measures the full 250, which is above the field's maximum of 200.
    ASSERT_EQ(measured.m_sideSizes[0], 250);
    std::optional<int> shown;
    Then([&] { shown = Field("/SideSizes/xUpDown").GetValue(); });
    ClickOk();

    const auto settings = ShowDialog(Long);

    EXPECT_EQ(shown, 200);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->m_sideSizes[0], 200);
    // The scale is cut by the same ratio as the size, 200 / 250 = 0.8.
    EXPECT_FLOAT_EQ(settings->m_sideScale.m_x, measured.m_sideScale.m_x * 200.0f / 250.0f);
    ASSERT_EQ(m_stored.size(), 1u);
    EXPECT_EQ(m_stored.front().m_side.m_x, 200);
}

// A thin model seen from low: the side view's Z edge measures under half a unit, and the field
// shows its minimum, 1. Confirmed, the 1 is stored and the scale stays, where the ratio 1 / 0
// would have made it infinite.
TEST_F(SpriteDialogRun, AnExtentThatRoundsTo0TakesTheFieldsSizeAndKeepsItsScale)
{
    constexpr Size Thin{20, 10, 1};
    // Writing the setting before the dialog opens makes it open at elevation 5, the lowest value
    // the yaw field accepts, where the thin z edge measures smallest.
    Config().SetInt(Editor::Settings::SpriteMakerYawAngle.name, 5);
    const SpriteMakerSettings measured = Measured(Thin, 5);
    // Measured at this elevation, the side view's z extent rounds to 0.
    ASSERT_EQ(measured.m_sideSizes[2], 0);
    ClickOk();

    const auto settings = ShowDialog(Thin);

    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->m_sideSizes[2], 1);
    // The scale keeps its measured value instead of being multiplied by 1 / 0.
    EXPECT_FLOAT_EQ(settings->m_sideScale.m_z, measured.m_sideScale.m_z);
    EXPECT_TRUE(std::isfinite(settings->m_sideScale.m_z) && settings->m_sideScale.m_z > 0.0f);
    ASSERT_EQ(m_stored.size(), 1u);
    EXPECT_EQ(m_stored.front().m_side.m_z, 1);
}

TEST_F(SpriteDialogRun, CancelAndTheTitleBarsCloseButtonStoreNothingAndWriteNoSetting)
{
    for (const char* way : {"/OkCancel/Cancel", "/TitleBar/CloseButton"})
    {
        SCOPED_TRACE(way);
        // Typing into both a setting field and a size field gives each exit a change it must
        // discard.
        TypeInto("/Views/UpDown", 30);
        TypeInto("/QuarterSizes/xUpDown", 50);
        Click(std::string("MakeSprites") + way);

        const auto settings = ShowDialog(Loco);

        EXPECT_FALSE(settings);
        EXPECT_TRUE(m_stored.empty());
        // Neither iteration writes any setting, so the values still match the constructor's user
        // settings.
        EXPECT_EQ(Setting(Editor::Settings::SpriteMakerViews), "12");
        EXPECT_EQ(Setting(Editor::Settings::SpriteMakerYawAngle), "40");
        EXPECT_EQ(Setting(Editor::Settings::SpriteMakerMagnify), "3");
        EXPECT_EQ(Setting(Editor::Settings::SpriteMakerShrink), "2");
    }
}
} // namespace
