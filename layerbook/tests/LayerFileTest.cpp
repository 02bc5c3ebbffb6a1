/*
 * Checks how a layer file is read line by line into layers: each size line and each image line
 * gives a layer with a size, depth and side, plus the voxels of its image. The fixture writes
 * images and a layer file into a temporary folder and opens it with ReadLayerFile. Walk then steps
 * the reader from Current through Next until AtEnd, collecting a Found per layer to compare with
 * each case. Errors go to a registered fake message log and must also be kept by the reader's
 * Problems. Other tests step the reader by hand to pin down when an image is read and what comes
 * past the end.
 */
#include "LayerFileReader.h"
#include "TestImage.h"

#include <testsupport/FakeMessageLog.h>
#include <testsupport/Registered.h>
#include <testsupport/TempInstallation.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace Voxels
{
namespace
{
using Testing::TestImage;

// What a walk through a reader finds at each layer.
struct Found
{
    // Set only on the layer a size line opened: in everyKind the front layer after size {8,8,8}
    // carries it and the five image layers after it carry none.
    std::optional<LayerSize> size;
    std::uint16_t depth = 0;
    std::uint32_t side = Front;
    // Voxels of the layer's image; none for a layer without an image.
    std::optional<std::uint64_t> voxels;

    bool operator==(const Found&) const = default;
    // Lets gtest print a Found in failure output; an unset size or voxel count prints as nothing
    // after its label.
    friend void PrintTo(const Found& found, std::ostream* stream)
    {
        *stream << "{size ";
        if (found.size)
        {
            *stream << found.size->m_x << "," << found.size->m_y << "," << found.size->m_z;
        }
        *stream << " depth " << found.depth << " side " << found.side << " voxels ";
        if (found.voxels)
        {
            *stream << *found.voxels;
        }
        *stream << "}";
    }
};

// Each layer asked for once.
std::vector<Found> Walk(ILayerFileReader& reader)
{
    std::vector<Found> layers;
    // Current gives the first layer and Next each later one; AtEnd is checked before the pointer
    // is used, so the Layer::Empty a reader hands out at its end is never recorded.
    for (const Layer* layer = reader.Current(); !reader.AtEnd(); layer = reader.Next())
    {
        // A layer from a size line alone, or one whose image failed, has no voxels object and is
        // recorded as nullopt, unlike a transparent image, which counts 0.
        layers.push_back({layer->m_size, layer->m_depth, layer->m_side,
                          layer->m_voxels ? std::optional<std::uint64_t>(layer->m_voxels->Count()) : std::nullopt});
    }
    return layers;
}

// In the layer file's folder: a.png of 3 opaque pixels, the same image under a name in bytes that
// are no UTF-8 and under one with a backslash, a transparent image and a text file named as an image.
class LayerFiles : public testing::Test
{
protected:
    LayerFiles()
    {
        TestImage image(2, 2);
        image.Set(0, 0, {1, 2, 3}).Set(1, 0, {4, 5, 6}).Set(1, 1, {7, 8, 9});
        image.WritePng(m_folder / "a.png");
        image.WritePng(m_folder / "\xe9\xff.png");
        image.WritePng(m_folder / "back\\slash.png");
        TestImage(2, 2).WritePng(m_folder / "clear.png");
        m_folder.WriteFile("text.png", "no image\n");
    }

    // "<folder>" stands for the folder of the files.
    std::string InFolder(std::string text) const
    {
        const std::string marker = "<folder>";
        for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at))
        {
            // Every marker is replaced, so a case may name the folder more than once; expected
            // errors go through the same substitution.
            text.replace(at, marker.size(), m_folder.Root().string());
        }
        return text;
    }

    boost::intrusive_ptr<ILayerFileReader> Open(const std::string& text, const std::string& name = "layers.lum_lyr")
    {
        // The folder is substituted before writing, so absolute paths in a case point into this
        // test's own temporary folder.
        m_folder.WriteFile(name, InFolder(text));
        return ReadLayerFile(Vyko::SharedPath::NewWrapped(m_folder / name));
    }

    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> m_log;
    ::Test::TempInstallation m_folder{::Test::TempInstallation::Layout::Empty};
};

