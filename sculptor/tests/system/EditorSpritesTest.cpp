// Sprite sets made from the running editor with its real studio: whatever the editor shows around
// the model, every picture holds the model alone and the studio is as it was afterwards, also when
// one of its steps fails; a brick's gradient shows in them as it shows in the view; views that are
// not written are told in one notice.
#include "EditorStage.h"
#include "base/EditorSettings.h"
#include "pictures/LineColors.h"
#include "service/StudioForSprites.h"
#include "sprites/MakeSprites.h"
#include "sprites/SpriteMeasurement.h"

#include <artkit/Palette.h>
#include <artkit/PixelArray.h>
#include <artkit/Tools.h>
#include <blueprint/Blueprint.h>
#include <common/ConfigKeys.h>
#include <gizmos/Gizmos.h>
#include <prism/Camera.h>
#include <prism/Prism.h>
#include <prism/Studio.h>
#include <prism/Sun.h>
#include <testsupport/WorldPictures.h>
#include <toolbelt/Singleton.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace EditorTest
{
namespace
{
namespace Entry = Editor::MainMenuEntry;
using testing::AllOf;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

const Common::Rgb Purple{120, 90, 200};
const Common::Rgb Teal{40, 160, 150};
const Common::Rgb Ochre{200, 150, 40};
constexpr int Magnify = 6;
// The eight views' names.
const std::vector<int> Angles{0, 45, 90, 135, 180, 225, 270, 315};

// The drawables the editor shows its user, each shown or not.
struct Aids
{
    bool sunArrow = false;
    float sunTurn = 0.0f;
    bool coordinateArrows = false;
    std::int32_t background = 0;
    std::vector<bool> limits;
    std::size_t selected = 0;
    bool tool = false;
    std::vector<bool> bricks;

    bool operator==(const Aids&) const = default;
};

void PrintTo(const Aids& aids, std::ostream* out)
{
    *out << "{sun arrow " << aids.sunArrow << " turned " << aids.sunTurn << ", axis arrows " << aids.coordinateArrows
         << ", background " << aids.background << ", limits " << testing::PrintToString(aids.limits) << ", selected "
         << aids.selected << ", tool " << aids.tool << ", bricks shown " << testing::PrintToString(aids.bricks) << "}";
}

// What a failed run must leave alone.
struct DocumentState
{
    const Editor::Document* document = nullptr;
    const Model::IModel* model = nullptr;
    std::string path;
    std::string name;
    Model::IModel::Cell size;
    std::vector<Model::IBrick::Position> bricks;
    bool canUndo = false;

    bool operator==(const DocumentState&) const = default;
};

class EditorSpriteRun : public EditorStage
{
protected:
    explicit EditorSpriteRun(RowsChange change = [](Rows rows) { return rows; })
        : EditorStage(Dialogs::Fake, "Editor/SpriteMaker/Magnify = " + std::to_string(Magnify) + "\n", Clock::Real, change)
    {
    }

    static Vulkan::ISun& Sun() { return *Renderer().GetStudio()->GetSun(); }

    static Aids AidsNow()
    {
        auto& editor = TheEditor();
        Aids aids;
        aids.sunArrow = Sun().IsDirectionShown();
        aids.sunTurn = Sun().GetRotationY();
        aids.coordinateArrows = editor.GetCoordinateArrows()->IsVisible();
        aids.background = editor.GetCurrentBackground();
        for (const Vulkan::IInstance* drawable : editor.GetLimitsDisplay()->Drawables())
        {
            aids.limits.push_back(drawable->IsVisible());
        }
        aids.selected = editor.GetSelection()->Count();
        aids.tool = editor.GetCurrentTool() != nullptr;
        for (const auto& brick : TheModel()->Bricks())
        {
            aids.bricks.push_back(brick->IsShown());
        }
        return aids;
    }

    static DocumentState DocumentNow()
    {
        const auto* document = TheEditor().GetDocument();
        DocumentState state;
        state.document = document;
        state.model = TheModel();
        state.path = document->GetPath().String();
        state.name = TheModel()->GetName();
        state.size = TheModel()->GetSize();
        for (const auto& brick : TheModel()->Bricks())
        {
            state.bricks.push_back(brick->GetPosition());
        }
        state.canUndo = TheEditor().GetCommandExecutor()->CanUndo();
        return state;
    }

    // A model whose one cube the ceiling hides, the editor's refresh run: what the editor shows.
    Aids CubeUnderTheCeiling()
    {
        NewModel("Tower", 4, 3, 4);
        PlaceCube(1, 2, 1, Purple);
        TheEditor().GetEditLimits()->SetCeiling(2);
        RunRefreshes();
        return AidsNow();
    }

    // Through the menu; the dialog's script runs in its modal loop, and the run follows OK.
    void MakeSprites(const std::function<void()>& fillDialog = [] {})
    {
        ClickOption(Entry::MakeSprites);
        fillDialog();
        Click("MakeSprites/OkCancel/Ok");
        RunScript();
    }

    void TypeInto(const std::string& field, int number) { ReplaceField("MakeSprites" + field + "/Panel", std::to_string(number), 3); }

    static boost::intrusive_ptr<Tools::IPixelArray> Sprite(const std::string& file)
    {
        return Vyko::Singleton<Tools::Content::STools>::Instance()->LoadPixelArray("content/sprites/" + file);
    }

    // The same model's sprite set, made by the sprite run alone from a world that holds nothing
    // but its bricks, each in its own look, and the solid background.
    void MakeSpritesOfTheModelAlone(const std::string& name)
    {
        auto& editor = TheEditor();
        editor.DropTool();
        editor.GetSelection()->Clear();
        auto& limits = *editor.GetLimitsDisplay();
        limits.SetFloor(limits.GetBottomRow());
        limits.SetCeiling(static_cast<std::uint16_t>(limits.GetTopRow() + 1));
        RunFrames(2);
        // No frame from here on: the refresh would show the sun's arrow again.
        Sun().ShowDirection(false);
        editor.GetCoordinateArrows()->Hide();
        for (Vulkan::IInstance* drawable : limits.Drawables())
        {
            drawable->Hide();
        }
        if (editor.GetCurrentBackground() != 1)
        {
            editor.ToggleBackground();
        }
        // As the dialog measured them when it opened, with its settings.
        Editor::SpriteMakerSettings settings;
        Editor::InitialiseSpriteSizes(
            Editor::MeasureSpriteExtents(*Renderer().GetStudio()->GetCamera(0)->GetPositioner(), settings.m_yawAngle, TheModel()->GetSize()),
            settings);
        settings.m_magnify = Magnify;
        const auto report = Editor::MakeSprites(settings, TheModel()->GetSize(), name);
        EXPECT_TRUE(report.AllWritten());
    }

    // Pixels that show something the editor draws for its user: the sun's lit yellow arrow, or
    // the unlit lines of the selection, the paste preview, the hovered brick and the model's box.
    static int OverlayPixels(const Tools::IPixelArray& sprite)
    {
        const Common::Rgb lines[] = {{255, 255, 255}, {255, 127, 0}, {255, 64, 0}, {192, 192, 0},
                                     {0, 255, 127},   {190, 32, 32},  {32, 190, 32}};
        const auto size = sprite.GetSize();
        return ::Test::CountPixels(sprite, {{0, 0}, {size.m_x, size.m_y}}, [&](const Tools::Color& pixel) {
            return ::Test::ShowsLit(pixel, {250, 250, 0, 255}, 8) ||
                   std::ranges::any_of(lines, [&](const Common::Rgb& line) { return SculptorTest::ShowsLine(pixel, line); });
        });
    }

    void ExpectOneNotice(const std::wstring& start, const std::wstring& end)
    {
        const auto& notices = FakeDialogs().messageBoxes;
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].kind, UiWindows::Notice);
        EXPECT_TRUE(notices[0].shown);
        EXPECT_THAT(notices[0].text, AllOf(StartsWith(start), EndsWith(end)));
    }

    static std::vector<std::string> Named(const std::string& name, const std::vector<int>& angles)
    {
        std::vector<std::string> files;
        for (const int angle : angles)
        {
            files.push_back(name + "_" + std::to_string(angle) + ".png");
        }
        std::ranges::sort(files);
        return files;
    }
};

