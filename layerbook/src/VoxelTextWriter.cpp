/*
 * Formats a container as voxel text and sends it in blocks to a sink, which either writes a saved
 * file or appends to a string. NumberColors first numbers the distinct colours and records each
 * voxel's index in iteration order. WriteVoxelText then writes the colour table and walks the
 * voxels again in that same order, opening layers and rows by comparing each position with the one
 * before it. TextBlocks buffers the text in a 64 KiB array and flushes once fewer than 64 bytes
 * remain after a line.
 */
#include "VoxelText.h"

#include "PackedColor.h"
#include "SaveFile.h"

#include <array>
#include <functional>
#include <ostream>
#include <unordered_map>
#include <vector>

namespace Voxels
{
namespace
{
// Gathers the text in blocks so that a large container costs a few sink calls, not one per line.
class TextBlocks
{
public:
    // Only a reference to the sink is kept, so the function object must outlive this TextBlocks.
    explicit TextBlocks(const std::function<void(std::string_view)>& sink) : m_sink(sink) {}
    TextBlocks(const TextBlocks&) = delete;
    TextBlocks& operator=(const TextBlocks&) = delete;

    TextBlocks& Put(std::string_view text)
    {
        for (const char c : text)
        {
            // There is no bounds check here; each line must stay within lineReserve bytes.
            m_block[m_used++] = c;
        }
        return *this;
    }

    // Lower-case digits without leading zeros.
    TextBlocks& Hex(std::uint32_t value)
    {
        std::array<char, 8> digits{};
        std::size_t count = 0;
        do
        {
            // Digits come out lowest first and are written in reverse. For example, 0x1a0 gives
            // '0', 'a', '1' and is written "1a0". Zero writes "0", and eight slots cover any
            // 32-bit value.
            digits[count++] = "0123456789abcdef"[value & 15];
            value >>= 4;
        } while (value != 0);
        while (count != 0)
        {
            m_block[m_used++] = digits[--count];
        }
        return *this;
    }

    TextBlocks& EndLine()
    {
        m_block[m_used++] = '\n';
        // No line is longer than the reserve, so none can run past the block.
        if (m_used > m_block.size() - lineReserve)
        {
            Flush();
        }
        return *this;
    }

    void Line(std::string_view text) { Put(text).EndLine(); }

    // Must be called after the last line, or the final partial block never reaches the sink.
    void Flush()
    {
        if (m_used != 0)
        {
            m_sink(std::string_view(m_block.data(), m_used));
            m_used = 0;
        }
    }

private:
    static constexpr std::size_t lineReserve = 64;

    const std::function<void(std::string_view)>& m_sink;
    std::array<char, 64 * 1024> m_block;
    std::size_t m_used = 0;
};

// Colours are numbered by first use going through the voxels in order.
struct ColorTable
{
    std::vector<Common::Rgb> m_colors;
    // One index per voxel, in the container's iteration order, so the writing loop can step
    // through it beside the voxels.
    std::vector<std::uint32_t> m_indexOfVoxel;
};

ColorTable NumberColors(const IVoxelsContainer& container)
{
    ColorTable table;
    table.m_indexOfVoxel.reserve(container.Count());
    std::unordered_map<std::uint32_t, std::uint32_t> indices;
    const auto [begin, end] = container.Voxels();
    for (auto voxel = begin; voxel != end; ++voxel)
    {
        // Keyed by packed colour, so equal colours share one index. For example, red, blue, red
        // gives colours [red, blue] and indices 0, 1, 0.
        const auto [found, added] = indices.try_emplace(PackedColor(voxel->second), static_cast<std::uint32_t>(table.m_colors.size()));
        if (added)
        {
            table.m_colors.push_back(voxel->second);
        }
        table.m_indexOfVoxel.push_back(found->second);
    }
    return table;
}

void WriteVoxelText(const IVoxelsContainer& container, const std::function<void(std::string_view)>& sink)
{
    const ColorTable table = NumberColors(container);
    TextBlocks text(sink);
    text.Line("voxels version 1");
    text.Line("colors");
    for (const Common::Rgb& color : table.m_colors)
    {
        // Components are written without leading zeros: (255, 0, 16) becomes "\tff 0 10".
        text.Put("\t").Hex(color.m_r).Put(" ").Hex(color.m_g).Put(" ").Hex(color.m_b).EndLine();
    }
    text.Line("colors_end");

    const auto [begin, end] = container.Voxels();
    const std::uint32_t* index = table.m_indexOfVoxel.data();
    const Position* previous = nullptr;
    for (auto voxel = begin; voxel != end; ++voxel, ++index)
    {
        const Position& position = voxel->first;
        // A row never runs on into the next layer, even at the same y.
        const bool newLayer = !previous || position.m_z != previous->m_z;
        const bool newRow = newLayer || position.m_y != previous->m_y;
        // The row is closed before its layer, which is the nesting the reader expects.
        if (previous && newRow)
        {
            text.Line("\trow_end");
        }
        if (previous && newLayer)
        {
            text.Line("layer_end");
        }
        // A z that comes back after a change opens a second layer with the same z; the reader
        // accepts this, since it sorts keys.
        if (newLayer)
        {
            text.Put("layer ").Hex(position.m_z).EndLine();
        }
        if (newRow)
        {
            text.Put("\trow ").Hex(position.m_y).EndLine();
        }
        text.Put("\t\t").Hex(position.m_x).Put(" ").Hex(*index).EndLine();
        previous = &position;
    }
    // An empty container writes only the header, the colour table and voxels_end.
    if (previous)
    {
        text.Line("\trow_end");
        text.Line("layer_end");
    }
    text.Line("voxels_end");
    text.Flush();
}
} // namespace

bool WriteVoxelTextFile(const IVoxelsContainer& container, const Vyko::SharedPath& path)
{
    return SaveFile(path, [&container](std::ostream& stream) {
        WriteVoxelText(container, [&stream](std::string_view block) { stream.write(block.data(), static_cast<std::streamsize>(block.size())); });
    });
}

std::string FormatVoxelText(const IVoxelsContainer& container)
{
    std::string text;
    WriteVoxelText(container, [&text](std::string_view block) { text.append(block); });
    return text;
}
} // namespace Voxels
