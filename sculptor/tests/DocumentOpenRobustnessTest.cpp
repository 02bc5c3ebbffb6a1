// Files from which no model can be made: opening one gives no document and one error line naming
// the path and the reason, writes nothing and lets no exception out, whatever the file holds. The
// brick-model cases are the model reader's own malformed files and the images those made to harm
// the image decoder; the voxel, image and layer cases fail each import in its own way.
#include "EditorFiles.h"
#include "document/Document.h"

#include <testsupport/BrickModels.h>
#include <testsupport/HostileImages.h>
#include <testsupport/TestImage.h>
#include <testsupport/Unprivileged.h>
#include <toolbelt/Singleton.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using Editor::Document;
using ::testing::Eq;
using ::testing::Matcher;
using ::testing::StartsWith;

// The reason logged when a file is read but yields no model.
const std::string NoModel = "no model could be made from the file";

// Binary mode writes the bytes unchanged. The temporary stream closes, and so flushes, at the end
// of the statement.
void Write(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The start every format error shares; what follows differs by where reading stopped.
std::string FormatError(const std::string& path)
{
    return "Format error while reading file: " + path + "; ";
}

// The sample model as the writer writes it.
std::string SampleFile()
{
    // Written through the model file service and read back byte for byte. The temporary file is
    // then removed so it never appears in the folder a case compares.
    const auto model = ::Test::SampleModel(*Vyko::Singleton<Model::SBlueprint>::Instance());
    Vyko::Singleton<Brick::SModelFile>::Instance()->Write(model, Vyko::SharedPath::NewWrapped("sample.lum_brk"));
    std::ifstream stream("sample.lum_brk", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    fs::remove("sample.lum_brk");
    return text;
}

struct OpenCase
{
    std::string name;
    // Makes whatever the case needs in the current folder and gives the path to open.
    std::function<std::string()> make;
    // Built from the path make returned, so a case can expect a message that names it.
    std::function<Matcher<std::string>(const std::string& path)> reason;
    // Run as a user without privileges, whom permissions stop.
    bool unprivileged = false;
};

// gtest prints a parameter with this, so failures name the case rather than dumping its bytes.
void PrintTo(const OpenCase& example, std::ostream* stream)
{
    *stream << example.name;
}

// Opens a path known beforehand and expects exactly the given reason.
OpenCase Fixed(std::string name, std::string path, std::function<void(const std::string&)> make, std::string reason)
{
    return {std::move(name), [path, make] {
                make(path);
                return path;
            },
            [reason](const std::string&) { return Matcher<std::string>(Eq(reason)); }};
}

// The sample cut to the given length: a file never ends in a part of a model.
OpenCase Cut(std::string name, std::function<std::size_t(std::size_t)> length)
{
    // Only the format error's start is fixed, because the rest depends on where the cut falls.
    return {std::move(name), [length] {
                const std::string text = SampleFile();
                Write("cut.lum_brk", text.substr(0, length(text.size())));
                return std::string("cut.lum_brk");
            },
            [](const std::string& path) { return Matcher<std::string>(StartsWith(FormatError(path))); }};
}

// "a stamp beyond 64 bits" as AStampBeyond64Bits.
std::string CaseName(const std::string& what)
{
    // Letters and digits are kept, each other character is dropped and marks a word start, so each
    // case name is one word of letters and digits.
    std::string name;
    bool wordStart = true;
    for (const char c : what)
    {
        if (std::isalnum(static_cast<unsigned char>(c)))
        {
            name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        }
        wordStart = !std::isalnum(static_cast<unsigned char>(c));
    }
    return name;
}

// The reader's lines stand in the error as one line.
std::string OneLine(std::string text)
{
    // Each line feed becomes "; ", so "a\nb" gives "a; b".
    std::string line;
    for (const char c : text)
    {
        line += c == '\n' ? std::string("; ") : std::string(1, c);
    }
    return line;
}

std::vector<OpenCase> OpenCases()
{
    const auto nothing = [](const std::string&) {};
    std::vector<OpenCase> cases = {
        Fixed("MissingPath", "missing.lum_brk", nothing, "File missing.lum_brk does not exist."),
        Fixed("FolderNamedLikeAModelFile", "x.lum_brk", [](const std::string& path) { fs::create_directory(path); },
              "Cannot read file: x.lum_brk; Is a directory"),
        Fixed("VoxelFileWithoutVoxels", "empty.lum_vxl",
              [](const std::string& path) { Write(path, "voxels version 1\ncolors\ncolors_end\nvoxels_end\n"); }, NoModel),
        // The reader's own reason, which once stood only in the log.
        Fixed("MissingVoxelFile", "gone.lum_vxl", nothing, "File gone.lum_vxl not found."),
        Fixed("TruncatedVoxelFile", "cut.lum_vxl",
              [](const std::string& path) {
                  auto& voxels = *Vyko::Singleton<Voxels::SVoxelFile>::Instance();
                  const auto container = voxels.NewContainer();
                  container->SetColor(Voxels::Position{1, 2, 3}, Common::Rgb{10, 20, 30});
                  voxels.WriteVoxelFile(container, Vyko::SharedPath::NewWrapped("whole.lum_vxl"));
                  std::ifstream stream("whole.lum_vxl", std::ios::binary);
                  const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
                  fs::remove("whole.lum_vxl");
                  Write(path, text.substr(0, text.size() / 2));
              },
              "Expected 'layer' keyword at line: 5"),
        Fixed("FullyTransparentImage", "clear.png", [](const std::string& path) { ::Test::TestImage(3, 3).WritePng(path); },
              NoModel),
        Fixed("ImageOf300By300", "large.png",
              [](const std::string& path) { ::Test::TestImage(300, 300).FillOpaque().WritePng(path); },
              "Image large.png is too wide or high. One dimension cannot exceed 256 pixels."),
        Fixed("TextNamedAsAnImage", "x.png", [](const std::string& path) { Write(path, "no pixels here\n"); },
              "File x.png not a recognized file."),
        Fixed("MissingImage", "gone.png", nothing, "File gone.png not found."),
        Fixed("LayerFileWhoseImagesAreAllMissing", "layers.lum_lyr",
              [](const std::string& path) { Write(path, "size {4,4,4}\nfront missing.png\nrear gone.png\n"); },
              "Syntax error at line: 2: File: missing.png is not a valid file.; "
              "Syntax error at line: 3: File: gone.png is not a valid file."),
        Fixed("LayerFileWhoseImageIsNoImage", "layers.lum_lyr",
              [](const std::string& path) {
                  Write("text.png", "no pixels here\n");
                  Write(path, "front text.png\n");
              },
              "Error reading layer image 0 reason: File text.png not a recognized file."),
        Fixed("MissingLayerFile", "gone.lum_lyr", nothing, "File: gone.lum_lyr does not exist."),
        // Read whole, but a model with no cells along a side has nowhere to edit.
        Fixed("BrickModelWithASideOfNoCells", "flat.lum_brk",
              [](const std::string& path) { Write(path, "model version 1\nname \"flat\"\nversion 42\nsize {0,4,4}\nmodel_end\n"); },
              "its size {0,4,4} has a side of no cells"),
        Fixed("LayerFileOfNoDepth", "flat.lum_lyr",
              [](const std::string& path) {
                  ::Test::TestImage(4, 4).FillOpaque().WritePng("front.png");
                  Write(path, "size {4,4,0}\nfront front.png\n");
              },
              "its size {4,4,0} has a side of no cells"),
        Cut("CutAfterATenth", [](std::size_t size) { return size / 10; }),
        Cut("CutAfterHalf", [](std::size_t size) { return size / 2; }),
        Cut("CutAfterNineTenths", [](std::size_t size) { return size * 9 / 10; }),
        // Its last byte is the line feed after "model_end", without which the model is whole.
        Cut("CutOneByteShortOfItsLastWord", [](std::size_t size) { return size - 2; }),
        {"RandomBytes",
         [] {
             // A fixed seed makes the same 1024 bytes on every run.
             std::mt19937 random(51);
             std::string bytes(1024, '\0');
             for (char& byte : bytes)
             {
                 // Only the low eight bits of each draw are kept.
                 byte = static_cast<char>(random() & 0xFF);
             }
             Write("random.lum_brk", bytes);
             return std::string("random.lum_brk");
         },
         [](const std::string& path) { return Matcher<std::string>(StartsWith(FormatError(path))); }},
        {"FileWithoutReadPermission",
         [] {
             Write("locked.lum_brk", SampleFile());
             // The folder stays open to every user while the file is closed to all, so the read
             // fails on the file alone.
             fs::permissions(".", fs::perms::all);
             fs::permissions("locked.lum_brk", fs::perms::none);
             return std::string("locked.lum_brk");
         },
         [](const std::string&) { return Matcher<std::string>(Eq("Cannot read file: locked.lum_brk; Permission denied")); },
         true},
    };
    // Images made to harm the decoder, all named as images: the reader decides by the bytes.
    for (const auto& image : ::Test::HostileImages())
    {
        // The expected message comes from the image's own entry, for the path it is written to.
        cases.push_back({image.name,
                         [bytes = image.bytes] {
                             Write("hostile.png", bytes);
                             return std::string("hostile.png");
                         },
                         [image](const std::string& path) { return Matcher<std::string>(Eq(::Test::MessageFor(image, path))); }});
    }
    for (const auto& file : ::Test::MalformedModelFiles())
    {
        // The reader's message spans lines; OneLine joins them after the format-error opening.
        cases.push_back({CaseName(file.what),
                         [text = file.text] {
                             Write("malformed.lum_brk", text);
                             return std::string("malformed.lum_brk");
                         },
                         [message = file.message](const std::string& path) {
                             return Matcher<std::string>(Eq(OneLine("Format error while reading file: " + path + "\n" + message)));
                         }});
    }
    return cases;
}

class OpeningAFileWithoutAModel : public SculptorTest::EditorFiles, public testing::WithParamInterface<OpenCase>
{
protected:
    // Returns an AssertionResult rather than asserting, so it can also run as the unprivileged
    // user and hand back its verdict.
    testing::AssertionResult OpensNothingAndSaysWhy(const std::string& path)
    {
        // Lines logged before the open are skipped.
        const std::size_t seen = m_log->Lines().size();
        boost::intrusive_ptr<Document> document;
        // Any exception at all counts as a failure.
        try
        {
            document = Document::Open(PathOf(path));
        }
        catch (...)
        {
            return testing::AssertionFailure() << "an exception left Open";
        }
        if (document)
        {
            return testing::AssertionFailure() << "a document was made";
        }
        const auto lines = m_log->Lines();
        const std::string opening = "Failed to open model file " + path + ": ";
        std::vector<std::string> reasons;
        for (auto line = lines.begin() + static_cast<std::ptrdiff_t>(seen); line != lines.end(); ++line)
        {
            // Other error lines, such as a reader's own, are ignored; only lines that open with
            // the failure prefix are counted.
            if (line->level == ::Test::FakeMessageLog::Level::Error && line->text.starts_with("Failed to open model file "))
            {
                // A line with the prefix but another path is a failure at once.
                if (!line->text.starts_with(opening))
                {
                    return testing::AssertionFailure() << "the error names another path: " << line->text;
                }
                reasons.push_back(line->text.substr(opening.size()));
            }
        }
        // Exactly one such line; two reports of one open fail as surely as none.
        if (reasons.size() != 1)
        {
            return testing::AssertionFailure() << reasons.size() << " errors of the open";
        }
        const auto reason = GetParam().reason(path);
        if (!reason.Matches(reasons.front()))
        {
            return testing::AssertionFailure() << "the reason \"" << reasons.front()
                                               << "\", which should be: " << testing::DescribeMatcher<std::string>(reason);
        }
        return testing::AssertionSuccess();
    }
};

TEST_P(OpeningAFileWithoutAModel, GivesNoDocumentAndOneErrorNamingThePathAndTheReason)
{
    // Made before the snapshot, so the case's own files are part of `before` and the open alone
    // must add nothing.
    const std::string path = GetParam().make();
    const auto before = Tree();

    if (GetParam().unprivileged)
    {
        // Only a bool comes back from the unprivileged run, so the failure message is written to
        // stderr there.
        EXPECT_TRUE(::Test::AsUnprivilegedUser([&] {
            const auto result = OpensNothingAndSaysWhy(path);
            if (!result)
            {
                std::cerr << result.message() << "\n";
            }
            return static_cast<bool>(result);
        }));
    }
    else
    {
        EXPECT_TRUE(OpensNothingAndSaysWhy(path));
    }
    EXPECT_EQ(Tree(), before) << "something was written";
}

// Each case takes its own name, so the names must be valid test names, as CaseName makes them.
INSTANTIATE_TEST_SUITE_P(Document, OpeningAFileWithoutAModel, testing::ValuesIn(OpenCases()),
                         [](const auto& info) { return info.param.name; });

class OpeningAnOddFile : public SculptorTest::EditorFiles
{
};

TEST_F(OpeningAnOddFile, TheLargestSizeWithoutBricksIsAnEmptyModelOfThatSize)
{
    // 65535 on each side is the largest size tried here, and it opens with no bricks.
    m_installation.WriteFile("huge.lum_brk", "model version 1\nname \"huge\"\nversion 7\nsize {65535,65535,65535}\nmodel_end\n");

    const auto document = Document::Open(PathOf("huge.lum_brk"));

    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetModel()->GetSize(), (Model::IModel::Cell{65535, 65535, 65535}));
    EXPECT_TRUE(document->GetModel()->Bricks().empty());
}

// Colour parts are read as 16-bit numbers and keep their low byte.
TEST_F(OpeningAnOddFile, AColourPartOf300IsReadAs44)
{
    // 300 keeps its low byte: 300 - 256 = 44.
    m_installation.WriteFile("red.lum_brk", "model version 1\nname \"red\"\nversion 7\nsize {4,4,4}\n"
                                            "brick Cube\n\t{1,2,3}\n\t{1,1,1}\n\t{0,0,0}\n\t{300,20,30}\nbrick_end\nmodel_end\n");

    const auto document = Document::Open(PathOf("red.lum_brk"));

    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->GetModel()->Bricks().size(), 1u);
    EXPECT_EQ(document->GetModel()->Bricks().front()->GetColor(), (Common::Rgb{44, 20, 30}));
}
} // namespace