TEST_F(EditorSpriteRun, ShowsTheModelAloneWhateverTheEditorShowsAndPutsAllBackAsItWas)
{
    NewModel("Tower", 4, 4, 4);
    AimAtModel();
    PlaceCube(1, 0, 1, Purple);
    PlaceCube(1, 1, 1, Teal);
    PlaceCube(1, 3, 1, Ochre);
    auto& editor = TheEditor();
    // The lowest cube below the floor, in the shadow look; the highest above the ceiling, hidden;
    // both rims shown where they cut into the model.
    editor.GetEditLimits()->SetFloor(1);
    editor.GetEditLimits()->SetCeiling(3);
    // The middle cube copied; the paste tool current, its preview in front of the cube, which
    // the pointer hovers; the cube selected again.
    editor.GetSelection()->Add(BrickAt({1, 1, 1}));
    RunUntilOptionIs(Entry::Copy, Editor::ButtonState::Normal);
    ClickOption(Entry::Copy);
    RunScript();
    RunUntilOptionIs(Entry::Paste, Editor::ButtonState::Normal);
    ClickOption(Entry::Paste);
    MoveTo(CellPoints::Front({1, 1, 1}));
    RunScript();
    RunRefreshes();
    editor.GetSelection()->Add(BrickAt({1, 1, 1}));
    Sun().SetRotationY(0.75f);
    RunRefreshes();
    const Aids before = AidsNow();
    ASSERT_TRUE(before.sunArrow);
    ASSERT_TRUE(before.coordinateArrows);
    ASSERT_TRUE(before.tool);
    ASSERT_EQ(before.selected, 1u);
    ASSERT_EQ(std::ranges::count(before.bricks, true), 2);
    ASSERT_EQ(std::ranges::count(before.limits, true), 9) << "the box, two rims and a grid or an arrow a side";

    MakeSprites();

    EXPECT_EQ(AidsNow(), before);
    EXPECT_THAT(FakeDialogs().messageBoxes, IsEmpty()) << "every view was written";
    MakeSpritesOfTheModelAlone("Alone");
    std::vector<std::string> expected = Named("Tower", Angles);
    const auto alone = Named("Alone", Angles);
    expected.insert(expected.end(), alone.begin(), alone.end());
    std::ranges::sort(expected);
    ASSERT_EQ(FilesIn("content/sprites"), expected);
    for (const int angle : Angles)
    {
        const std::string view = "_" + std::to_string(angle) + ".png";
        const auto sprite = Sprite("Tower" + view);
        const auto reference = Sprite("Alone" + view);
        ASSERT_TRUE(sprite && reference) << view;
        EXPECT_EQ(OverlayPixels(*sprite), 0) << view;
        EXPECT_EQ(sprite->GetSize(), reference->GetSize()) << view;
        EXPECT_TRUE(sprite->Equals(*reference)) << view;
    }

    ShutDown();
    EXPECT_THAT(Log().Errors(), IsEmpty());
    EXPECT_THAT(Log().Warnings(), Not(Contains(HasSubstr("Sprite view"))));
}

