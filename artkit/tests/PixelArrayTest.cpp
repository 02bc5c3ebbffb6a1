/*
 * Exercises PixelArray's pixel writes, drawing, row spans, bilinear sampling, PNG loading and
 * saving, and palette conforming. The WithTotem fixture supplies the totem and SetFrame; a call
 * that changes pixels records the current frame as the image's change stamp, and several tests
 * check which calls stamp and which do not. Images come from PixelArray::Filled or
 * ::Test::PatternImage and are checked pixel by pixel through GetPixel against colours recomputed
 * in the test. File tests write into a TempInstallation and read log output through a
 * FakeMessageLog registered for that scope.
 */
#include "ArtkitTesting.h"
#include "PaletteImpl.h"
#include "PixelArray.h"

#include <testsupport/ChildProcess.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/ImageHeaders.h>
#include <testsupport/TempInstallation.h>
#include <testsupport/Unprivileged.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <random>
#include <set>
#include <string>

namespace Tools
{
namespace
{
using PixelArrays = ::Test::WithTotem;
using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr Color red{255, 0, 0, 255};
constexpr Color blue{0, 0, 255, 255};
// Transparent black has every byte zero, which Fill and Filled treat as zeroing rather than as a
// change to stamp.
constexpr Color clear{0, 0, 0, 0};

TEST_F(PixelArrays, FillingWithTransparentBlackZeroesTheBytesWithoutStamping)
{
    SetFrame(7);
    const auto transparent = PixelArray::Filled({3, 2}, clear);
    // Still 0 although the frame is 7: creating an image filled with transparent black leaves the
    // stamp unset.
    EXPECT_EQ(transparent->GetChangeStamp(), 0u);

    const auto filled = PixelArray::Filled({3, 2}, {0, 0, 100, 255});
    EXPECT_EQ(filled->GetChangeStamp(), 7u);
    SetFrame(9);
    filled->Fill(clear);
    // Clearing at frame 9 keeps the stamp at 7, so zeroing never counts as a change.
    EXPECT_EQ(filled->GetChangeStamp(), 7u);
    const auto* bytes = reinterpret_cast<const unsigned char*>(filled->Data());
    // Walks all GetByteSize bytes, so the alpha bytes must be zero as well as the colour bytes.
    EXPECT_TRUE(std::all_of(bytes, bytes + filled->GetByteSize(), [](unsigned char byte) { return byte == 0; }));

    filled->Fill(red);
    EXPECT_EQ(filled->GetChangeStamp(), 9u);
    for (unsigned short y = 0; y < 2; ++y)
    {
        for (unsigned short x = 0; x < 3; ++x)
        {
            EXPECT_EQ(filled->GetPixel(x, y), red);
        }
    }
}

TEST_F(PixelArrays, StampingWithoutTotemThrowsButKeepsThePixel)
{
    const auto image = PixelArray::Filled({2, 2}, clear);
    m_totem.Release();
    // With the totem released the stamp cannot be taken and SetPixel throws; the next check shows
    // the pixel is written before that happens.
    EXPECT_THROW(image->SetPixel(1, 1, red), Vyko::MissingInstance);
    EXPECT_EQ(image->GetPixel(1, 1), red);
}

TEST_F(PixelArrays, SetRowRunsOnIntoTheFollowingRows)
{
    const auto image = PixelArray::Filled({3, 3}, clear);
    // Starting at x = 2 of a three-wide image, the second and third colours carry on at (0,1) and
    // (1,1); (2,1) is left untouched.
    image->SetRow(2, 0, {red, blue, red});
    EXPECT_EQ(image->GetPixel(2, 0), red);
    EXPECT_EQ(image->GetPixel(0, 1), blue);
    EXPECT_EQ(image->GetPixel(1, 1), red);
    EXPECT_EQ(image->GetPixel(2, 1), clear);
}

TEST_F(PixelArrays, SetRectangleCopiesWholeRowsOnly)
{
    const auto image = PixelArray::Filled({8, 8}, clear);
    std::vector<Color> pixels;
    for (unsigned index = 0; index < 10; ++index)
    {
        pixels.push_back({static_cast<unsigned char>(index + 1), 0, 0, 255});
    }
    SetFrame(4);
    // Ten pixels at width 4 make two whole rows (rows 3 and 4, x 2 to 5); the last two pixels,
    // which would make a partial row, are dropped.
    image->SetRectangle(2, 3, 4, pixels);

    EXPECT_EQ(image->GetChangeStamp(), 4u);
    for (unsigned short y = 0; y < 8; ++y)
    {
        for (unsigned short x = 0; x < 8; ++x)
        {
            Color expected = clear;
            if ((y == 3 || y == 4) && x >= 2 && x <= 5)
            {
                // For example (5,4) maps to index 1 × 4 + 3 = 7, whose red byte is 8.
                expected = pixels[(y - 3) * 4 + (x - 2)];
            }
            EXPECT_EQ(image->GetPixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST_F(PixelArrays, SetRectangleWithoutAWholeRowStillStamps)
{
    const auto image = PixelArray::Filled({4, 4}, clear);
    SetFrame(5);
    // Three pixels at width 4 give no whole row, so nothing is copied, yet the stamp still moves
    // to frame 5.
    image->SetRectangle(0, 0, 4, {red, red, red});
    EXPECT_EQ(image->GetChangeStamp(), 5u);
    EXPECT_EQ(image->GetPixel(0, 0), clear);
}

TEST_F(PixelArrays, SetColumnStopsAtTheBottomEdge)
{
    const auto image = PixelArray::Filled({2, 6}, clear);
    // Starting at row 4 of six, only the first two colours fit; the three blues are dropped.
    image->SetColumn(0, 4, {red, red, blue, blue, blue});
    EXPECT_EQ(image->GetPixel(0, 3), clear);
    EXPECT_EQ(image->GetPixel(0, 4), red);
    EXPECT_EQ(image->GetPixel(0, 5), red);
    EXPECT_EQ(image->GetPixel(1, 0), clear) << "nothing wrapped into the next column";
}

TEST_F(PixelArrays, EmptyFillRectangleKeepsTheStamp)
{
    const auto image = PixelArray::Filled({4, 4}, clear);
    SetFrame(3);
    // A zero width here and a zero height on the next line change no pixel, so neither call
    // stamps.
    image->FillRectangle(1, 1, 0, 2, red);
    image->FillRectangle(1, 1, 2, 0, red);
    EXPECT_EQ(image->GetChangeStamp(), 0u);
    // Width and height 2 from (1,1) cover x and y from 1 to 2, so (2,2) turns red and (3,3) stays
    // clear.
    image->FillRectangle(1, 1, 2, 2, red);
    EXPECT_EQ(image->GetChangeStamp(), 3u);
    EXPECT_EQ(image->GetPixel(2, 2), red);
    EXPECT_EQ(image->GetPixel(3, 3), clear);
}

// Large enough that the rows are shared out over several threads.
TEST_F(PixelArrays, BulkOperationsOnLargeImagesReachEveryRowOnce)
{
    const auto image = PixelArray::Filled({1500, 900}, clear);
    // Covers x 10 to 1409 and y 20 to 869.
    image->FillRectangle(10, 20, 1400, 850, red);
    const auto pattern = ::Test::PatternImage(1000, 700);
    // The negative x clips the pattern's first 100 columns: target x 0 to 899 receives pattern x
    // 100 to 999, and target y 50 to 749 receives pattern y 0 to 699.
    image->DrawPixelArray(-100, 50, pattern);
    for (unsigned short y = 0; y < 900; ++y)
    {
        for (unsigned short x = 0; x < 1500; ++x)
        {
            Color expected = clear;
            // The draw comes after the fill, so where both reach it is the pattern that must show.
            if (y >= 50 && y < 750 && x < 900)
            {
                expected = ::Test::PatternColor(x + 100, y - 50);
            }
            else if (x >= 10 && x < 1410 && y >= 20 && y < 870)
            {
                expected = red;
            }
            // ASSERT stops at the first wrong pixel rather than reporting up to 1.35 million
            // failures.
            ASSERT_EQ(image->GetPixel(x, y), expected) << x << "," << y;
        }
    }
}

// Where the source's top-left corner lands in the target, possibly negative or beyond the edge.
struct DrawCase
{
    std::int32_t x;
    std::int32_t y;

    // Lets gtest print a case as its offset in test names and failure messages.
    friend void PrintTo(const DrawCase& at, std::ostream* stream) { *stream << "at " << at.x << "," << at.y; }
};

class DrawingAQuarter : public ::Test::WithTotem, public ::testing::WithParamInterface<DrawCase>
{
};

TEST_P(DrawingAQuarter, CopiesTheOverlapAndNothingElse)
{
    const auto [x, y] = GetParam();
    const auto source = ::Test::PatternImage(512, 512);
    const auto target = PixelArray::Filled({512, 512}, clear);
    SetFrame(11);
    target->DrawPixelArray(x, y, source);

    // Both images are 512 square, so they overlap only when each offset lies strictly between −512
    // and 512.
    const bool overlaps = x < 512 && y < 512 && x > -512 && y > -512;
    // A draw that misses the target entirely must leave the stamp unset.
    EXPECT_EQ(target->GetChangeStamp(), overlaps ? 11u : 0u);
    for (int row = 0; row < 512; ++row)
    {
        for (int column = 0; column < 512; ++column)
        {
            // Target (column, row) takes source (column − x, row − y); for {-3, 509}, target
            // (0,509) takes source (3,0), and only rows 509 to 511, columns 0 to 508 are drawn.
            const int sourceX = column - x;
            const int sourceY = row - y;
            const bool inside = sourceX >= 0 && sourceX < 512 && sourceY >= 0 && sourceY < 512;
            const Color expected = inside ? ::Test::PatternColor(sourceX, sourceY) : clear;
            ASSERT_EQ(target->GetPixel(column, row), expected) << column << "," << row;
        }
    }
}

// Two diagonal quarter overlaps, one draw wholly off the right edge, and a three-row strip clipped
// on two sides.
INSTANTIATE_TEST_SUITE_P(PixelArrays, DrawingAQuarter,
                         ::testing::Values(DrawCase{-256, -256}, DrawCase{256, 256}, DrawCase{600, 0}, DrawCase{-3, 509}));

TEST_F(PixelArrays, DrawingCopiesAlphaInsteadOfBlending)
{
    const auto target = PixelArray::Filled({2, 1}, red);
    // A fully transparent blue over red must replace the red outright, alpha included.
    target->DrawPixelArray(1, 0, PixelArray::Filled({1, 1}, {0, 0, 255, 0}));
    EXPECT_EQ(target->GetPixel(0, 0), red);
    EXPECT_EQ(target->GetPixel(1, 0), (Color{0, 0, 255, 0}));
}

TEST_F(PixelArrays, RowSpanIsClippedToTheRow)
{
    const auto image = ::Test::PatternImage(5, 3);
    // From x = 4 only one pixel is left in the five-wide row, so the requested 10 is clipped to 1.
    const PixelRowSpan last = image->GetRowSpan(4, 0, 10);
    EXPECT_EQ(last.m_count, 1);
    // Spans point into Data() at y × width + x: here 0 × 5 + 4.
    EXPECT_EQ(last.m_pixels, image->Data() + 4);
    const PixelRowSpan shorter = image->GetRowSpan(1, 2, 2);
    EXPECT_EQ(shorter.m_count, 2);
    // At (1,2): 2 × 5 + 1 = 11; two pixels fit before the edge, so the count is not cut.
    EXPECT_EQ(shorter.m_pixels, image->Data() + 11);
    // x = 5 is just past the right edge and y = 3 just past the bottom; either gives a null span
    // of zero pixels.
    for (const auto& [x, y] : {std::pair<unsigned short, unsigned short>{5, 0}, {0, 3}})
    {
        const PixelRowSpan outside = image->GetRowSpan(x, y, 10);
        EXPECT_EQ(outside.m_pixels, nullptr);
        EXPECT_EQ(outside.m_count, 0);
    }
}

// Samples are channels scaled to 0..1 by 255, with w expected to be 1 whatever the pixel's alpha.
void ExpectSample(const Vyko::four_dimensional_coordinate<float>& sample, const Color& color)
{
    EXPECT_FLOAT_EQ(sample.m_x, color.m_x / 255.0f);
    EXPECT_FLOAT_EQ(sample.m_y, color.m_y / 255.0f);
    EXPECT_FLOAT_EQ(sample.m_z, color.m_z / 255.0f);
    EXPECT_FLOAT_EQ(sample.m_w, 1.0f);
}

TEST_F(PixelArrays, BilinearSamplingWrapsAndIgnoresAlpha)
{
    const Color olive{120, 130, 40, 17};
    const auto image = PixelArray::Filled({4, 4}, olive);
    ExpectSample(image->SampleBilinear({0.5f, 0.5f}), olive);
    // Coordinates outside 0..1 still land on a pixel of this uniform image and give its colour.
    ExpectSample(image->SampleBilinear({1.5f, -0.5f}), olive);
}

TEST_F(PixelArrays, BilinearSamplingBlendsNeighbours)
{
    const auto image = PixelArray::Filled({2, 1}, clear);
    image->SetPixel(0, 0, {0, 0, 0, 255});
    // With only one row, v cannot move the sample off row 0; only u matters.
    image->SetPixel(1, 0, {200, 100, 50, 255});
    // frac(u) × width − 1 = 0.25: a quarter of the way from pixel 0 to pixel 1.
    const auto sample = image->SampleBilinear({0.625f, 0.75f});
    // A quarter of the way from 0 to 200, 100 and 50 gives 50, 25 and 12.5.
    EXPECT_FLOAT_EQ(sample.m_x, 50.0f / 255.0f);
    EXPECT_FLOAT_EQ(sample.m_y, 25.0f / 255.0f);
    EXPECT_FLOAT_EQ(sample.m_z, 12.5f / 255.0f);
    EXPECT_FLOAT_EQ(sample.m_w, 1.0f);
}

TEST_F(PixelArrays, BilinearSamplingAtTheFirstTexelsStaysInsideTheImage)
{
    struct Case
    {
        PixelSize size;
        Vyko::two_dimensional_coordinate<float> uv;
    };
    // Coordinates at 0 and just below 1 on one-pixel and small images; any read outside the
    // all-blue pixels would show as a different colour.
    for (const Case& sample : {Case{{1, 1}, {0.0f, 0.0f}}, Case{{1, 1}, {0.9999999f, 0.9999999f}},
                               Case{{3, 2}, {0.0f, 0.1f}}, Case{{3, 2}, {0.99999994f, 0.0f}}})
    {
        const auto image = PixelArray::Filled(sample.size, blue);
        ExpectSample(image->SampleBilinear(sample.uv), blue);
    }
    // An image with no pixels samples as opaque black.
    ExpectSample(PixelArray::Filled({0, 0}, blue)->SampleBilinear({0.5f, 0.5f}), {0, 0, 0, 255});
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // NaN and infinite coordinates must still sample a pixel of the image.
    ExpectSample(PixelArray::Filled({3, 2}, blue)->SampleBilinear({nan, infinity}), blue);
}

TEST_F(PixelArrays, PngRoundTripGivesAnEqualImage)
{
    ::Test::TempInstallation installation;
    const auto original = ::Test::PatternImage(300, 20);
    // A fully transparent pixel with non-zero colour checks that saving keeps the colour bytes
    // behind alpha 0.
    original->SetPixel(3, 4, {9, 8, 7, 0});
    const std::string path = (installation / "pattern.png").string();
    original->SaveAsPng(path);

    const auto loaded = PixelArray::FromFile(path);
    EXPECT_EQ(loaded->GetSize(), original->GetSize());
    // A freshly loaded image carries no stamp.
    EXPECT_EQ(loaded->GetChangeStamp(), 0u);
    EXPECT_TRUE(loaded->Equals(*original));
    EXPECT_TRUE(loaded->Equals(*PixelArray::FromFile(path)));
    EXPECT_TRUE(loaded->Equals(*loaded));
}

TEST_F(PixelArrays, EqualityNeedsTheSameSizeAndBytes)
{
    const auto image = PixelArray::Filled({4, 2}, red);
    // Same pixel count and bytes in a different shape still differ.
    EXPECT_FALSE(image->Equals(*PixelArray::Filled({2, 4}, red)));
    const auto other = PixelArray::Filled({4, 2}, red);
    EXPECT_TRUE(image->Equals(*other));
    // A single alpha byte differing is enough to make the images unequal.
    other->SetPixel(3, 1, {255, 0, 0, 254});
    EXPECT_FALSE(image->Equals(*other));
}

TEST_F(PixelArrays, UnreadableFilesLoadAsEmptyImages)
{
    ::Test::TempInstallation installation;
    installation.WriteFile("text.png", "not an image");
    // A missing file, a text file named .png, and a folder all load as 0 × 0 with no bytes.
    for (const auto& path : {installation / "missing.png", installation / "text.png", installation.Root()})
    {
        const auto image = PixelArray::FromFile(path.string());
        EXPECT_EQ(image->GetSize(), (PixelSize{0, 0})) << path;
        EXPECT_EQ(image->GetByteSize(), 0u);
    }
}

TEST_F(PixelArrays, ImagesDeclaringTooManyPixelsAreRefusedBeforeDecoding)
{
    ::Test::TempInstallation installation;
    // Each case writes only a PNG header declaring the given size; refused says whether a warning
    // must be logged.
    const struct
    {
        std::uint32_t width;
        std::uint32_t height;
        bool refused;
        ::Test::PngPixels pixels = ::Test::PngPixels::OneBitGrey;
    } cases[] = {
        {23000, 23000, true},
        {70000, 1, true},
        {1, 70000, true},
        {8193, 8192, true},
        // The decoder itself refuses this one, and would not say why.
        {16384, 16385, true, ::Test::PngPixels::Rgba},
        // Within the limits the file is decoded, and without its pixels it fails quietly.
        {8192, 8192, false},
    };
    for (const auto& declared : cases)
    {
        ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> log;
        const auto path = (installation / "declared.png").string();
        // Rewrites the same file each time with just the header, no pixel data.
        installation.WriteFile("declared.png", ::Test::PngHeader(declared.width, declared.height, declared.pixels));
        const auto image = PixelArray::FromFile(path);
        // Every case ends as an empty image, refused or not.
        EXPECT_EQ(image->GetSize(), (PixelSize{0, 0}));
        const std::vector<std::string> warning{"Image " + path + " declares " + std::to_string(declared.width) + " x " +
                                               std::to_string(declared.height) +
                                               " pixels, more than an image may hold; it is read as an empty image."};
        // Accepted sizes must log no warning at all; 8192 × 8192 is accepted while 8193 × 8192 is
        // refused.
        EXPECT_EQ(log->Warnings(), declared.refused ? warning : std::vector<std::string>{});
    }
}

TEST_F(PixelArrays, PngsThatCannotBeWrittenAreLoggedWithTheirPathAndReason)
{
    ::Test::TempInstallation installation;
    const struct
    {
        const char* name;
        PixelSize size;
        std::filesystem::path path;
        std::string reason;
    } cases[] = {
        {"no folder", {2, 2}, installation / "no_folder" / "image.png", "No such file or directory"},
        // Its rows overflow the encoder's int counts; left clear, the pixels are never touched.
        {"too large to encode", {65535, 3700}, installation / "large.png", "too large to encode"},
        {"no pixels", {0, 4}, installation / "empty.png", "no pixels"},
    };
    for (const auto& failing : cases)
    {
        ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> log;
        const auto result = PixelArray::Filled(failing.size, clear)->SaveAsPng(failing.path.string());
        // A failed save must leave nothing at the target path.
        EXPECT_FALSE(std::filesystem::exists(failing.path)) << failing.name;
        ASSERT_EQ(log->Errors().size(), 1u) << failing.name;
        // The message names the path, then the reason after ": ".
        EXPECT_THAT(log->Errors().front(), StartsWith("Failed to write PNG file: " + failing.path.string() + ": "));
        EXPECT_THAT(log->Errors().front(), HasSubstr(failing.reason));
        // The caller learns the same reason.
        EXPECT_FALSE(result) << failing.name;
        // The tail of the log message must be exactly the result's reason.
        EXPECT_EQ(log->Errors().front(), "Failed to write PNG file: " + failing.path.string() + ": " + result.reason);
    }
}

// The names in a folder, hidden ones (a temporary file left behind) included.
std::set<std::string> Names(const std::filesystem::path& folder)
{
    // A set, so the comparison ignores the order in which the folder lists its entries.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST_F(PixelArrays, SavingOverAnImageReplacesIt)
{
    ::Test::TempInstallation installation;
    const std::string path = (installation / "images/image.png").string();
    // Creates the folder with an empty file, so the first save already writes over an existing
    // one.
    installation.WriteFile("images/image.png", "");
    ::Test::PatternImage(40, 30)->SaveAsPng(path);
    const auto replacement = PixelArray::Filled({3, 5}, blue);

    const auto result = replacement->SaveAsPng(path);

    EXPECT_TRUE(result);
    // A successful save carries an empty reason.
    EXPECT_EQ(result.reason, "");
    EXPECT_TRUE(PixelArray::FromFile(path)->Equals(*replacement));
    // Only image.png may remain in the folder.
    EXPECT_EQ(Names(installation / "images"), std::set<std::string>{"image.png"});
}

// A refused folder and a write that fails midway (a full disk, here a file-size limit) keep the old
// image byte for byte. Both checks run in a child process: the one gives up the superuser's
// rights, whom no permission stops; the other limits the size of what it writes.
TEST_F(PixelArrays, AFailedSaveKeepsTheOldImageAndLeavesNoTemporaryFile)
{
    ::Test::TempInstallation installation;
    installation.WriteFile("images/image.png", "");
    const std::string path = (installation / "images/image.png").string();
    ::Test::PatternImage(8, 8)->SaveAsPng(path);
    // The old image's bytes, against which both failed saves are checked.
    const std::string old = installation.ReadFile("images/image.png");
    // Larger than the 8 × 8 image, so that its file outgrows a limit set to the old file's size.
    const auto larger = ::Test::PatternImage(300, 300);
    // Runs inside the child process and is true only if exactly one error was logged, with the
    // path prefix and the expected reason.
    const auto failsWith = [&](const std::string& reason) {
        ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> log;
        larger->SaveAsPng(path);
        const auto& errors = log->Errors();
        return errors.size() == 1 && errors.front().starts_with("Failed to write PNG file: " + path + ": ") &&
               errors.front().find(reason) != std::string::npos;
    };
    namespace fs = std::filesystem;
    // No write bits anywhere, while read and execute stay so the folder can still be entered and
    // its files read.
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec;

    fs::permissions(installation / "images", readOnly);
    EXPECT_TRUE(::Test::AsUnprivilegedUser([&] { return failsWith("Permission denied"); })) << "read-only folder";
    // Write access is given back first, so only the size limit can make the second save fail.
    fs::permissions(installation / "images", fs::perms::owner_all);
    EXPECT_TRUE(::Test::WithFileSizeLimit(old.size(), [&] { return failsWith("File too large"); })) << "size limit";

    // Both failures must leave the old bytes unchanged and no temporary file beside them.
    EXPECT_EQ(installation.ReadFile("images/image.png"), old);
    EXPECT_EQ(Names(installation / "images"), std::set<std::string>{"image.png"});
}

TEST_F(PixelArrays, ConformingMovesColoursToThePaletteAndKeepsAlpha)
{
    PaletteImpl palette;
    palette.SetRamp({0, {{10, 10, 10, 255}, {200, 0, 0, 255}}});
    palette.SetRamp({1, {{100, 50, 0, 255}, {100, 0, 50, 255}, {0, 250, 0, 255}}});
    const auto image = PixelArray::Filled({4, 1}, clear);
    image->SetRow(0, 0, {{12, 9, 10, 30}, {200, 0, 0, 0}, {100, 25, 25, 255}, {5, 255, 0, 128}});
    SetFrame(8);
    image->ConformToPalette(palette);

    // (12,9,10) is 4 + 1 + 0 = 5 from (10,10,10), nearer than anything else; alpha 30 is kept.
    EXPECT_EQ(image->GetPixel(0, 0), (Color{10, 10, 10, 30}));
    // An exact match is conformed too, even at alpha 0.
    EXPECT_EQ(image->GetPixel(1, 0), (Color{200, 0, 0, 0}));
    // Equally far from both: the earlier of the two with the same red wins.
    EXPECT_EQ(image->GetPixel(2, 0), (Color{100, 50, 0, 255}));
    // (5,255,0) is 25 + 25 + 0 = 50 from (0,250,0); alpha 128 is kept.
    EXPECT_EQ(image->GetPixel(3, 0), (Color{0, 250, 0, 128}));
    // Conforming changes pixels but leaves the stamp unset, even at frame 8.
    EXPECT_EQ(image->GetChangeStamp(), 0u) << "conforming does not stamp";
}

TEST_F(PixelArrays, ConformingPrefersTheLowerRedOnATie)
{
    PaletteImpl palette;
    palette.SetRamp({0, {{30, 0, 0, 255}}});
    palette.SetRamp({1, {{10, 0, 0, 255}}});
    const auto image = PixelArray::Filled({1, 1}, {20, 0, 0, 255});
    image->ConformToPalette(palette);
    // (20,0,0) is 100 from both colours; the lower red wins although it sits in the later ramp.
    EXPECT_EQ(image->GetPixel(0, 0), (Color{10, 0, 0, 255}));
}

// Large enough that the rows are shared out over several threads; each run of one colour is
// searched once.
TEST_F(PixelArrays, ConformingALargeImageWithRunsGivesEveryPixelItsNearestColour)
{
    // A fixed seed keeps the random image and palette the same on every run.
    std::mt19937 random(5);
    std::uniform_int_distribution<int> byte(0, 255);
    const auto randomColor = [&] {
        return Color{static_cast<unsigned char>(byte(random)), static_cast<unsigned char>(byte(random)),
                     static_cast<unsigned char>(byte(random)), 255};
    };
    PaletteImpl palette;
    for (unsigned char ramp = 0; ramp < 12; ++ramp)
    {
        for (int shade = 0; shade < 8; ++shade)
        {
            // 12 ramps of 8 random colours, 96 in all.
            palette.AddColor(ramp, randomColor());
        }
    }
    // Colours that tie: the same colour twice, and two colours equally far from a third.
    palette.AddColor(3, palette.GetRamp(0).front());
    // (100,0,0) and (100,20,0) are each 100 from (100,10,0), the colour placed at every multiple
    // of 96 in each row.
    palette.AddColor(4, {100, 0, 0, 255});
    palette.AddColor(5, {100, 20, 0, 255});

    const auto image = PixelArray::Filled({1024, 64}, clear);
    for (unsigned short y = 0; y < 64; ++y)
    {
        // Runs of 1 to 16 pixels, each of a new colour, and a tie in every row.
        const unsigned runLength = y % 16 + 1;
        Color color = randomColor();
        for (unsigned short x = 0; x < 1024; ++x)
        {
            if (x % runLength == 0)
            {
                color = x % 96 == 0 ? Color{100, 10, 0, 255} : randomColor();
                // Alpha follows x + y, wrapped to a byte, so every run checks that alpha survives
                // conforming.
                color.m_w = static_cast<unsigned char>(x + y);
            }
            // Written straight into Data(), row-major at y × 1024 + x.
            image->Data()[y * 1024 + x] = color;
        }
    }
    const auto original = PixelArray::Filled({1024, 64}, clear);
    // An untouched copy, the input for the reference search below.
    std::copy(image->Data(), image->Data() + 1024 * 64, original->Data());

    image->ConformToPalette(palette);

    // The first colour at the smallest distance, ties going to the lower red and then to the
    // earlier colour.
    const auto plainNearest = [&palette](const Color& pixel) {
        Color nearest{};
        // Starts above any real distance (at most 3 × 255² = 195,075), so the first palette colour
        // is always taken.
        int best = std::numeric_limits<int>::max();
        for (const Color& color : palette.GetColors())
        {
            const int distance = (color.m_x - pixel.m_x) * (color.m_x - pixel.m_x) +
                                 (color.m_y - pixel.m_y) * (color.m_y - pixel.m_y) +
                                 (color.m_z - pixel.m_z) * (color.m_z - pixel.m_z);
            // Strict comparisons keep the earlier colour unless a tie has a lower red.
            if (distance < best || (distance == best && color.m_x < nearest.m_x))
            {
                best = distance;
                nearest = color;
            }
        }
        return Color{nearest.m_x, nearest.m_y, nearest.m_z, pixel.m_w};
    };
    for (unsigned short y = 0; y < 64; ++y)
    {
        for (unsigned short x = 0; x < 1024; ++x)
        {
            ASSERT_EQ(image->GetPixel(x, y), plainNearest(original->GetPixel(x, y))) << x << "," << y;
        }
    }
}

TEST_F(PixelArrays, ConformingToAnEmptyPaletteChangesNothing)
{
    const auto image = ::Test::PatternImage(3, 3);
    const auto copy = ::Test::PatternImage(3, 3);
    image->ConformToPalette(PaletteImpl());
    // With no colours to move to, the image stays equal to an untouched copy.
    EXPECT_TRUE(image->Equals(*copy));
}
} // namespace
} // namespace Tools
