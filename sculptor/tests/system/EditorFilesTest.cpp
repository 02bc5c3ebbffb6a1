// Files the editor makes and takes in the running program: imports of layer, voxel and image
// files, autosave copies and the sprite set.
#include "EditorStage.h"

#include <layerbook/VoxelFile.h>
#include <layerbook/VoxelsContainer.h>
#include <prism/Prism.h>
#include <prism/Studio.h>
#include <prism/Sun.h>
#include <testsupport/TestImage.h>
#include <toolbelt/Singleton.h>
#include <toolbelt/Utf8.h>

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace EditorTest
{
namespace
{
namespace Entry = Editor::MainMenuEntry;
using testing::IsEmpty;

// Fixture for imports: each open goes through the fake dialog's queued file result, so the test
// never shows a real file dialog.
class EditorImport : public EditorStage
{
protected:
    // Opens the file through the open dialog and waits until it is the document.
    void OpenThroughTheDialog(const std::string& file)
    {
        // The path is queued before the click, so the fake dialog already holds an answer when
        // Open asks for a file.
        FakeDialogs().fileResults.push_back(PathOf(file));
        ClickOption(Entry::OpenModel);
        RunScript();
        // The fake dialog empties its queue once it hands out the path, so an empty queue means
        // Open has taken the file.
        RunUntil([] { return FakeDialogs().fileResults.empty(); });
    }
};

TEST_F(EditorImport, LayerVoxelAndImageFilesBecomeModelsSavedBesideThem)
{
    // The three imports and their images share one folder, because the layer file names its images
    // by bare file name.
    std::filesystem::create_directories("content/models/imports");
    ::Test::TestImage front(4, 3);
    ::Test::TestImage rear(4, 3);
    front.FillOpaque();
    rear.FillOpaque();
    front.WritePng("content/models/imports/front.png");
    rear.WritePng("content/models/imports/rear.png");
    // The layer file gives a 4x3x4 size and two faces; each face is a 4x3 fully opaque image of 12
    // pixels.
    std::ofstream("content/models/imports/house.lum_lyr") << "size {4,3,4}\nfront front.png\nrear rear.png\n";
    auto& voxels = *Vyko::Singleton<Voxels::SVoxelFile>::Instance();
    const auto container = voxels.NewContainer();
    container->SetColor(Voxels::Position{1, 2, 3}, Common::Rgb{10, 200, 30});
    container->SetColor(Voxels::Position{0, 0, 0}, Common::Rgb{40, 50, 160});
    // The voxel file holds exactly two coloured voxels, so its import is expected to give two
    // bricks.
    ASSERT_TRUE(voxels.WriteVoxelFile(container, PathOf("content/models/imports/tree.lum_vxl")));

    OpenThroughTheDialog("content/models/imports/house.lum_lyr");
    ASSERT_NE(TheModel(), nullptr);
    EXPECT_EQ(TheModel()->GetName(), "house");
    // The document takes the imported file's folder and name with the .lum_brk extension, but
    // nothing is written there yet.
    EXPECT_EQ(TheEditor().GetDocument()->GetPath().String(), "content/models/imports/house.lum_brk");
    EXPECT_EQ(TheModel()->GetSize(), (Model::IModel::Cell{4, 3, 4}));
    // Two 4x3 opaque images of 12 pixels each: 12 + 12 = 24 bricks.
    EXPECT_EQ(TheModel()->Bricks().size(), 24u);
    RunRefreshes();
    const auto picture = Picture("editor_import");
    ASSERT_NE(picture, nullptr);

    OpenThroughTheDialog("content/models/imports/tree.lum_vxl");
    EXPECT_EQ(TheModel()->GetName(), "tree");
    EXPECT_EQ(TheEditor().GetDocument()->GetPath().String(), "content/models/imports/tree.lum_brk");
    EXPECT_EQ(TheModel()->Bricks().size(), 2u);

    OpenThroughTheDialog("content/models/imports/front.png");
    EXPECT_EQ(TheModel()->GetName(), "front");
    EXPECT_EQ(TheEditor().GetDocument()->GetPath().String(), "content/models/imports/front.lum_brk");
    // One 4x3 opaque image alone gives 12 bricks, the same count as one face of the layer file.
    EXPECT_EQ(TheModel()->Bricks().size(), 12u);

    // Imported, not yet saved: nothing is written beside the files until the user saves.
    EXPECT_FALSE(std::filesystem::exists("content/models/imports/front.lum_brk"));
    ShutDown();
    // Each of the three imports must finish without logging an error.
    EXPECT_THAT(Log().Errors(), IsEmpty());
}

TEST_F(EditorImport, ALayerFileWithImagesThatCannotBeReadOpensWithOneNoticeListingWhy)
{
    std::filesystem::create_directories("content/models/imports");
    ::Test::TestImage front(4, 3);
    front.FillOpaque();
    front.WritePng("content/models/imports/front.png");
    // The file has the .png extension but holds plain text, so reading it as an image fails.
    std::ofstream("content/models/imports/side.png") << "not an image";
    // Of the three images listed, rear.png does not exist and side.png cannot be read, which
    // leaves only front.png.
    std::ofstream("content/models/imports/shed.lum_lyr") << "size {4,3,4}\nfront front.png\nrear rear.png\nleft side.png\n";

    OpenThroughTheDialog("content/models/imports/shed.lum_lyr");

    ASSERT_NE(TheModel(), nullptr);
    EXPECT_EQ(TheModel()->GetName(), "shed");
    // Only the readable front face is placed: 12 bricks.
    EXPECT_EQ(TheModel()->Bricks().size(), 12u);
    // The reasons the log holds, each on a line of its own under the notice's first.
    const std::vector<std::string> errors = Log().Errors();
    // One logged error for each of the two unreadable images, but only one notice for both.
    ASSERT_EQ(errors.size(), 2u);
    ASSERT_EQ(FakeDialogs().messageBoxes.size(), 1u);
    EXPECT_EQ(FakeDialogs().messageBoxes[0].kind, UiWindows::Notice);
    // The notice's text is its first line followed by the two logged errors, each on its own line,
    // in the order they were logged.
    EXPECT_EQ(FakeDialogs().messageBoxes[0].text,
              Vyko::DecodeUtf8("Parts of content/models/imports/shed.lum_lyr could not be read; the model was opened "
                               "without them:\n" +
                               errors[0] + "\n" + errors[1]));
    ShutDown();
}

class EditorAutosave : public EditorStage
{
protected:
    // A one-second autosave period lets a copy appear well within the 5000 ms wait below.
    EditorAutosave() : EditorStage(Dialogs::Fake, "Editor/Autosave/PeriodSeconds = 1") {}
};

TEST_F(EditorAutosave, KeepsACopyEverySecondThatOpensAsTheEditedModel)
{
    NewModel("Tower", 10, 4, 6);
    PlaceCube(1, 0, 1);
    PlaceCube(4, 2, 5);
    EXPECT_TRUE(RunUntil([] { return !FilesIn("content/models/autosave").empty(); }, std::chrono::milliseconds(5000)));
    const auto copies = FilesIn("content/models/autosave");
    ASSERT_FALSE(copies.empty());
    // The copy's file name begins with the model's name.
    EXPECT_TRUE(copies.front().starts_with("Tower_autosave_")) << copies.front();

    // The copy is what a user recovers after a crash: opened through the dialog, the same bricks.
    const std::string copy = "content/models/autosave/" + copies.front();
    // Queued before the click: No answers the question about the unsaved Tower, so the copy opens
    // without the current model being saved.
    FakeDialogs().answers.push_back(UiWindows::IMessageBox::No);
    FakeDialogs().fileResults.push_back(PathOf(copy));
    ClickOption(Entry::OpenModel);
    RunScript();
    RunUntil([] { return FakeDialogs().fileResults.empty(); });
    ASSERT_NE(TheModel(), nullptr);
    EXPECT_EQ(TheModel()->GetName(), "Tower");
    std::vector<Model::IBrick::Position> positions;
    for (const auto& brick : TheModel()->Bricks())
    {
        positions.push_back(brick->GetPosition());
    }
    // The opened copy must hold the same two cubes that were placed before it was written.
    EXPECT_THAT(positions, testing::UnorderedElementsAre(Model::IBrick::Position{1, 0, 1}, Model::IBrick::Position{4, 2, 5}));

    ShutDown();
    EXPECT_THAT(Log().Errors(), IsEmpty());
}

class EditorSprites : public EditorStage
{
};

TEST_F(EditorSprites, MakeSpritesWritesEightViewsAndLeavesTheStudioAsItWas)
{
    NewModel("Tower", 6, 3, 4);
    PlaceCube(1, 0, 1);
    PlaceCube(2, 1, 2, {40, 200, 40});
    RunRefreshes();
    auto& editor = TheEditor();
    auto& sun = *Renderer().GetStudio()->GetSun();
    // The sun gets a rotation away from its starting value, so the check below can tell whether
    // sprite making put it back.
    sun.SetRotationY(0.75f);
    const auto limitsMode = editor.GetEditLimits()->GetMode();

    ClickOption(Entry::MakeSprites);
    Click("MakeSprites/OkCancel/Ok");
    RunScript();
    // Tower_315.png is the last of the eight views, so waiting for it covers all of them.
    RunUntil([] { return std::filesystem::exists("content/sprites/Tower_315.png"); });

    std::vector<std::string> expected;
    for (int angle = 0; angle < 360; angle += 45)
    {
        expected.push_back("Tower_" + std::to_string(angle) + ".png");
    }
    // EXPECT_EQ compares the vectors element by element, so the names go in sorted string order:
    // Tower_0, Tower_135, …, Tower_315, Tower_45, Tower_90.
    std::ranges::sort(expected);
    EXPECT_EQ(FilesIn("content/sprites"), expected);
    // Background, coordinate arrows, edit limits and sun must all be as they were before the
    // sprites were made.
    EXPECT_EQ(editor.GetCurrentBackground(), 0);
    EXPECT_TRUE(editor.GetCoordinateArrows()->IsVisible());
    EXPECT_EQ(editor.GetEditLimits()->GetMode(), limitsMode);
    EXPECT_FLOAT_EQ(sun.GetRotationY(), 0.75f);

    ShutDown();
    EXPECT_THAT(Log().Errors(), IsEmpty());
}
} // namespace
} // namespace EditorTest