// Nothing that runs between frames may show again what the studio hid for the sprites.
TEST_F(EditorSpriteRun, WhileTheStudioIsReadiedTheRefreshAndTheUpdateShowNothingItHid)
{
    const Aids before = CubeUnderTheCeiling();
    auto& editor = TheEditor();
    ASSERT_TRUE(before.sunArrow);
    ASSERT_EQ(before.bricks, std::vector<bool>{false});

    {
        const Editor::SculptorImpl::StudioForSprites studio(editor);
        editor.RefreshUi();
        editor.Update();

        const Aids readied = AidsNow();
        EXPECT_FALSE(readied.sunArrow);
        EXPECT_FALSE(readied.coordinateArrows);
        EXPECT_EQ(readied.background, 1);
        EXPECT_EQ(std::ranges::count(readied.limits, true), 0);
        EXPECT_EQ(readied.bricks, std::vector<bool>{true}) << "the ceiling hides nothing from the sprites";
    }

    EXPECT_EQ(AidsNow(), before);
    ShutDown();
    EXPECT_THAT(Log().Errors(), IsEmpty());
}

// With the light off every face shows the palette's colours as they are, so each pixel of the
// brick names its place in the brick's ramp.
TEST_F(EditorSpriteRun, AGradientClickedOnABrickShowsAsBandsOfItsRampInTheViewAndInTheSprites)
{
    NewModel("Banded", 5, 4, 5);
    AimAtModel();
    const auto palette = Vyko::Singleton<Tools::Content::STools>::Instance()->GetDefaultPalette();
    // A middle shade of the first ramp, with three darker ones below it.
    const Tools::PaletteEntry own{0, 5, static_cast<unsigned char>(palette->GetRamp(0).size()), 0};
    const Tools::Color color = palette->GetColor(own);
    auto cube = Vyko::Singleton<Model::SBlueprint>::Instance()->NewBrick(Model::BrickKind::Cube);
    cube->SetSize({3, 3, 3});
    cube->SetColor({color.m_x, color.m_y, color.m_z});
    TheModel()->PlaceBrick({1, 0, 1}, cube);
    ClickOption(Entry::StudioWindow);
    RunScript();
    RunRefreshes();
    Click("Studio/Light/CheckBox");
    Click("Studio/TitleBar/CloseButton");
    RunScript();

    ChooseTool("/GradientX");
    for (int click = 0; click < 3; ++click)
    {
        ClickWorld(Top({2, 2, 2}));
    }
    ASSERT_EQ(BrickAt({1, 0, 1})->GetGradient(), (Model::IBrick::Gradient{-3, 0, 0}));
    // The pointer and the hovered brick's box away from the top face, the axis arrows hidden.
    MoveTo(5, 5);
    Key(SDLK_k);
    RunScript();
    RunRefreshes();
    const auto view = Picture("editor_gradient");
    ASSERT_NE(view, nullptr);

    // Across the top face along x, the ramp's places from the brick's own down to three darker,
    // where the sun's arrow leaves the face in sight.
    std::vector<int> acrossTop;
    int seen = 0;
    for (float x = 1.05f; x < 4.0f; x += 0.05f)
    {
        const auto pixel = ::Test::PixelOf(Renderer(), {x, 3.0f, 1.5f}, view->GetSize().m_x, view->GetSize().m_y);
        const auto place = ::Test::RampPlaceOf(*palette, own,
                                               view->GetPixel(static_cast<unsigned short>(pixel.m_x), static_cast<unsigned short>(pixel.m_y)));
        seen += place ? 1 : 0;
        if (place && (acrossTop.empty() || acrossTop.back() != *place))
        {
            acrossTop.push_back(*place);
        }
    }
    EXPECT_GT(seen, 40);
    EXPECT_EQ(acrossTop, (std::vector<int>{0, -1, -2, -3}));

    MakeSprites();
    ASSERT_EQ(FilesIn("content/sprites"), Named("Banded", Angles));
    const Common::Rgb background = Common::Config::ReadKey(Editor::Settings::SolidBackgroundColor);
    for (const int angle : Angles)
    {
        const auto sprite = Sprite("Banded_" + std::to_string(angle) + ".png");
        ASSERT_NE(sprite, nullptr) << angle;
        std::set<int> shades;
        const auto size = sprite->GetSize();
        const int strays = ::Test::CountPixels(*sprite, {{0, 0}, {size.m_x, size.m_y}}, [&](const Tools::Color& pixel) {
            const auto place = ::Test::RampPlaceOf(*palette, own, pixel);
            if (place && *place <= 0 && *place >= -3)
            {
                shades.insert(*place);
                return false;
            }
            return pixel != Tools::Color{background.m_r, background.m_g, background.m_b, 255};
        });
        EXPECT_EQ(strays, 0) << "view " << angle << ": pixels neither the background nor the brick's shades";
        EXPECT_EQ(shades, (std::set<int>{0, -1, -2, -3})) << "view " << angle;
    }

    ShutDown();
    EXPECT_THAT(Log().Errors(), IsEmpty());
}