struct LayerCase
{
    std::string name;
    std::string text;
    std::vector<Found> layers;
    std::vector<std::string> errors;

    friend void PrintTo(const LayerCase& example, std::ostream* stream) { *stream << example.name; }
};

class LayerFileLines : public LayerFiles, public testing::WithParamInterface<LayerCase>
{
};

TEST_P(LayerFileLines, GiveTheirLayersAndLogEachBadLine)
{
    const auto reader = Open(GetParam().text);

    EXPECT_EQ(Walk(*reader), GetParam().layers);
    std::vector<std::string> expected;
    for (const std::string& error : GetParam().errors)
    {
        expected.push_back(InFolder(error));
    }
    EXPECT_EQ(m_log->Errors(), expected);
    EXPECT_EQ(reader->Problems(), expected) << "the reader keeps what it logged";
    // Exactly one plain message, naming the file, is expected; bad lines add errors only.
    EXPECT_EQ(m_log->Messages(), (std::vector<std::string>{"Reading layer file: " + (m_folder / "layers.lum_lyr").string() + "."}));
}

const LayerSize eights{8, 8, 8};
// What a lone or trailing size line gives: a layer with the size and no image.
const Found sizeOnly123{LayerSize{1, 2, 3}, 0, Front, std::nullopt};
// The layer of a bare "front a.png" line: no size, depth 0, three voxels.
const Found frontA{std::nullopt, 0, Front, 3};

std::string WithCrLf(std::string text)
{
    // Inserting before a newline shifts it one place right, so the next search starts two past the
    // old position: in "a\nb\n" the newline at 1 becomes "\r\n" at 1 and 2, and the search from 3
    // finds the next one at 4.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
    {
        text.insert(at, "\r");
    }
    return text;
}

// Holds every keyword, leading blanks, a comment and an empty line; the final size has no image
// after it and so ends the walk as a layer of its own.
const std::string everyKind = "size {8,8,8}\n# a comment\n\n  front 2 a.png\nrear 1 a.png\nleft a.png\nright 3 a.png\n"
                              "bottom a.png\ntop 7 a.png\nsize { 1 , 2 , 3 }\n";
// Seven layers: the first size rides on the front layer, sides written without a depth get 0, and
// the last size stands alone.
const std::vector<Found> everyKindLayers{{eights, 2, Front, 3}, {std::nullopt, 1, Rear, 3}, {std::nullopt, 0, Left, 3},
                                         {std::nullopt, 3, Right, 3}, {std::nullopt, 0, Bottom, 3}, {std::nullopt, 7, Top, 3},
                                         sizeOnly123};

