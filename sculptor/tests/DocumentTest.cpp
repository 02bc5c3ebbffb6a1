// Documents made, opened, imported, saved and changed, through the real model and file services.
#include "EditorFiles.h"
#include "document/Document.h"

#include <testsupport/BrickModels.h>
#include <testsupport/ChildProcess.h>
#include <testsupport/TestImage.h>
#include <testsupport/Unprivileged.h>
#include <toolbelt/TextHelpers.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using Editor::Document;
using ::testing::ElementsAre;
using ::Test::Record;
using ::Test::TestImage;

class DocumentTest : public SculptorTest::EditorFiles
{
protected:
    // Each placement stamps the model with the clock, which moves first so every stamp is new.
    void PlaceCube(Model::IModel& model, const Model::IModel::Cell& cell)
    {
        // Placing a brick stamps the model's version from this clock, so the tests that read
        // IsChanged depend on each placement producing a version no save has recorded yet.
        m_clock->Advance(1);
        model.PlaceBrick(cell, m_blueprint->NewBrick(Model::BrickKind::Cube));
    }

    // A brick of every kind, turned, coloured, with effects and gradients of both signs, a sprite
    // override and a name of every byte above 127.
    boost::intrusive_ptr<Model::IModel> EveryKindModel()
    {
        // Kind k is placed at x = 2k and z = k, so the extent of 20 by 9 bounds how many kinds the
        // loop can place without leaving the model.
        auto model = m_blueprint->NewModel(::Test::SampleName(), {20, 6, 9});
        // Three distinct triples, so a reader that mixes up their order or fields fails the
        // round-trip comparisons.
        model->SetSpriteSizesOverride(Model::SpriteSizesOverride{{64, 64, 32}, {48, 48, 24}, {1, 2, 3}});
        for (std::uint32_t kind = 0; kind < Model::BrickKindNames.size(); ++kind)
        {
            auto brick = m_blueprint->NewBrick(static_cast<Model::BrickKind>(kind));
            // The width alternates between 1 and 2, so with bricks two cells apart along x they
            // never overlap; kind 1, for example, is {2, 2, 1} at x = 2..3.
            brick->SetSize({static_cast<std::uint8_t>(1 + kind % 2), 2, 1});
            // Each axis takes a different function of the kind, so kind 5 turns by {1, 2, 2} and
            // the three axes rarely agree.
            brick->SetOrientation({static_cast<unsigned char>(kind % 4), static_cast<unsigned char>(kind / 2 % 4),
                                   static_cast<unsigned char>(3 - kind % 4)});
            // The red channel wraps as a byte once the kind reaches 7, since 7 * 40 = 280 is
            // stored as 24.
            brick->SetColor({static_cast<std::uint8_t>(kind * 40), static_cast<std::uint8_t>(255 - kind), 7});
            brick->SetEffect(Sfx::EffectKind::Translucency, static_cast<unsigned short>(100 + kind));
            // 65535 is the largest value an unsigned short holds, so the effect's upper bound also
            // has to survive a round trip.
            brick->SetEffect(Sfx::EffectKind::TileBorder, 65535);
            // The last value is the smallest int, written as -2147483647 - 1 because the literal
            // 2147483648 does not fit in an int.
            brick->SetGradient({-static_cast<int>(kind) - 1, static_cast<int>(kind), -2147483647 - 1});
            // Bricks sit at y = 1, so a height of 2 fills rows 1 and 2 of the model's 6.
            model->PlaceBrick({static_cast<unsigned short>(kind * 2), 1, static_cast<unsigned short>(kind)}, brick);
        }
        // This is set after every placement, so the placements' own stamps cannot overwrite it.
        model->SetVersion(123456789);
        return model;
    }
};

TEST_F(DocumentTest, ANewDocumentIsAnEmptyModelForAFileInTheModelsFolderThatIsNotYetWritten)
{
    const auto document = Document::New(Editor::ModelInfo{L"Tower", {8, 8, 8}});

    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetModel()->GetName(), "Tower");
    EXPECT_EQ(document->GetModel()->GetSize(), (Model::IModel::Cell{8, 8, 8}));
    EXPECT_TRUE(document->GetModel()->Bricks().empty());
    EXPECT_EQ(document->GetPath().String(), "content/models/Tower.lum_brk");
    EXPECT_FALSE(document->IsChanged());
    // The folder holds only autosave, so New has not written the model's file yet.
    EXPECT_EQ(Names("content/models"), std::set<std::string>{"autosave"});
}