// Backgrounds that draw nothing; showing one fails while failing is set, as a device allocation
// can fail.
class FailingBackground final : public Tools::IBackground
{
public:
    static inline bool failing = false;

    void Show() override
    {
        if (failing)
        {
            throw std::bad_alloc();
        }
    }
    void Hide() override {}
};

class FailingBackgrounds final : public Tools::SGizmos
{
public:
    boost::intrusive_ptr<Tools::ICage> CreateCage(float, float, std::uint32_t, std::uint32_t) override { return nullptr; }
    boost::intrusive_ptr<Tools::IBackground> CreateEditBackground() override { return new FailingBackground(); }
    boost::intrusive_ptr<Tools::IBackground> CreateSolidBackground(const Common::Rgb&) override
    {
        return new FailingBackground();
    }
};

class EditorSpriteStudio : public EditorSpriteRun
{
protected:
    EditorSpriteStudio()
        : EditorSpriteRun([](Rows rows) {
              return Replaced(std::move(rows), &Core::Environment::Service<Tools::SGizmos, &Tools::ManufactureGizmos>,
                              RowOf<Tools::SGizmos, FailingBackgrounds>);
          })
    {
    }
};

// The studio put itself back in its destructor with nothing to catch a step that failed there:
// the program ended through std::terminate, the unsaved model with it.
TEST_F(EditorSpriteStudio, AStepThatFailsToPutTheStudioBackIsLoggedAndTheOthersStillRun)
{
    const Aids before = CubeUnderTheCeiling();
    auto& editor = TheEditor();
    ASSERT_TRUE(before.sunArrow);
    ASSERT_TRUE(before.coordinateArrows);

    {
        const Editor::SculptorImpl::StudioForSprites studio(editor);
        FailingBackground::failing = true;
    }
    FailingBackground::failing = false;

    EXPECT_EQ(AidsNow(), before);
    EXPECT_THAT(Log().Errors(), Contains(AllOf(HasSubstr("background"), HasSubstr("std::bad_alloc"))));
    // No longer readied: the refresh shows the editor's own again.
    Sun().ShowDirection(false);
    editor.RefreshUi();
    EXPECT_TRUE(Sun().IsDirectionShown());
    ShutDown();
}

