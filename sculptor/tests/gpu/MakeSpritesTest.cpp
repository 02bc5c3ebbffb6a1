// Sprite sets of a small model rendered by the headless engine and written as PNG files. The eight
// views are also written to build/screenshots/sculptor/sprite_<angle>.png for people to look at.
#include "SpriteStage.h"
#include "sprites/CropToContent.h"
#include "sprites/SpriteViewSizes.h"

#include <artkit/PixelArray.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/Unprivileged.h>
#include <testsupport/WorldPictures.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>

namespace
{
using SpriteTest::SpriteStage;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;

// Opaque form of the stage's background colour; the pixel tests compare against it exactly, so any
// different pixel counts as model.
const Tools::Color Background{SpriteTest::SolidBackground.m_r, SpriteTest::SolidBackground.m_g, SpriteTest::SolidBackground.m_b, 255};

// Expected file set, for example "Loco" with angles 0 and 45 gives Loco_0.png and Loco_45.png; a
// set ignores write order.
std::set<std::string> Named(const std::string& name, const std::vector<int>& angles)
{
    std::set<std::string> files;
    for (const int angle : angles)
    {
        files.insert(name + "_" + std::to_string(angle) + ".png");
    }
    return files;
}

// Whether a row or column of the sprite holds a pixel that is not the background.
bool RowHoldsModel(const Tools::IPixelArray& sprite, unsigned short y)
{
    for (unsigned short x = 0; x < sprite.GetSize().m_x; ++x)
    {
        if (sprite.GetPixel(x, y) != Background)
        {
            return true;
        }
    }
    return false;
}

bool ColumnHoldsModel(const Tools::IPixelArray& sprite, unsigned short x)
{
    for (unsigned short y = 0; y < sprite.GetSize().m_y; ++y)
    {
        if (sprite.GetPixel(x, y) != Background)
        {
            return true;
        }
    }
    return false;
}

// The run's warnings about its views, in order.
std::vector<std::string> SpriteWarnings(SpriteStage& stage)
{
    std::vector<std::string> warnings = stage.m_renderer.Log().Warnings();
    // Keeps only warnings starting with "Sprite view " and their order; other warnings of the run
    // are dropped.
    std::erase_if(warnings, [](const std::string& warning) { return !warning.starts_with("Sprite view "); });
    return warnings;
}

class MakeSprites : public testing::Test
{
protected:
    // A fresh stage per test, so files and logs from one test never reach another.
    SpriteStage m_stage;
};

TEST_F(MakeSprites, OneViewWritesTheQuarterViewAsTheFirst)
{
    // Arguments are the view count and magnification, with the reduction as an optional third, as
    // the other tests use them.
    const auto report = m_stage.Make(m_stage.Settings(1, 2));

    // A single view is written at angle 0.
    EXPECT_EQ(m_stage.SpriteFiles(), std::set<std::string>{"Loco_0.png"});
    EXPECT_EQ(report.Views(), 1);
    EXPECT_EQ(report.Written(), 1);
    EXPECT_TRUE(report.AllWritten());
    EXPECT_EQ(report.FirstReason(), "");
    // A fully written run says nothing about its views.
    EXPECT_THAT(m_stage.m_renderer.Log().Warnings(), Not(Contains(HasSubstr("Sprite view"))));
    EXPECT_TRUE(m_stage.m_renderer.Log().Errors().empty());
}

// The extents are the spans of the box's edges from its origin corner as each reference view's
// camera turns them: yaw 45, 0 and 90 degrees, pitched by the elevation.
TEST_F(MakeSprites, MeasuresTheBoxEdgesAsEachReferenceViewTurnsThem)
{
    // Box of 10, 4 and 6, measured at an elevation of 30 degrees.
    const Editor::ModelSize size{10, 4, 6};
    // sqrt(0.5) ≈ 0.7071 is both sin 45 and cos 45.
    const float s45 = std::sqrt(0.5f);
    const float sin30 = 0.5f;
    const float cos30 = std::sqrt(3.0f) / 2.0f;
    Vulkan::IPositioner& positioner = *m_stage.Studio().GetCamera(0)->GetPositioner();
    const Vulkan::Matrix4x4 before = positioner.GetViewMatrix();

    const Editor::SpriteExtents measured = Editor::MeasureSpriteExtents(positioner, 30, size);

    // Quarter view: the 10 edge turned by 45 degrees spans 7.071 across and 7.071 × 0.5 ≈ 3.536
    // up; the 6 edge gives 4.243 and 2.121; the 4 edge, tilted by the pitch, spans 4 × 0.866 ≈
    // 3.464.
    const float quarter[] = {10 * s45, 10 * s45 * sin30, 6 * s45, 6 * s45 * sin30, 4 * cos30};
    // Side view at yaw 0: the 10 edge stays whole, the 4 edge gives 3.464 and the 6 edge 6 × 0.5 =
    // 3.
    const float side[] = {10, 4 * cos30, 6 * sin30};
    // Vertical view at yaw 90: the 10 edge gives 5, the 4 edge 3.464 and the 6 edge 6 whole.
    const float vertical[] = {10 * sin30, 4 * cos30, 6};
    for (std::size_t field = 0; field < 5; ++field)
    {
        // Only magnitudes are compared, since an edge's direction from the origin corner can make
        // a span negative.
        EXPECT_NEAR(std::fabs(measured.m_quarter[field]), quarter[field], 1e-4f) << "quarter " << field;
    }
    for (std::size_t field = 0; field < 3; ++field)
    {
        EXPECT_NEAR(std::fabs(measured.m_side[field]), side[field], 1e-4f) << "side " << field;
        EXPECT_NEAR(std::fabs(measured.m_vertical[field]), vertical[field], 1e-4f) << "vertical " << field;
    }
    // The editor camera's view matrix is unchanged by the measuring.
    EXPECT_EQ(positioner.GetViewMatrix(), before) << "measured on a copy";
}

// A reduction whose whole-number pictures lose more of one side than of the other still gives
// square pixels: the height follows the picture's shape, the width stays the view's.
TEST_F(MakeSprites, ReducedViewsKeepTheirPixelsSquare)
{
    // A reduction of 3 at magnification 1 makes whole-number pictures that round away from the
    // view's shape.
    const auto settings = m_stage.Settings(8, 1, 3);
    const Editor::SpriteCamera camera(settings, m_stage.m_size);
    int reshaped = 0;
    for (int view = 0; view < 8; ++view)
    {
        // Views run at 45, 90, … 360 degrees.
        const float angle = 45.0f * static_cast<float>(view + 1);
        const Editor::SpriteSize extent = Editor::SpriteSizeAt(angle, settings);
        // Returns the picture size and sets the camera's orthographic box to match it.
        const auto picture = Editor::AimSpriteCamera(angle, 1, 3, settings, camera.Camera());
        const Vulkan::OrthographicSettings& orthographic = camera.Camera().GetOrthographicSettings();
        ASSERT_GT(picture.m_y, 0);
        // The width is always the view's own; only the height may change.
        EXPECT_EQ(orthographic.m_width, static_cast<float>(extent.m_x));
        // Width over height equals the picture's pixel ratio, so each picture pixel covers a
        // square of the view.
        EXPECT_NEAR(orthographic.m_width / orthographic.m_height, static_cast<float>(picture.m_x) / static_cast<float>(picture.m_y),
                    1e-3f)
            << "view " << view;
        // Counts the views whose height had to move away from the view's extent.
        reshaped += orthographic.m_height != static_cast<float>(extent.m_y) ? 1 : 0;
    }
    // Without at least one reshaped view, the square-pixel check above would have tested nothing.
    EXPECT_GT(reshaped, 0) << "the reduction makes some pictures of another shape than their view";
}

// A model that fills its box shows the box's outline, whose edges the sizes measure: each reference
// view's sprite is its sizes times the magnification.
TEST(MakeSpritesOfAFullBox, AreAsLargeAsTheirReferenceViewsSizes)
{
    // A model that fills its box, so the sprite outline is the box outline.
    SpriteStage stage(SpriteStage::Layout::FullBox);
    constexpr int magnify = 6;
    const auto settings = stage.Settings(8, magnify);
    const auto& quarter = settings.m_quarterSizes;
    const auto& side = settings.m_sideSizes;
    const auto& vertical = settings.m_verticalSizes;
    namespace QuarterExtent = Editor::QuarterExtent;
    namespace SideExtent = Editor::SideExtent;
    namespace VerticalExtent = Editor::VerticalExtent;
    // Expected size per file in size units, before magnification; file angle 0 uses the quarter
    // sizes, 45 the vertical and 135 the side.
    const struct
    {
        std::string file;
        int width;
        int height;
    } views[] = {
        {"Loco_0.png", quarter[QuarterExtent::XWidth] + quarter[QuarterExtent::ZWidth],
         quarter[QuarterExtent::XHeight] + quarter[QuarterExtent::ZHeight] + quarter[QuarterExtent::YHeight]},
        {"Loco_45.png", vertical[VerticalExtent::ZWidth], vertical[VerticalExtent::XHeight] + vertical[VerticalExtent::YHeight]},
        {"Loco_135.png", side[SideExtent::XWidth], side[SideExtent::YHeight] + side[SideExtent::ZHeight]},
    };

    stage.Make(settings);

    for (const auto& view : views)
    {
        const auto sprite = stage.Load(view.file);
        // One pixel of slack for rounding at the sprite's edges.
        EXPECT_NEAR(sprite->GetSize().m_x, view.width * magnify, 1) << view.file;
        EXPECT_NEAR(sprite->GetSize().m_y, view.height * magnify, 1) << view.file;
    }
}

// Each view's picture holds the whole model with background all round, however low or small the
// model: nothing is cut off before the crop.
class SpriteFraming : public testing::TestWithParam<Editor::ModelSize>
{
};

TEST_P(SpriteFraming, EveryViewShowsTheWholeModelInsideItsPicture)
{
    // The box under test comes from the parameter.
    SpriteStage stage(SpriteStage::Layout::FullBox, GetParam());
    const auto settings = stage.Settings(8, 4);
    const Editor::SpriteCamera camera(settings, stage.m_size);
    for (int view = 0; view < 8; ++view)
    {
        const float angle = 45.0f * static_cast<float>(view + 1);
        // Magnification 4 and reduction 1 for the uncropped picture.
        const auto size = Editor::AimSpriteCamera(angle, 4, 1, settings, camera.Camera());
        // Rendered directly, so the check sees the picture before any crop.
        const auto picture = stage.m_renderer.Renderer().RunOfflineFrame(
            {static_cast<unsigned short>(size.m_x), static_cast<unsigned short>(size.m_y)}, Editor::SpriteKinds());
        ASSERT_TRUE(picture) << "view " << view;
        const auto last = [](unsigned short side) { return static_cast<unsigned short>(side - 1); };
        const auto pixels = picture->GetSize();
        // No model pixel may touch any of the four borders; one that did would show the model cut
        // off.
        EXPECT_FALSE(RowHoldsModel(*picture, 0) || RowHoldsModel(*picture, last(pixels.m_y)) || ColumnHoldsModel(*picture, 0) ||
                     ColumnHoldsModel(*picture, last(pixels.m_x)))
            << "view " << view << " touches its picture's edge";
        // After cropping, something other than background must remain.
        EXPECT_TRUE(Editor::CropToContent(SpriteTest::SolidBackground, picture)) << "view " << view << " shows nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, SpriteFraming, ::testing::Values(Editor::ModelSize{9, 2, 5}, Editor::ModelSize{2, 2, 2}),
                         [](const testing::TestParamInfo<Editor::ModelSize>& info) {
                             // The 9-wide box is named "Low" and the 2 × 2 × 2 box "Small".
                             return info.param.m_x > 2 ? "Low" : "Small";
                         });

TEST_F(MakeSprites, EightViewsWriteLitSpritesCroppedToTheModelAsTheyWereRendered)
{
    const auto settings = m_stage.Settings(8, 8);

    m_stage.Make(settings);

    const std::vector<int> angles{0, 45, 90, 135, 180, 225, 270, 315};
    // Stops here if the file set is wrong, since the loop below opens each file by name.
    ASSERT_EQ(m_stage.SpriteFiles(), Named("Loco", angles));
    // The same views again, through a camera set up as the run's was.
    std::map<int, boost::intrusive_ptr<Tools::IPixelArray>> rendered;
    {
        const Editor::SpriteCamera camera(settings, m_stage.m_size);
        for (const int angle : angles)
        {
            // A file's angle is 45 degrees behind the camera angle: Loco_0 is rendered at 45 and
            // Loco_315 at 360.
            rendered[angle] = Editor::RenderSprite(static_cast<float>(angle) + 45.0f, 8, 1, settings, camera.Camera(),
                                                   Editor::SpriteKinds(), "Loco")
                                  .sprite;
        }
    }
    // Counts, over all views together, how many pixels show each colour the model uses.
    std::map<std::vector<unsigned char>, int> litPixels;
    for (const auto& color : m_stage.ShownColors())
    {
        litPixels[color] = 0;
    }
    for (const int angle : angles)
    {
        const std::string file = "Loco_" + std::to_string(angle) + ".png";
        SCOPED_TRACE(file);
        // Bit depth 8 and colour type 6 (RGBA) in the header chunk.
        const std::string bytes = m_stage.Bytes(file);
        // A PNG starts with an 8-byte signature, then the header chunk's length, type, width and
        // height, four bytes each, so bit depth sits at byte 24 and colour type at 25.
        ASSERT_GT(bytes.size(), 26u);
        EXPECT_EQ(bytes[24], 8);
        EXPECT_EQ(bytes[25], 6);
        const auto sprite = m_stage.Load(file);
        ::Test::HeadlessRenderer::SavePicture(*sprite, "sculptor", "sprite_" + std::to_string(angle));
        ASSERT_TRUE(rendered[angle]);
        // The file holds exactly the pixels rendered, so writing and loading lose nothing.
        EXPECT_TRUE(sprite->Equals(*rendered[angle]));
        const auto size = sprite->GetSize();
        ASSERT_GT(size.m_x, 0);
        ASSERT_GT(size.m_y, 0);
        // Every border row and column holds model, so the crop is tight on all four sides.
        EXPECT_TRUE(RowHoldsModel(*sprite, 0));
        EXPECT_TRUE(RowHoldsModel(*sprite, static_cast<unsigned short>(size.m_y - 1)));
        EXPECT_TRUE(ColumnHoldsModel(*sprite, 0));
        EXPECT_TRUE(ColumnHoldsModel(*sprite, static_cast<unsigned short>(size.m_x - 1)));
        for (auto& [color, count] : litPixels)
        {
            count += ::Test::CountPixels(*sprite, {{0, 0}, {size.m_x, size.m_y}}, [&](const Tools::Color& pixel) {
                // A pixel counts for the colour when it shows that colour lit, judged by ShowsLit.
                return ::Test::ShowsLit(pixel, {color[0], color[1], color[2], 255});
            });
        }
    }
    for (const auto& [color, count] : litPixels)
    {
        // Each colour must appear lit in at least one view; no single view needs all of them.
        EXPECT_GT(count, 0) << "colour (" << +color[0] << ", " << +color[1] << ", " << +color[2] << ")";
    }
}

TEST_F(MakeSprites, SixteenViewsNameTheirAnglesInWholeDegrees)
{
    m_stage.Make(m_stage.Settings(16, 2));

    // Views are 22.5 degrees apart and half degrees round up: 22.5 gives 23, 67.5 gives 68, 337.5
    // gives 338.
    EXPECT_EQ(m_stage.SpriteFiles(),
              Named("Loco", {0, 23, 45, 68, 90, 113, 135, 158, 180, 203, 225, 248, 270, 293, 315, 338}));
}

// Each view that makes no file has its warning, and the run's report counts it and keeps the
// first view's reason.
TEST_F(MakeSprites, ViewsTooSmallForAPixelWriteNoFileAndSaySo)
{
    // A reduction of 100 leaves every view at 0 × 0 pixels.
    const auto report = m_stage.Make(m_stage.Settings(8, 1, 100));

    EXPECT_TRUE(m_stage.SpriteFiles().empty());
    EXPECT_TRUE(m_stage.m_renderer.Log().Errors().empty());
    EXPECT_EQ(report.Written(), 0);
    const auto warnings = SpriteWarnings(m_stage);
    // One warning per view, none written.
    ASSERT_EQ(warnings.size(), 8u);
    EXPECT_EQ(report.FirstReason(), warnings.front());
    // The first view reported is angle 0.
    EXPECT_EQ(warnings.front(), "Sprite view 0 of Loco would be 0 x 0 pixels, too small to show anything.");
}

TEST_F(MakeSprites, AViewOfNothingButBackgroundWritesNoFileAndSaysSo)
{
    // Hides every brick, so each view renders only background.
    for (const auto& brick : m_stage.m_model->Bricks())
    {
        brick->Hide(false);
    }

    // Two views, at angles 0 and 180.
    const auto report = m_stage.Make(m_stage.Settings(2, 2));

    EXPECT_TRUE(m_stage.SpriteFiles().empty());
    EXPECT_THAT(m_stage.m_renderer.Log().Warnings(),
                IsSupersetOf({"Sprite view 0 of Loco shows nothing.", "Sprite view 180 of Loco shows nothing."}));
    EXPECT_EQ(report.Written(), 0);
    EXPECT_EQ(report.FirstReason(), "Sprite view 0 of Loco shows nothing.");
}

// The quarter views ask for more than a picture can hold; the side and vertical views between
// them are written.
TEST_F(MakeSprites, ViewsTooLargeForAPictureWriteNoFileAndTheOthersAreWritten)
{
    auto settings = m_stage.Settings(8, 1);
    // Only the quarter views use this size, so files 0, 90, 180 and 270 are refused and the other
    // four are written.
    settings.m_quarterSizes[Editor::QuarterExtent::XWidth] = 40000;

    const auto report = m_stage.Make(settings);

    EXPECT_EQ(m_stage.SpriteFiles(), Named("Loco", {45, 135, 225, 315}));
    EXPECT_EQ(report.Views(), 8);
    EXPECT_EQ(report.Written(), 4);
    const auto warnings = SpriteWarnings(m_stage);
    ASSERT_EQ(warnings.size(), 4u);
    EXPECT_THAT(warnings.front(), ::testing::StartsWith("Sprite view 0 of Loco would be 8"));
    EXPECT_THAT(warnings.front(), ::testing::EndsWith(" pixels, more than a picture can hold."));
    EXPECT_EQ(report.FirstReason(), warnings.front());
    // The notice is the written count over the view count, then the first reason on the next line.
    EXPECT_EQ(report.Notice(), "4 of 8 sprites were written to content/sprites.\n" + warnings.front());
}

TEST_F(MakeSprites, TheModelNameBecomesAUsableFileNameAndAnEmptyOneStaysEmpty)
{
    const auto settings = m_stage.Settings(1, 2);
    // Three runs into the same folder, each adding its own file.
    for (const std::string name : {"", "Loco", "../up/Loco"})
    {
        m_stage.Make(settings, name);
    }

    // An empty name gives "_0.png", and "../up/Loco" loses its parent step and slashes to become
    // "_up_Loco_0.png".
    EXPECT_EQ(m_stage.SpriteFiles(), (std::set<std::string>{"_0.png", "Loco_0.png", "_up_Loco_0.png"}));
}

TEST_F(MakeSprites, TheSpriteCameraGoesAndTheDefaultCameraIsCurrentAgain)
{
    Vulkan::IStudio& studio = m_stage.Studio();
    Vulkan::ICamera* const editorCamera = studio.GetCamera(0);
    // The cast needs the registered id service to be the fake; any other type throws
    // std::bad_cast.
    const auto& ids = dynamic_cast<::Test::FakeRuntimeUniqueId&>(*Vyko::Singleton<Common::Unique::SRuntimeUniqueId>::Instance());
    // Ids issued after this one belong to the run.
    const std::int64_t before = ids.Issued();

    m_stage.Make(m_stage.Settings(8, 2));

    // The editor camera is current again, still in perspective.
    EXPECT_EQ(studio.GetCamera(0), editorCamera);
    EXPECT_EQ(editorCamera->GetProjectionMode(), Vulkan::ProjectionMode::Perspective);
    // Selecting an id that no camera has changes nothing: none of the run's ids has one any more.
    for (std::int64_t id = before + 1; id <= ids.Issued(); ++id)
    {
        // Each id the run issued is tried as a camera; none may replace the editor camera.
        studio.SelectCamera(static_cast<std::uint64_t>(id));
        EXPECT_EQ(studio.GetCamera(0), editorCamera) << "id " << id;
    }
}

// The stage is built inside a child process that has given up the superuser's rights, whom no
// folder permission stops.
TEST(MakeSpritesIntoAReadOnlyFolder, LogsAndReportsEveryFileItCouldNotWriteAndKeepsTheOldOnes)
{
    // The child's bool is the only result that reaches this check.
    EXPECT_TRUE(::Test::AsUnprivilegedUser([] {
        // Every condition is folded into this one bool, since the child hands back nothing else.
        bool kept = false;
        {
            SpriteStage stage;
            stage.Make(stage.Settings(8, 2));
            const auto before = stage.SpriteFiles();
            std::map<std::string, std::string> old;
            for (const auto& file : before)
            {
                old[file] = stage.Bytes(file);
            }
            namespace fs = std::filesystem;
            // Read and search only: files can be read but none can be created or replaced.
            fs::permissions(stage.SpritesFolder(), fs::perms::owner_read | fs::perms::owner_exec);

            // Magnification 3 would make different bytes, so an overwrite would show.
            const auto report = stage.Make(stage.Settings(8, 3));

            // Restores write permission before the checks and before the stage is destroyed.
            fs::permissions(stage.SpritesFolder(), fs::perms::owner_all);
            const auto errors = stage.m_renderer.Log().Errors();
            // Eight files before and the same set after, one error per view, nothing written, and
            // the report's first reason is the first error, naming Loco_0.
            kept = before.size() == 8 && stage.SpriteFiles() == before && errors.size() == 8 && report.Written() == 0 &&
                   report.FirstReason() == errors.front() && errors.front().starts_with("Failed to write PNG file: content/sprites/Loco_0.png: ");
            for (const auto& [file, bytes] : old)
            {
                // Each old file keeps its bytes and has exactly one error naming it, with some
                // reason text after the prefix.
                const std::string prefix = "Failed to write PNG file: content/sprites/" + file + ": ";
                kept = kept && stage.Bytes(file) == bytes &&
                       std::count_if(errors.begin(), errors.end(), [&](const std::string& error) {
                           return error.starts_with(prefix) && error.size() > prefix.size();
                       }) == 1;
            }
            // Prints the file counts and errors, since a bare false would say nothing about what
            // went wrong.
            if (!kept)
            {
                std::cerr << before.size() << " files before, " << stage.SpriteFiles().size() << " after, errors:\n";
                for (const auto& error : errors)
                {
                    std::cerr << "  " << error << "\n";
                }
            }
        }
        return kept;
    }));
}
} // namespace