TEST_F(DocumentTest, NoAnswerOfTheNewModelDialogMakesNoDocument)
{
    // An empty optional stands for a dialog closed without an answer.
    EXPECT_EQ(Document::New(std::nullopt), nullptr);
}

// The model keeps its name, one byte per character; only the file name is made safe, written in
// UTF-8 (a raw 0xE9 byte once stood in it) and cut at a character's end to fit the file systems'
// 255 bytes, and an empty one stays empty.
TEST_F(DocumentTest, ANewModelsNameBecomesAFileNameInsideTheModelsFolder)
{
    // The string holds 2 bytes, so 123 copies make 246 bytes, and with ".lum_brk" the file name is
    // 254 bytes. One more copy would make 256 bytes, which is past the 255-byte limit.
    const std::string e = "\xc3\xa9";
    std::string shortened;
    for (int character = 0; character < 123; ++character)
    {
        shortened += e;
    }
    // Each case lists the typed name, the model name it must keep, and the path it must get.
    // "../x" cannot climb out of the folder. A character wider than a byte becomes a space in the
    // model name, and those trailing spaces do not reach the file name.
    const std::vector<std::tuple<std::wstring, std::string, std::string>> cases = {
        {L"../x", "../x", "content/models/_x.lum_brk"},
        {L"a/b", "a/b", "content/models/a_b.lum_brk"},
        {L"", "", "content/models/.lum_brk"},
        {L"Caf\u00e9 \u20ac", "Caf\xe9  ", "content/models/Caf" + e + ".lum_brk"},
        {L"mod\u00e8le", "mod\xe8le", "content/models/mod\xc3\xa8le.lum_brk"},
        {std::wstring(300, L'\u00e9'), std::string(300, '\xe9'), "content/models/" + shortened + ".lum_brk"},
    };
    for (const auto& [typed, name, path] : cases)
    {
        const auto document = Document::New(Editor::ModelInfo{typed, {2, 2, 2}});

        EXPECT_EQ(document->GetModel()->GetName(), name);
        EXPECT_EQ(document->GetPath().String(), path);
        // Saving each case shows that the computed file name can really be created.
        EXPECT_TRUE(document->Save()) << path;
        EXPECT_TRUE(fs::is_regular_file(path)) << path;
    }
    // Six distinct files beside autosave show that no two cases were given the same path.
    EXPECT_EQ(Names("content/models"), (std::set<std::string>{"autosave", "_x.lum_brk", "a_b.lum_brk", ".lum_brk",
                                                              "Caf" + e + ".lum_brk", "mod\xc3\xa8le.lum_brk",
                                                              shortened + ".lum_brk"}));
}

// Only a file the document was read from or saved to is its own: Save must not replace another.
TEST_F(DocumentTest, ADocumentOwnsItsPathOnceItWasReadFromItOrSavedToIt)
{
    TestImage(2, 2).FillOpaque().WritePng("face.png");
    ASSERT_TRUE(m_modelFile->Write(EveryKindModel(), PathOf("house.lum_brk")));
    const auto made = Document::New(Editor::ModelInfo{L"Tower", {8, 8, 8}});
    const auto read = Document::Open(PathOf("house.lum_brk"));
    const auto imported = Document::Open(PathOf("face.png"));
    EXPECT_FALSE(made->OwnsPath());
    EXPECT_TRUE(read->OwnsPath());
    EXPECT_FALSE(imported->OwnsPath());

    // Saving a made document is what makes its path its own.
    ASSERT_TRUE(made->Save());
    EXPECT_TRUE(made->OwnsPath());
    // SetPath gives up ownership even of a path that was read.
    read->SetPath(PathOf("elsewhere.lum_brk"));
    EXPECT_FALSE(read->OwnsPath());

    std::string failure;
    // SaveAs swaps the .png extension for .lum_brk before writing, as ForceBrickExtension does.
    ASSERT_TRUE(imported->SaveAs(PathOf("copy.png"), failure)) << failure;
    EXPECT_EQ(imported->GetPath().String(), "copy.lum_brk");
    EXPECT_TRUE(imported->OwnsPath());
    EXPECT_TRUE(fs::is_regular_file("copy.lum_brk"));

    imported->SetPath(PathOf("face.lum_brk"));
    // Moving the version past the saved one makes the document changed, so the failed SaveAs below
    // must leave that state in place.
    imported->GetModel()->SetVersion(imported->GetSavedVersion() + 1);
    // The folder does not exist, so the write fails. The failure text names the path that was
    // asked for, not the document's current one.
    EXPECT_FALSE(imported->SaveAs(PathOf("no folder/x.lum_brk"), failure));
    EXPECT_EQ(failure, "Failed to save model file no folder/x.lum_brk.");
    EXPECT_EQ(imported->GetPath().String(), "face.lum_brk") << "a failed save keeps the path";
    EXPECT_FALSE(imported->OwnsPath());
    EXPECT_TRUE(imported->IsChanged());
}