TEST_F(EditorSpriteRun, ASpritesFolderThatIsAFileIsToldInANoticeAndTheDocumentStaysAsItWas)
{
    NewModel("Tower", 2, 2, 2);
    PlaceCube(0, 0, 0, Purple);
    RunRefreshes();
    std::filesystem::remove_all("content/sprites");
    std::ofstream("content/sprites") << "not a folder\n";
    const DocumentState before = DocumentNow();

    MakeSprites();

    ExpectOneNotice(L"0 of 8 sprites were written to content/sprites.\nFailed to write PNG file: content/sprites/Tower_0.png: ",
                    L"Not a directory");
    EXPECT_EQ(DocumentNow(), before);
    EXPECT_TRUE(std::filesystem::is_regular_file("content/sprites"));
    RunRefreshes();
    ShutDown();
    const auto errors = Log().Errors();
    ASSERT_EQ(errors.size(), 8u) << "one line per view";
    for (std::size_t view = 0; view < errors.size(); ++view)
    {
        EXPECT_THAT(errors[view], StartsWith("Failed to write PNG file: content/sprites/Tower_" + std::to_string(Angles[view]) + ".png: "));
    }
}

// Magnified a hundred times, quarter views 200 + 200 view units wide are more than a picture can
// hold; the side and vertical views between them are written.
TEST_F(EditorSpriteRun, ViewsTooLargeForAPictureAreToldInANoticeAndTheOthersWritten)
{
    NewModel("Tower", 1, 1, 1);
    PlaceCube(0, 0, 0, Purple);
    RunRefreshes();
    const DocumentState before = DocumentNow();

    MakeSprites([this] {
        TypeInto("/Magnify/UpDown", 100);
        TypeInto("/QuarterSizes/xUpDown", 200);
        TypeInto("/QuarterSizes/zUpDown", 200);
    });

    ExpectOneNotice(L"4 of 8 sprites were written to content/sprites.\nSprite view 0 of Tower would be 80000 x ",
                    L" pixels, more than a picture can hold.");
    EXPECT_EQ(FilesIn("content/sprites"), Named("Tower", {45, 135, 225, 315}));
    EXPECT_EQ(DocumentNow(), before);
    ShutDown();
    EXPECT_THAT(Log().Errors(), IsEmpty());
    auto warnings = Log().Warnings();
    std::erase_if(warnings, [](const std::string& warning) { return !warning.starts_with("Sprite view "); });
    ASSERT_EQ(warnings.size(), 4u) << "one line per view";
    for (std::size_t quarter = 0; quarter < warnings.size(); ++quarter)
    {
        EXPECT_THAT(warnings[quarter], StartsWith("Sprite view " + std::to_string(Angles[2 * quarter]) + " of Tower would be "));
    }
}
} // namespace
} // namespace EditorTest
