// The studio window over the renderer's real studio on the headless stage: what it shows when
// built, what each control does to the sun and the ambient light, the switches it applies from the
// configuration, what it stores when it goes, and its picture.
#include "ToolsWindowTesting.h"
#include "windows/StudioWindow.h"

#include <common/ConfigKeys.h>
#include <prism/Studio.h>
#include <prism/Sun.h>
#include <testsupport/ExpectApplicationError.h>
#include <testsupport/HeadlessStage.h>
#include <testsupport/PictureChecks.h>
#include <testsupport/Printers.h>
#include <trellis/Button.h>
#include <trellis/NumericUpDown.h>
#include <trellis/Text.h>
#include <trellis/TitledWindow.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace
{
using EditorTest::Content;
using EditorTest::PlaceOf;

// Cells of 16 pixels.
Ui::Pixels Cell(unsigned x, unsigned y)
{
    return {static_cast<unsigned short>(16 * x), static_cast<unsigned short>(16 * y)};
}

class StudioWindowTest : public Test::HeadlessStage
{
protected:
    StudioWindowTest() : HeadlessStage("sculptor", 200, 460) {}

    Editor::StudioWindow& Build()
    {
        m_studio = Editor::BuildStudioWindow([this](bool lit) { m_lit.push_back(lit); });
        return *m_studio;
    }

    Vulkan::IStudio& Studio() { return *Renderer().GetStudio(); }
    Vulkan::ISun& Sun() { return *Studio().GetSun(); }
    // The totem's value once the frame utility has committed what was written.
    bool LightAttached()
    {
        Frames().Tick();
        return Totem().LightAttached.Read();
    }

    boost::intrusive_ptr<Editor::StudioWindow> m_studio;
    std::vector<bool> m_lit;
};

TEST_F(StudioWindowTest, ShowsTheStudioAsTheRendererHasItAndAppliesTheStoredSwitchesHidden)
{
    Sun().SetElevation(35);
    Sun().SetAzimuth(270);
    auto& studio = Build();

    EXPECT_EQ(studio.YawAngle().GetValue(), 35);
    EXPECT_EQ(studio.PitchAngle().GetValue(), 270);
    // "Studio/Sun/DefaultIntensityPermille" 800, and the ambient {51,51,51} of "Studio/Ambient/DefaultColor".
    EXPECT_EQ(studio.Intensity().GetValue(), 80);
    EXPECT_EQ(studio.Ambient().GetValue(), 20);
    // Both switches default to on; pressing a box runs its handler once more.
    EXPECT_THAT(m_lit, testing::ElementsAre(true, true));
    EXPECT_FALSE(studio.LightBox().IsReleased());
    EXPECT_FALSE(studio.AttachBox().IsReleased());
    EXPECT_TRUE(LightAttached());
    EXPECT_FALSE(studio.GetWidget()->IsShown());
    EXPECT_EQ(Config().Find("Editor/Studio/LightAttached"), std::string("1"));
    EXPECT_EQ(Config().Find("Editor/Studio/LightModel"), std::string("1"));
    EXPECT_EQ(Config().Find("Editor/Position/Studio"), std::string("{350,50}"));
    EXPECT_EQ(dynamic_cast<Ui::IRectangular&>(*studio.GetWidget()).GetPosition(), (Ui::Pixels{350, 50}));

    // A box released by the user reaches the callback and the totem.
    studio.LightBox().Release();
    studio.AttachBox().Release();
    EXPECT_THAT(m_lit, testing::ElementsAre(true, true, false));
    EXPECT_FALSE(LightAttached());
    studio.AttachBox().Press();
    EXPECT_TRUE(LightAttached());
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}

TEST_F(StudioWindowTest, StoredSwitchesOfNoneLeaveTheBoxesReleasedAndTellTheCallbackOnce)
{
    Config().Set("Editor/Studio/LightModel", "0");
    Config().Set("Editor/Studio/LightAttached", "0");
    auto& studio = Build();
    EXPECT_THAT(m_lit, testing::ElementsAre(false));
    EXPECT_TRUE(studio.LightBox().IsReleased());
    EXPECT_TRUE(studio.AttachBox().IsReleased());
    EXPECT_FALSE(LightAttached());
}

TEST_F(StudioWindowTest, EachControlSetsWhatItNames)
{
    auto& studio = Build();
    studio.YawAngle().SetValue(60);
    studio.PitchAngle().SetValue(300);
    EXPECT_EQ(Sun().GetElevation(), 60);
    EXPECT_EQ(Sun().GetAzimuth(), 300);
    // Held to their ranges: the elevation to 90, the azimuth to 360.
    studio.YawAngle().SetValue(120);
    studio.PitchAngle().SetValue(400);
    EXPECT_EQ(Sun().GetElevation(), 90);
    EXPECT_EQ(Sun().GetAzimuth(), 360);

    for (const auto& [percent, intensity] : {std::pair{200, 2.0f}, std::pair{0, 0.0f}, std::pair{55, 0.55f}})
    {
        studio.Intensity().SetValue(percent);
        EXPECT_FLOAT_EQ(Sun().GetIntensity(), intensity) << percent;
    }
    for (const auto& [percent, grey] : {std::pair{100, 255}, std::pair{50, 127}, std::pair{0, 0}, std::pair{1, 2}})
    {
        studio.Ambient().SetValue(percent);
        const auto g = static_cast<std::uint8_t>(grey);
        EXPECT_EQ(Studio().GetAmbientColor(), (Common::Rgb{g, g, g})) << percent;
    }
}

TEST_F(StudioWindowTest, AnAmbientColourThatIsNotGreyShowsItsMeanAndTurnsGreyAtTheFirstChange)
{
    Studio().SetAmbientColor({255, 0, 0});
    auto& studio = Build();
    EXPECT_EQ(studio.Ambient().GetValue(), 33);
    EXPECT_EQ(Studio().GetAmbientColor(), (Common::Rgb{255, 0, 0}));
    studio.Ambient().SetValue(34);
    EXPECT_EQ(Studio().GetAmbientColor(), (Common::Rgb{86, 86, 86}));
}

TEST_F(StudioWindowTest, GoingStoresThePositionTheSwitchesTheIntensityAndTheAmbientGrey)
{
    auto& studio = Build();
    dynamic_cast<Ui::IRectangular&>(*studio.GetWidget()).SetPosition({120, 80});
    studio.LightBox().Release();
    studio.Intensity().SetValue(200);
    studio.Ambient().SetValue(50);
    m_studio.reset();

    EXPECT_EQ(Config().Find("Editor/Position/Studio"), std::string("{120,80}"));
    EXPECT_EQ(Config().Find("Editor/Studio/LightAttached"), std::string("1"));
    EXPECT_EQ(Config().Find("Editor/Studio/LightModel"), std::string("0"));
    EXPECT_EQ(Config().Find("Studio/Sun/DefaultIntensityPermille"), std::string("2000"));
    EXPECT_EQ(Config().Find("Studio/Ambient/DefaultColor"), std::string("{127,127,127}"));
}

// Each start the renderer reads the stored intensity and ambient colour and the window shows them
// as percents; each end the window stores them again. Truncated both ways, an ambient of 50 came
// back as 49, then 48, 47; a colour the user never touched came back as the grey of its truncated
// mean, and an intensity of 805 permille as the 810 of the 81 percent shown.
TEST_F(StudioWindowTest, TheIntensityAndTheAmbientComeBackAsTheyWereLeftAtEveryStart)
{
    const std::string intensity = "Studio/Sun/DefaultIntensityPermille";
    const std::string ambient = "Studio/Ambient/DefaultColor";
    struct Case
    {
        const std::string& key;
        const char* stored;
        std::optional<std::int32_t> changedTo; // at the first start
        std::int32_t shown; // at the first start, and at the later ones after a change
        const char* kept;
    };
    const Case cases[] = {
        {ambient, "{51,51,51}", std::nullopt, 20, "{51,51,51}"},
        {ambient, "{51,51,51}", 50, 50, "{127,127,127}"},
        {ambient, "{51,51,51}", 100, 100, "{255,255,255}"},
        {ambient, "{100,120,140}", 0, 0, "{0,0,0}"},
        {ambient, "{100,100,100}", std::nullopt, 39, "{100,100,100}"},
        {ambient, "{100,120,140}", std::nullopt, 47, "{100,120,140}"},
        {intensity, "805", std::nullopt, 81, "805"},
        {intensity, "805", 50, 50, "500"},
        {intensity, "800", 0, 0, "0"},
        // The renderer starts from full intensity at most; what is stored stays.
        {intensity, "1500", std::nullopt, 100, "1500"},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.key + " " + entry.stored +
                     (entry.changedTo ? " changed to " + std::to_string(*entry.changedTo) : ""));
        Config().Set(entry.key, entry.stored);
        for (int start = 0; start < 3; ++start)
        {
            // As the renderer starts its studio.
            const int permille = Common::Config::ReadKey(Common::Config::KeyWithDefault<int>{intensity, 800});
            Sun().SetIntensity(static_cast<float>(std::clamp(permille, 0, 1000)) / 1000.0f);
            Studio().SetAmbientColor(
                Common::Config::ReadKey(Common::Config::KeyWithDefault<Common::Rgb>{ambient, {51, 51, 51}}));
            auto& studio = Build();
            Ui::INumericUpDown& box = entry.key == intensity ? studio.Intensity() : studio.Ambient();
            if (start == 0 && entry.changedTo)
            {
                box.SetValue(*entry.changedTo);
            }
            EXPECT_EQ(box.GetValue(), entry.shown) << "start " << start;
            m_studio.reset();
            EXPECT_EQ(Config().Find(entry.key), std::string(entry.kept)) << "start " << start;
        }
    }
}