// The file's name is UTF-8; the model's name holds one character per byte, as a typed one does,
// so the question names the model as its file does.
TEST_F(DocumentTest, AnImportIsNamedAfterItsFileInTheCharactersTheFileNameShows)
{
    TestImage(2, 2).FillOpaque().WritePng("\xc3\xa9t\xc3\xa9.png");

    const auto document = Document::Open(PathOf("\xc3\xa9t\xc3\xa9.png"));

    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetModel()->GetName(), "\xe9t\xe9");
    EXPECT_EQ(document->GetWideName(), L"\u00e9t\u00e9");
    EXPECT_EQ(document->GetPath().String(), "\xc3\xa9t\xc3\xa9.lum_brk");
}

// Only the record shows whether two handles share one path: a mark set through one shows in the other.
bool SharesThePath(const Vyko::SharedPath& one, const Vyko::SharedPath& other)
{
    // One handle is marked temporary and the wrapped mark is read through the other. For a shared
    // record, test 172 requires that read to come back false, and for a separate path it must come
    // back true.
    one.SetTemporary();
    const bool shared = !other.IsWrapped();
    // This sets the wrapped mark again on the first handle's record, so a later IsWrapped read
    // through that handle sees it set.
    one.SetWrapped();
    return shared;
}

TEST_F(DocumentTest, ABrickModelPathIsKeptInAnyLetterCaseAndAnyOtherGetsTheBrickExtension)
{
    // An empty second entry means the given path must come back as the same object. The extension
    // is matched in any letter case, "models/.lum_brk" counts as having it, only the last
    // extension is replaced, and "dot." does not gain a second dot.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"house.lum_brk", ""},           {"house.LUM_BRK", ""},          {"models/.lum_brk", ""},
        {"tree.lum_vxl", "tree.lum_brk"}, {"dir/a.b.png", "dir/a.b.lum_brk"}, {"plain", "plain.lum_brk"},
        {"dot.", "dot.lum_brk"},
    };
    for (const auto& [given, forced] : cases)
    {
        const auto path = PathOf(given);
        const auto result = Document::ForceBrickExtension(path);

        if (forced.empty())
        {
            EXPECT_TRUE(SharesThePath(path, result)) << given;
        }
        else
        {
            EXPECT_EQ(result.String(), forced);
            EXPECT_FALSE(SharesThePath(path, result)) << given;
            // A new path comes back wrapped, and SharesThePath has just read that mark through it.
            EXPECT_TRUE(result.IsWrapped()) << given;
        }
    }
}

TEST_F(DocumentTest, OpeningABrickModelFileKeepsItsPathObject)
{
    // The file is written and then opened through a fresh handle from PathOf. The document must
    // keep that handle rather than build its own.
    ASSERT_TRUE(m_modelFile->Write(EveryKindModel(), PathOf("house.LUM_BRK")));
    const auto path = PathOf("house.LUM_BRK");

    const auto document = Document::Open(path);

    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(SharesThePath(path, document->GetPath()));
    EXPECT_EQ(document->GetModel()->GetName(), ::Test::SampleName());
    EXPECT_FALSE(document->IsChanged());
}

