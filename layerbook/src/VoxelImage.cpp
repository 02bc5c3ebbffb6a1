#include "VoxelImage.h"

#include "RegularFile.h"
#include "SaveFile.h"
#include "VoxelsContainerImpl.h"

#include <toolbelt/ImageDecoder.h>

// Debian's libstb builds the in-memory PNG encoder, but its header declares it only inside the
// implementation section.
extern "C" unsigned char* stbi_write_png_to_mem(const unsigned char* pixels, int strideBytes, int width, int height,
                                                int components, int* length);

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <unistd.h>
#include <vector>

namespace Voxels
{
namespace
{
// The largest voxel coordinate plus one: the longest slice edge and the most slices.
constexpr long coordinates = 256;
// Alpha up to this is empty, so that faint anti-aliasing leaves no voxels behind.
constexpr unsigned char emptyAlpha = 5;
// An image holds at most this many voxels, 128 × 128 × 128: a model of that many bricks already
// takes most of a gigabyte, and their container stays well under 200 MB.
constexpr long mostVoxels = 2'097'152;

using Encoded = std::unique_ptr<unsigned char, void (*)(void*)>;

[[noreturn]] void NotRecognized(const std::string& path)
{
    throw VoxelFileError("File " + path + " not a recognized file.");
}
} // namespace

boost::intrusive_ptr<IVoxelsContainer> ReadImageVoxels(const std::string& path)
{
    std::FILE* opened = nullptr;
    if (const int descriptor = OpenRegularFile(path); descriptor >= 0 && !(opened = ::fdopen(descriptor, "rb")))
    {
        ::close(descriptor);
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(opened, std::fclose);
    const auto sides = file ? Vyko::ReadImageSides(file.get()) : std::nullopt;
    if (!sides)
    {
        NotRecognized(path);
    }
    const long width = sides->m_width;
    const long height = sides->m_height;
    if (width > coordinates && height > coordinates)
    {
        throw VoxelFileError("Image " + path + " is too wide or high. One dimension cannot exceed 256 pixels.");
    }
    const long edge = std::min(width, height);
    if (std::max(width, height) > coordinates * edge)
    {
        throw VoxelFileError("Image " + path + " has more than 256 slices.");
    }
    const auto decoded = Vyko::DecodeImage(file.get());
    // The pixels must be what the checked header said.
    if (!decoded || decoded->m_sides != *sides)
    {
        NotRecognized(path);
    }
    const unsigned char* const pixels = decoded->m_pixels.get();
    const long count = width * height;
    // Counted before any voxel is made: a few hundred bytes of run-length coding can declare
    // millions of opaque pixels, a model of gigabytes.
    long opaque = 0;
    for (long index = 0; index < count; ++index)
    {
        opaque += pixels[index * 4 + 3] > emptyAlpha ? 1 : 0;
    }
    if (opaque > mostVoxels)
    {
        throw VoxelFileError("Image " + path + " has too many voxels.");
    }

    boost::intrusive_ptr<IVoxelsContainer> container(new VoxelsContainerImpl());
    const bool sideBySide = width >= height;
    const unsigned char* pixel = pixels;
    for (long row = 0; row < height; ++row)
    {
        for (long column = 0; column < width; ++column, pixel += 4)
        {
            if (pixel[3] <= emptyAlpha)
            {
                continue;
            }
            const long x = sideBySide ? column % edge : column;
            const long y = sideBySide ? row : row % edge;
            const long z = sideBySide ? column / edge : row / edge;
            container->SetColor(Position{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(z)},
                                Common::Rgb{pixel[0], pixel[1], pixel[2]});
        }
    }
    return container;
}

bool WriteContainerImage(const IVoxelsContainer& container, const Vyko::SharedPath& path)
{
    if (container.Count() == 0)
    {
        LogSaveFailure(path, "The voxel container is empty.");
        return false;
    }
    // The edge holds x as well as y, so that a voxel right of the highest row stays in its slice.
    const VoxelBox extents = container.Extents();
    const int edge = static_cast<int>(std::max(extents.m_max.m_x, extents.m_max.m_y) + 1);
    const int width = static_cast<int>(extents.m_max.m_z + 1) * edge;
    std::vector<unsigned char> image(static_cast<std::size_t>(width) * static_cast<std::size_t>(edge) * 4);
    const auto [begin, end] = container.Voxels();
    for (auto voxel = begin; voxel != end; ++voxel)
    {
        const Position& position = voxel->first;
        unsigned char* pixel = &image[(static_cast<std::size_t>(position.m_y) * width + position.m_z * edge + position.m_x) * 4];
        pixel[0] = voxel->second.m_r;
        pixel[1] = voxel->second.m_g;
        pixel[2] = voxel->second.m_b;
        pixel[3] = 255;
    }

    int length = 0;
    const Encoded encoded(stbi_write_png_to_mem(image.data(), width * 4, width, edge, 4, &length), std::free);
    if (!encoded || length <= 0)
    {
        LogSaveFailure(path, "The image could not be encoded as PNG.");
        return false;
    }
    return SaveFile(path, [&encoded, length](std::ostream& stream) {
        stream.write(reinterpret_cast<const char*>(encoded.get()), length);
    });
}
} // namespace Voxels