TEST_F(StudioWindowTest, AnUnreadablePositionOrCellSizeBuildsNothing)
{
    for (const auto& [key, text] : {std::pair{"Editor/Position/Studio", "{350}"}, std::pair{"Ui/Font/CellSize", "{a,16}"}})
    {
        Config().Set("Editor/Position/Studio", "{350,50}");
        Config().Set("Ui/Font/CellSize", "{16,16}");
        Config().Set(key, text);
        ::Test::ExpectApplicationError([this] { Build(); }, std::string("Failed to read configuration key: ") + key + ".");
    }
    Config().Set("Ui/Font/CellSize", "{16,16}");
    EXPECT_TRUE(m_lit.empty());
    EXPECT_FALSE(Config().Find("Editor/Studio/LightModel"));
}

TEST_F(StudioWindowTest, AnEmptyLightCallbackIsABadFunctionCall)
{
    EXPECT_THROW(Editor::BuildStudioWindow({}), std::bad_function_call);
}

TEST_F(StudioWindowTest, PictureShowsTheBoxesInTheirStatesAndEveryControlInItsCell)
{
    Config().Set("Editor/Studio/LightModel", "0");
    Config().Set("Editor/Position/Studio", "{20,10}");
    auto& studio = Build();
    Windows().Show(m_studio, 0);
    studio.GetWidget()->Show();
    const auto& picture = Draw("studio_window");

    auto& window = dynamic_cast<Ui::ITitledWindow&>(*studio.GetWidget());
    EXPECT_EQ(window.GetTitleBar()->GetCaption(), L"Studio");
    EXPECT_EQ(window.GetSize(), (Ui::Pixels{128, static_cast<unsigned short>(window.GetTitleBar()->GetSize().m_y + 23 * 16)}));
    // The attach box pressed shows its tick, the light box released its empty box; the labels
    // stand right of them.
    EXPECT_EQ(PlaceOf(window, studio.AttachBox()), Cell(1, 3));
    EXPECT_EQ(PlaceOf(window, studio.LightBox()), Cell(1, 6));
    EXPECT_TRUE(ShowsIcon(picture, Tools::IconId::CheckBoxDown, studio.AttachBox().GetPosition()));
    EXPECT_TRUE(ShowsIcon(picture, Tools::IconId::CheckBoxUp, studio.LightBox().GetPosition()));
    for (const std::string name : {"Studio/Attach", "Studio/Light"})
    {
        auto& label = Content<Ui::IText>(window, name + "/Label");
        const Ui::Pixels at = label.GetPosition();
        EXPECT_GE(PlaceOf(window, label).m_x, Cell(3, 0).m_x) << name;
        EXPECT_GT(::Test::TextPixels(picture, at.m_x, at.m_y, label.GetSize().m_x, label.GetSize().m_y), 10) << name;
    }

    // Each control's label at its cell, the up-down a cell below it, and both drawn.
    const std::vector<std::pair<std::string, unsigned>> controls{
        {"Studio/YawAngle", 9}, {"Studio/PitchAngle", 13}, {"Studio/Intensity", 17}, {"Studio/Ambient", 21}};
    for (const auto& [name, row] : controls)
    {
        auto& label = Content<Ui::IText>(window, name + "/Label");
        auto& field = Content<Ui::INumericUpDown>(window, name + "/UpDown");
        EXPECT_EQ(PlaceOf(window, label), Cell(1, row)) << name;
        EXPECT_EQ(PlaceOf(window, field), Cell(1, row + 1)) << name;
        const Ui::Pixels labelAt = label.GetPosition();
        EXPECT_GT(::Test::TextPixels(picture, labelAt.m_x, labelAt.m_y, label.GetSize().m_x, 16), 10) << name;
        const Ui::Pixels fieldAt = field.GetPosition();
        EXPECT_GT(::Test::TextPixels(picture, fieldAt.m_x, fieldAt.m_y, 64, 32), 5) << name << "'s value";
    }
    EXPECT_EQ(Content<Ui::IText>(window, "Studio/YawAngle/Label").GetText(), L"Yaw Angle");
    EXPECT_EQ(Content<Ui::IText>(window, "Studio/Ambient/Label").GetText(), L"Ambient");
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}
} // namespace