TEST_F(DocumentTest, AnOpenedVoxelFileIsSavedAsABrickModelFileBesideIt)
{
    const auto voxels = m_voxelFile->NewContainer();
    voxels->SetColor(Voxels::Position{1, 2, 3}, Common::Rgb{10, 20, 30});
    voxels->SetColor(Voxels::Position{0, 0, 0}, Common::Rgb{40, 50, 60});
    fs::create_directory("trees");
    ASSERT_TRUE(m_voxelFile->WriteVoxelFile(voxels, PathOf("trees/tree.lum_vxl")));
    const std::string voxelText = ReadFile("trees/tree.lum_vxl");

    const auto document = Document::Open(PathOf("trees/tree.lum_vxl"));
    ASSERT_NE(document, nullptr);
    // The path keeps the folder and the stem and takes the brick extension, so saving never
    // overwrites the voxel file.
    EXPECT_EQ(document->GetPath().String(), "trees/tree.lum_brk");
    EXPECT_EQ(document->GetModel()->GetName(), "tree");
    ASSERT_TRUE(document->Save());

    std::string failure;
    const auto saved = m_modelFile->TryRead(PathOf("trees/tree.lum_brk"), failure);
    ASSERT_NE(saved, nullptr) << failure;
    EXPECT_EQ(Record(*saved), Record(*document->GetModel()));
    // Each of the two coloured voxels becomes one brick.
    EXPECT_EQ(saved->Bricks().size(), 2u);
    // The voxel file is unchanged byte for byte after the save.
    EXPECT_EQ(ReadFile("trees/tree.lum_vxl"), voxelText);
}

// A front layer is seen from the front, a rear one from behind: (column, row) of the front image
// lands at (column, 3 - row, 0), of the rear image at (3 - column, 3 - row, 3).
TEST_F(DocumentTest, AnOpenedLayerFilePlacesEachImageAgainstItsSide)
{
    TestImage front(4, 4);
    TestImage rear(4, 4);
    for (int row = 0; row < 4; ++row)
    {
        for (int column = 0; column < 4; ++column)
        {
            // The colour carries the pixel's column and row, plus 1 for front or 2 for rear, so
            // any misplaced brick shows up as a wrong colour. Front pixel (1, 0) must land at (1,
            // 3, 0), and rear pixel (1, 0) at (2, 3, 3).
            front.Set(column, row, {static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row), 1});
            rear.Set(column, row, {static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row), 2});
        }
    }
    front.WritePng("front.png");
    rear.WritePng("rear.png");
    // The layer file gives the model's size and names one image per side, relative to the
    // installation root.
    m_installation.WriteFile("house.lum_lyr", "size {4,4,4}\nfront front.png\nrear rear.png\n");

    const auto document = Document::Open(PathOf("house.lum_lyr"));

    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetPath().String(), "house.lum_brk");
    EXPECT_EQ(document->GetModel()->GetSize(), (Model::IModel::Cell{4, 4, 4}));
    std::map<std::tuple<int, int, int>, Common::Rgb> expected;
    for (int row = 0; row < 4; ++row)
    {
        for (int column = 0; column < 4; ++column)
        {
            expected[{column, 3 - row, 0}] = {static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row), 1};
            expected[{3 - column, 3 - row, 3}] = {static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row), 2};
        }
    }
    std::map<std::tuple<int, int, int>, Common::Rgb> placed;
    for (const auto& brick : document->GetModel()->Bricks())
    {
        const auto position = brick->GetPosition();
        placed[{position.m_x, position.m_y, position.m_z}] = brick->GetColor();
    }
    // Comparing whole maps also shows that nothing beyond the 32 pixel bricks was placed.
    EXPECT_EQ(placed, expected);
}

TEST_F(DocumentTest, AnOpenedImageMakesABrickOfEveryOpaquePixel)
{
    TestImage(4, 4).FillOpaque().WritePng("face.png");

    const auto document = Document::Open(PathOf("face.png"));

    ASSERT_NE(document, nullptr);
    // A 4 by 4 fully opaque image gives 4 * 4 = 16 bricks.
    EXPECT_EQ(document->GetModel()->Bricks().size(), 16u);
    EXPECT_EQ(document->GetModel()->GetName(), "face");
    EXPECT_EQ(document->GetPath().String(), "face.lum_brk");
}

