// Every damaged form of a valid PNG must end in one of the image reader's messages or in a
// container whose voxels lie inside the layout of the size its header states: no crash, no huge
// allocation, no sanitizer report. Files made to harm the decoder end in their own message.
#include "DamagedFiles.h"
#include "TestImage.h"
#include "VoxelImage.h"

#include <testsupport/HostileImages.h>
#include <testsupport/TempInstallation.h>

#include <stb_image.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Voxels
{
namespace
{
using Testing::Damage;
using Testing::TestImage;

// Two opposite corners and one inner pixel with alpha 100, set in a 64 by 16 image, give the valid
// PNG that every damage below starts from.
std::string Sample()
{
    TestImage image(64, 16);
    image.Set(0, 0, {1, 2, 3}).Set(63, 15, {4, 5, 6}).Set(20, 7, {7, 8, 9}, 100);
    return image.PngBytes();
}

// The header chunk: its length, type, 13 bytes of data and its checksum after the signature.
constexpr std::size_t headerStart = 8;
// The header chunk takes 4 + 4 + 13 + 4 = 25 bytes. With the 8-byte signature before it, it
// occupies bytes 8 up to 33.
constexpr std::size_t headerEnd = headerStart + 4 + 4 + 13 + 4;
// Width and height follow the chunk's length and type as 4-byte big-endian numbers, at bytes 16
// and 20.
constexpr std::size_t widthAt = headerStart + 8;
constexpr std::size_t heightAt = widthAt + 4;

// Collects the offset where each chunk begins, starting with the first after the signature. It
// adds 12 bytes for length, type and checksum to each chunk's stated data length; for the header,
// 8 + 12 + 13 gives 33. The walk stops once fewer than 8 bytes remain, so for an intact PNG the
// last offset is the end of the file.
std::vector<std::size_t> ChunkBoundaries(const std::string& png)
{
    std::vector<std::size_t> boundaries{headerStart};
    for (std::size_t at = headerStart; at + 8 <= png.size();)
    {
        // Each byte goes through unsigned char first, so that bytes above 127 are not
        // sign-extended before the shift.
        const auto byte = [&](std::size_t offset) { return std::uint32_t{static_cast<unsigned char>(png[at + offset])}; };
        at += 12 + (byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3));
        boundaries.push_back(at);
    }
    return boundaries;
}

// Checks the slicing the reader applies. The image is cut along its longer side into square slices
// whose edge is the shorter side, and slice z starts z * edge pixels in. For 64 by 16 the edge is
// 16, so voxel {4, 3, 1} sits at column 1 * 16 + 4 = 20, below 64, and passes. An empty container
// passes for any size.
bool InLayout(const IVoxelsContainer& container, int width, int height)
{
    const long edge = std::min(width, height);
    const auto [begin, end] = container.Voxels();
    for (auto voxel = begin; voxel != end; ++voxel)
    {
        const Position& p = voxel->first;
        // In a wide image x and y must stay inside one slice, and the slice offset plus x must
        // fall short of the width. A high image swaps the roles of x and y, and a square image
        // takes the first branch.
        const bool inside = width >= height ? p.m_y < edge && p.m_x < edge && p.m_z * edge + p.m_x < width
                                            : p.m_x < edge && p.m_y < edge && p.m_z * edge + p.m_y < height;
        if (!inside)
        {
            return false;
        }
    }
    return true;
}

// Takes one damaged form, writes it to a file in an empty temporary folder and reads it with the
// reader under test.
class DamagedImage : public testing::TestWithParam<Damage>
{
protected:
    ::testing::AssertionResult ReadsSafely(const std::string& bytes)
    {
        const auto path = m_folder / "damaged.png";
        m_folder.WriteFile("damaged.png", bytes);
        boost::intrusive_ptr<IVoxelsContainer> container;
        try
        {
            container = ReadImageVoxels(path.string());
        }
        catch (const VoxelFileError& error)
        {
            // A thrown VoxelFileError passes only if its text equals one of these three, each
            // naming the file's path; any other text is reported.
            for (const std::string& known : {"File " + path.string() + " not a recognized file.",
                                             "Image " + path.string() + " is too wide or high. One dimension cannot exceed 256 pixels.",
                                             "Image " + path.string() + " has more than 256 slices."})
            {
                if (error.Message() == known)
                {
                    return ::testing::AssertionSuccess();
                }
            }
            return ::testing::AssertionFailure() << "unknown message \"" << error.Message() << "\"";
        }
        int width = 0;
        int height = 0;
        int channels = 0;
        // A form the reader accepted is measured again with stbi_info on the same file, and its
        // voxels must fit the layout of that stated size. A file stbi_info cannot measure also
        // counts as a failure.
        if (!stbi_info(path.c_str(), &width, &height, &channels) || !InLayout(*container, width, height))
        {
            return ::testing::AssertionFailure() << "voxels outside the layout of " << width << " x " << height;
        }
        return ::testing::AssertionSuccess();
    }

    ::Test::TempInstallation m_folder{::Test::TempInstallation::Layout::Empty};
};

TEST_P(DamagedImage, ReadsIntoAMessageOrVoxelsInsideItsLayout)
{
    // Hands the parameter's damage, the sample PNG and ReadsSafely to ExpectEveryFormSafe, with
    // this test's folder reused for every form.
    Testing::ExpectEveryFormSafe(GetParam(), Sample(), [this](const std::string& bytes) { return ReadsSafely(bytes); });
}

// Writes each value over the 4 bytes at at in big-endian order and leaves the chunk's checksum
// unchanged. For 257, bytes at + 3 and at + 2 get 1 and the two before them get 0. The values
// probe zero, one past 256, 65536 and 65537, and the largest signed and unsigned 32-bit numbers.
Damage SideSetTo(std::size_t at, const char* side)
{
    return {std::string(side) + "Set", [at](const std::string& sample, const auto& check) {
                for (const std::uint64_t value : {0ull, 1ull, 257ull, 65536ull, 65537ull, (1ull << 31) - 1, (1ull << 32) - 1})
                {
                    std::string bytes = sample;
                    for (int shift = 0; shift < 4; ++shift)
                    {
                        bytes[at + 3 - shift] = static_cast<char>(value >> (8 * shift));
                    }
                    check(bytes);
                }
            }};
}

INSTANTIATE_TEST_SUITE_P(
    VoxelImage, DamagedImage,
    testing::Values(Damage{"CutAtEveryChunkBoundaryAndEvery16thByte",
                           [](const std::string& sample, const auto& check) {
                               // Every chunk boundary gives a cut, from 8 (the signature alone) up
                               // to the full file. An offset past the end would give the whole
                               // sample, because substr clamps the count.
                               for (const std::size_t at : ChunkBoundaries(sample))
                               {
                                   check(sample.substr(0, at));
                               }
                               // Starting at 0, the cuts include the empty file.
                               for (std::size_t at = 0; at < sample.size(); at += 16)
                               {
                                   check(sample.substr(0, at));
                               }
                           }},
                    Damage{"EveryBitOfTheHeaderChunkFlipped",
                           [](const std::string& sample, const auto& check) {
                               // 25 header bytes of 8 bits each give 200 forms, each with exactly
                               // one bit flipped.
                               for (std::size_t at = headerStart; at < headerEnd; ++at)
                               {
                                   for (int bit = 0; bit < 8; ++bit)
                                   {
                                       std::string bytes = sample;
                                       bytes[at] = static_cast<char>(bytes[at] ^ (1 << bit));
                                       check(bytes);
                                   }
                               }
                           }},
                    SideSetTo(widthAt, "Width"), SideSetTo(heightAt, "Height")),
    [](const auto& info) { return info.param.name; });

// These tests need only an empty folder to hold each hostile file.
class HostileImages : public testing::TestWithParam<::Test::HostileImage>
{
protected:
    ::Test::TempInstallation m_folder{::Test::TempInstallation::Layout::Empty};
};

// Whatever the file's name, the decoder goes by its content.
TEST_P(HostileImages, EndInTheirMessageAtOnce)
{
    const auto& image = GetParam();
    m_folder.WriteFile("hostile.png", image.bytes);
    const std::string path = (m_folder / "hostile.png").string();

    // The read runs inside ReportWithin, with its report file in the folder. A read that succeeds
    // becomes its voxel count, so both outcomes are compared as text against the message
    // MessageFor expects for the image.
    const std::string report = ::Test::ReportWithin(m_folder / "report.txt", [&path]() -> std::string {
        try
        {
            return std::to_string(ReadImageVoxels(path)->Count()) + " voxels";
        }
        catch (const VoxelFileError& error)
        {
            return error.Message();
        }
    });

    EXPECT_EQ(report, ::Test::MessageFor(image, path));
}

// One test per hostile image, named by the image's name.
INSTANTIATE_TEST_SUITE_P(VoxelImage, HostileImages, testing::ValuesIn(::Test::HostileImages()),
                         [](const auto& info) { return info.param.name; });
} // namespace
} // namespace Voxels