// In these cases the text after "size" may hold other characters, doubled braces, signs and an
// empty field and still yields {1,65535,3}, with -1 read as 65535. A depth ends at the first
// non-digit, so "12a.png" gives depth 12 and path a.png, while "left65535" has no side. 65535 is
// the largest depth; 65536 and a twenty-digit number are invalid. A blank before a comment stays
// in the path, and an image that cannot be decoded still gives its layer, without voxels.
INSTANTIATE_TEST_SUITE_P(
    LayerFile, LayerFileLines,
    testing::Values(
        LayerCase{"SizeThenFrontLayer", "size {8,8,8}\nfront 2 a.png\n", {{eights, 2, Front, 3}}, {}},
        LayerCase{"EveryKindOfLine", everyKind, everyKindLayers, {}},
        LayerCase{"CrLfLineEnds", WithCrLf(everyKind), everyKindLayers, {}},
        LayerCase{"TwoSizesInARow", "size {1,2,3}\nsize {8,8,8}\nfront a.png\n", {sizeOnly123, {eights, 0, Front, 3}}, {}},
        LayerCase{"SizeAtTheEnd", "front a.png\nsize {1,2,3}\n", {frontA, sizeOnly123}, {}},
        LayerCase{"SizeSearchedAfterTheKeywordWithSignsAndBraces", "SIZE: at {{+1,-1,,3}}\n",
                  {{LayerSize{1, 65535, 3}, 0, Front, std::nullopt}}, {}},
        LayerCase{"KeywordsInAnyCase", "FRONT a.png\nToP\ta.png\n", {frontA, {std::nullopt, 0, Top, 3}}, {}},
        LayerCase{"DepthRunningIntoThePath", "left 12a.png\nleft65535 a.png\n", {{std::nullopt, 12, Left, 3}},
                  {"Syntax error at line: 2 invalid layer side."}},
        LayerCase{"LargestDepth", "rear 65535 a.png\n", {{std::nullopt, 65535, Rear, 3}}, {}},
        LayerCase{"CommentRightAfterThePath", "front a.png#comment\n", {frontA}, {}},
        LayerCase{"AbsoluteImagePath", "front <folder>/a.png\n", {frontA}, {}},
        LayerCase{"BackslashIsANameCharacter", "front back\\slash.png\n", {frontA}, {}},
        LayerCase{"NameTooLongForTheFileSystem", "front " + std::string(300, 'n') + ".png\n", {},
                  {"Syntax error at line: 1: File: <folder>/" + std::string(300, 'n') + ".png is not a valid file."}},
        LayerCase{"ImagePathNotUtf8", "front \xe9\xff.png\nfront \xe9\xfe.png\n", {frontA},
                  {"Syntax error at line: 2: File: <folder>/\xe9\xfe.png is not a valid file."}},
        // A bad line adds nothing: the size waits for the next image.
        LayerCase{"BadLinesAreSkipped",
                  "\nsize {8,8,8}\n  # only a comment\nfrontal a.png\nfront 65536 a.png\nfront 99999999999999999999 a.png\nfront 2\n"
                  "front a.png \nfront a.png # blanks stay in the path\nfront missing.png\nfront <folder>\nfront 2 a.png\n",
                  {{eights, 2, Front, 3}},
                  {"Syntax error at line: 4 invalid layer side.", "Syntax error at line: 5: invalid numeric value.",
                   "Syntax error at line: 6: invalid numeric value.", "Syntax error at line: 7: Incorrect path to layer image: .",
                   "Syntax error at line: 8: File: <folder>/a.png  is not a valid file.",
                   "Syntax error at line: 9: File: <folder>/a.png  is not a valid file.",
                   "Syntax error at line: 10: File: <folder>/missing.png is not a valid file.",
                   "Syntax error at line: 11: File: <folder> is not a valid file."}},
        LayerCase{"BadSizeLines", "size {1,2}\nsize 1,2,3\nsize {1,2,65536}\nsize {1,2,x}\nsize {1,2,3,4}\nsize\n", {},
                  {"Syntax error at line: 1 invalid size.", "Syntax error at line: 2 invalid size.",
                   "Syntax error at line: 3 invalid size.", "Syntax error at line: 4 invalid size.",
                   "Syntax error at line: 5 invalid size.", "Syntax error at line: 6 invalid size."}},
        // The size before a bad size line closes a layer and still waits for the next image.
        LayerCase{"ASizeBeforeABadSizeLine", "size {1,2,3}\nsize {1}\nfront a.png\n",
                  {sizeOnly123, {LayerSize{1, 2, 3}, 0, Front, 3}}, {"Syntax error at line: 2 invalid size."}},
        LayerCase{"TransparentImage", "bottom 1 clear.png\n", {{std::nullopt, 1, Bottom, 0}}, {}},
        LayerCase{"ImageThatCannotBeRead", "front a.png\nfront text.png\nfront a.png\n",
                  {frontA, {std::nullopt, 0, Front, std::nullopt}, frontA},
                  {"Error reading layer image 1 reason: File <folder>/text.png not a recognized file."}},
        // The size holds for the layers after it all the same.
        LayerCase{"ImageThatCannotBeReadAfterASize", "size {8,8,8}\nfront 5 text.png\nfront a.png\n",
                  {{eights, 5, Front, std::nullopt}, frontA},
                  {"Error reading layer image 0 reason: File <folder>/text.png not a recognized file."}}),
    [](const auto& info) { return info.param.name; });