TEST_F(DocumentTest, ASavedModelOpensEqualAndSavesAgainByteForByte)
{
    const auto original = EveryKindModel();
    const auto document = Editor::Document::New(Editor::ModelInfo{L"unused", {1, 1, 1}});
    // SetModel replaces the placeholder model, so the save writes EveryKindModel under the
    // placeholder's path "unused".
    document->SetModel(original);
    ASSERT_TRUE(document->Save());
    const std::string written = ReadFile(document->GetPath().Path());

    const auto reopened = Document::Open(document->GetPath());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(Record(*reopened->GetModel()), Record(*original));
    ASSERT_TRUE(reopened->Save());
    // Saving the reopened model rewrites the same bytes, so reading and writing lose nothing and
    // reorder nothing.
    EXPECT_EQ(ReadFile(document->GetPath().Path()), written);

    std::string crlf;
    // Every line feed becomes a carriage return and line feed, so the reader must accept Windows
    // line endings.
    for (const char c : written)
    {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    m_installation.WriteFile("crlf.lum_brk", crlf);
    const auto fromCrlf = Document::Open(PathOf("crlf.lum_brk"));
    ASSERT_NE(fromCrlf, nullptr);
    EXPECT_EQ(Record(*fromCrlf->GetModel()), Record(*original));
    // The CRLF file reads with no logged error as well as with an equal model.
    EXPECT_TRUE(m_log->Errors().empty());
}

// The file has no way to write a double quote inside the name, so it holds single quotes instead.
TEST_F(DocumentTest, AModelNamedWithDoubleQuotesReopensWithAllItsBricksAndSingleQuotes)
{
    const auto document = Document::New(Editor::ModelInfo{L"say \"hi\"", {4, 4, 4}});
    for (unsigned short x = 0; x < 4; ++x)
    {
        // Cubes on the diagonal, with the clock moved before each, so the record also covers
        // several bricks and a version.
        PlaceCube(*document->GetModel(), {x, x, x});
    }
    ASSERT_TRUE(document->Save());

    const auto reopened = Document::Open(document->GetPath());

    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetModel()->GetName(), "say 'hi'");
    auto expected = Record(*document->GetModel());
    // Only the name differs from the saved model; every brick must come back unchanged.
    expected.name = "say 'hi'";
    EXPECT_EQ(Record(*reopened->GetModel()), expected);
}

TEST_F(DocumentTest, ADocumentIsChangedOnlyWhileItsModelHasMovedOnSinceItWasMadeReadOrSaved)
{
    const auto document = Document::New(Editor::ModelInfo{L"Tower", {8, 8, 8}});
    EXPECT_FALSE(document->IsChanged()) << "made";

    PlaceCube(*document->GetModel(), {1, 1, 1});
    EXPECT_TRUE(document->IsChanged()) << "edited";

    ASSERT_TRUE(document->Save());
    EXPECT_FALSE(document->IsChanged()) << "saved";
    // Save records the model's current version, and IsChanged compares against it.
    EXPECT_EQ(document->GetSavedVersion(), document->GetModel()->GetVersion());

    const auto reopened = Document::Open(document->GetPath());
    ASSERT_NE(reopened, nullptr);
    EXPECT_FALSE(reopened->IsChanged()) << "opened";
    // Reading a file also records the version, so only a later edit makes the document changed.
    PlaceCube(*reopened->GetModel(), {2, 2, 2});
    EXPECT_TRUE(reopened->IsChanged()) << "opened and edited";
}