// The image is removed after the file is opened, yet the layer still comes with its size and
// depth. The image is read only when Current first asks for the layer, and asking again neither
// reads nor logs once more.
TEST_F(LayerFiles, ALayerWhoseImageFailsIsLoggedOnceAndKeepsItsSize)
{
    const auto reader = Open("size {4,4,4}\nfront 3 a.png\n");
    std::filesystem::remove(m_folder / "a.png");

    const Layer* layer = reader->Current();
    EXPECT_EQ(reader->Current(), layer);
    EXPECT_NE(layer, &Layer::Empty());
    EXPECT_EQ(layer->m_size, (LayerSize{4, 4, 4}));
    EXPECT_EQ(layer->m_depth, 3);
    EXPECT_EQ(layer->m_voxels, nullptr);

    const std::string error = "Error reading layer image 0 reason: File " + (m_folder / "a.png").string() + " not a recognized file.";
    EXPECT_EQ(m_log->Errors(), (std::vector<std::string>{error}));
    EXPECT_FALSE(reader->AtEnd());
    // Next past the only layer gives the shared empty layer, and only then does AtEnd turn true.
    EXPECT_EQ(reader->Next(), &Layer::Empty());
    EXPECT_TRUE(reader->AtEnd());
}

TEST_F(LayerFiles, AReaderStopsAtItsEnd)
{
    const auto reader = Open("size {1,2,3}\n");
    const Layer* sizeOnly = reader->Current();
    EXPECT_EQ(sizeOnly->m_size, (LayerSize{1, 2, 3}));
    EXPECT_EQ(sizeOnly->m_voxels, nullptr);

    // Once past the end, every further Next and Current gives Layer::Empty.
    EXPECT_EQ(reader->Next(), &Layer::Empty());
    EXPECT_EQ(reader->Next(), &Layer::Empty());
    EXPECT_TRUE(reader->AtEnd());
    EXPECT_EQ(reader->Current(), &Layer::Empty());
}

TEST_F(LayerFiles, AFileMissingOrUnreadableGivesAReaderWithoutLayers)
{
    const auto missing = Vyko::SharedPath::NewWrapped(m_folder / "missing\xff.lum_lyr");
    const auto folder = Vyko::SharedPath::NewWrapped(std::filesystem::path(m_folder.Root()));
    // A pipe without a writer would block the reading.
    const auto pipe = Vyko::SharedPath::NewWrapped(m_folder / "pipe.lum_lyr");
    ASSERT_EQ(::mkfifo(pipe.Path().c_str(), 0600), 0);

    // A missing file, a folder and a FIFO each give a reader at its end from the start, with one
    // problem equal to the error just logged.
    for (const auto& path : {missing, folder, pipe})
    {
        const auto reader = ReadLayerFile(path);
        EXPECT_TRUE(reader->AtEnd());
        EXPECT_EQ(reader->Current(), &Layer::Empty());
        ASSERT_EQ(reader->Problems().size(), 1u);
        EXPECT_EQ(reader->Problems().front(), m_log->Errors().back());
    }
    EXPECT_EQ(m_log->Errors(), (std::vector<std::string>{"File: " + missing.String() + " does not exist.",
                                                         "Failed to open file: " + folder.String() + " for reading.",
                                                         "Failed to open file: " + pipe.String() + " for reading."}));
    // No "Reading layer file" message is logged for a file that could not be opened.
    EXPECT_TRUE(m_log->Messages().empty());
}

TEST_F(LayerFiles, ALayerFileInTheCurrentFolderFindsItsImagesThere)
{
    // After entering the folder, the layer file is named by a relative path, and a.png must be
    // found beside it.
    m_folder.Enter();
    m_folder.WriteFile("here.lum_lyr", "front a.png\n");

    EXPECT_EQ(Walk(*ReadLayerFile(Vyko::SharedPath::NewWrapped("here.lum_lyr"))), std::vector<Found>{frontA});
}
} // namespace
} // namespace Voxels