// A failed save once counted as saved, so the question before closing never came and the changes
// were lost. Each way of failing runs in a child process: as a user the folder refuses, and with
// a file-size limit that stops the write midway, as a full disk would.
TEST_F(DocumentTest, AFailedSaveLeavesTheOldFileAndTheDocumentChangedAndSaysSo)
{
    // Each entry runs the given check in a child process and returns its result, so permission and
    // size limits never reach the test process. The limit is 64 bytes.
    const std::vector<std::pair<const char*, std::function<bool(const std::function<bool()>&)>>> failures = {
        {"a read-only file in a read-only folder", ::Test::AsUnprivilegedUser},
        {"a file-size limit", [](const std::function<bool()>& check) { return ::Test::WithFileSizeLimit(64, check); }},
    };
    for (const auto& [what, inChild] : failures)
    {
        // The folder is made on each pass and removed at the end of it, so the two failure kinds
        // start alike.
        fs::create_directory("content/models/kept");
        const auto document = Document::New(Editor::ModelInfo{L"Tower", {8, 8, 8}});
        // A folder of its own lets its permissions be narrowed without touching the rest of the
        // models folder.
        document->SetPath(PathOf("content/models/kept/Tower.lum_brk"));
        PlaceCube(*document->GetModel(), {1, 1, 1});
        // This save runs in the parent with no limits, so the file holds a known older content to
        // compare against.
        ASSERT_TRUE(document->Save());
        const std::string old = ReadFile("content/models/kept/Tower.lum_brk");
        // These edits leave the document changed and different from the file, so the child's save
        // has new content to write.
        for (unsigned short x = 0; x < 8; ++x)
        {
            PlaceCube(*document->GetModel(), {x, 5, 5});
        }
        // Anyone may pass through the tree; only the file's and its folder's own marks refuse.
        fs::permissions(m_installation.Root(), fs::perms::all);
        ASSERT_EQ(::chmod("content/models/kept/Tower.lum_brk", 0444), 0);
        // 0444 leaves the file readable by anyone but writable by none, and 0555 lets no one add
        // or replace entries in the folder.
        ASSERT_EQ(::chmod("content/models/kept", 0555), 0);
        const std::string path = document->GetPath().String();

        // The lambda captures a copy of the document pointer for the child. It passes only when
        // Save fails, the document stays changed, and exactly three log lines appear: an access
        // message first and a warning last. The middle line is not checked.
        const bool refused = inChild([&, document] {
            const std::size_t before = m_log->Lines().size();
            if (document->Save() || !document->IsChanged())
            {
                return false;
            }
            const auto lines = m_log->Lines();
            using Level = ::Test::FakeMessageLog::Level;
            return lines.size() == before + 3 &&
                   lines[before] == ::Test::FakeMessageLog::Line{Level::Message, "Failed to access filesystem for saving file: " + path} &&
                   lines[before + 2] == ::Test::FakeMessageLog::Line{Level::Warning, "Failed to save model file " + path + "."};
        });

        EXPECT_TRUE(refused) << what;
        // The file keeps its old bytes and the folder gains no other entry, so a failed save
        // leaves neither a partial file nor a stray one behind.
        EXPECT_EQ(ReadFile("content/models/kept/Tower.lum_brk"), old) << what;
        EXPECT_EQ(Names("content/models/kept"), std::set<std::string>{"Tower.lum_brk"}) << what;
        // The folder must be writable again before remove_all can delete the file inside it.
        ASSERT_EQ(::chmod("content/models/kept", 0755), 0);
        fs::remove_all("content/models/kept");
    }
}

// A name's bytes above 127 once became the characters 0xFF80 and up, which narrowing blanks.
TEST_F(DocumentTest, TheWideNameHoldsEveryByteOfTheNameAndNarrowsBackToIt)
{
    const auto document = Document::New(Editor::ModelInfo{L"x", {1, 1, 1}});
    document->GetModel()->SetName(::Test::SampleName());

    const std::wstring wide = document->GetWideName();

    ASSERT_EQ(wide.size(), ::Test::SampleName().size());
    // The sample name starts with these five letters and then bytes from 0x80 upward. Each byte
    // must map to the wide character of the same value, not to a sign-extended one.
    EXPECT_EQ(wide.substr(0, 6), (std::wstring{L'H', L'a', L'u', L's', L' ', wchar_t{0x80}}));
    // Index 132 = 5 + 127 holds 0xFF, so bytes 0x80 to 0xFF appear in order from index 5.
    EXPECT_EQ(wide[5 + 127], wchar_t{0xFF});
    // Narrowing the wide name gives back the exact bytes, so the name round-trips in both
    // directions.
    EXPECT_EQ(Vyko::ToAsciiString(wide), ::Test::SampleName());
}

TEST_F(DocumentTest, ASwappedModelIsSavedUnderTheSamePathAndCountsFromTheSavedVersion)
{
    const auto document = Document::New(Editor::ModelInfo{L"Tower", {8, 8, 8}});
    const auto path = document->GetPath();
    const auto savedVersion = document->GetSavedVersion();
    auto doubled = m_blueprint->NewModel("Tower", {16, 16, 16});
    // The cube moves the clock first, so the swapped model's version is past the document's saved
    // version.
    PlaceCube(*doubled, {3, 3, 3});

    document->SetModel(doubled);

    EXPECT_EQ(document->GetModel(), doubled);
    EXPECT_TRUE(SharesThePath(path, document->GetPath()));
    // SetModel keeps the saved version, so the new model counts as changed against the last save.
    EXPECT_EQ(document->GetSavedVersion(), savedVersion);
    EXPECT_TRUE(document->IsChanged());
    ASSERT_TRUE(document->Save());
    std::string failure;
    // The file at the old path now holds the swapped model.
    EXPECT_EQ(Record(*m_modelFile->TryRead(path, failure)), Record(*doubled));
}
} // namespace
