/*
 * Parses voxel text from a file or from memory into a container. LineScanner walks the non-blank,
 * trimmed lines and consumes keywords and hex fields from the front of the current line, raising
 * VoxelFileError on malformed or truncated input. Read gathers the colour table, then the voxels
 * as packed z, y and x keys with colour indices. It resolves repeated positions to their last line
 * and checks every kept index against the table. Only then does it make a container and fill it in
 * ascending key order.
 */
#include "VoxelText.h"

#include "TextLines.h"
#include "VoxelsContainerImpl.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Voxels
{
namespace
{
bool IsBlank(char c)
{
    // The six ASCII white-space characters are tested directly, so no locale is consulted.
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view TrimStart(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
    {
        text.remove_prefix(1);
    }
    return text;
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.back()))
    {
        text.remove_suffix(1);
    }
    return TrimStart(text);
}

// Returns -1 for any character that is not a hex digit, which is where Hex stops.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
    {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f')
    {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F')
    {
        return c - 'A' + 10;
    }
    return -1;
}

// Only file letters are folded, so keywords passed in must be lower case for matching to ignore
// case.
char FoldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The current line and the tests that consume it from the front.
class LineScanner
{
public:
    explicit LineScanner(ByteSource& source) : m_lines(source) {}

    // Moves to the next line that holds more than white space, trimmed at both ends.
    void Next()
    {
        std::string_view line;
        do
        {
            // Blank lines are counted too, so messages name the physical line. Running out of
            // input always throws, which makes every closing keyword required.
            ++m_number;
            if (!m_lines.Next(line))
            {
                Fail("Unexpected end of file at line " + Number() + ".");
            }
            m_line = Trim(line);
        } while (m_line.empty());
    }

    // False, with the line unchanged, when the line does not start with the keyword.
    bool Keyword(std::string_view keyword)
    {
        // Case-insensitive prefix match: "COLORS" matches "colors". A match followed by anything
        // but a space, such as "colors" against "colors_end", throws instead of returning false.
        if (m_line.size() < keyword.size() ||
            !std::equal(keyword.begin(), keyword.end(), m_line.begin(), [](char k, char c) { return k == FoldAscii(c); }))
        {
            return false;
        }
        if (m_line.size() > keyword.size() && m_line[keyword.size()] != ' ')
        {
            Fail("Expected space after reading keyword " + std::string(keyword) + " at line " + Number());
        }
        m_line = TrimStart(m_line.substr(keyword.size()));
        return true;
    }

    // Up to maxDigits hexadecimal digits; none reads as 0.
    std::uint32_t Hex(std::size_t maxDigits)
    {
        std::uint32_t value = 0;
        // At most maxDigits digits are read. For example, Hex(2) on "1ff" reads 0x1f, then finds
        // 'f' where a space is needed and throws.
        const std::size_t limit = std::min(maxDigits, m_line.size());
        std::size_t used = 0;
        for (; used < limit; ++used)
        {
            const int digit = HexDigit(m_line[used]);
            if (digit < 0)
            {
                break;
            }
            value = value << 4 | static_cast<std::uint32_t>(digit);
        }
        if (used < m_line.size() && m_line[used] != ' ')
        {
            Fail("Expected space after reading hex digits " + std::to_string(value) + " at line " + Number());
        }
        // After the one required space, any further blanks before the next field are dropped.
        m_line = TrimStart(m_line.substr(used));
        return value;
    }

    void Expect(std::string_view keyword)
    {
        if (!Keyword(keyword))
        {
            Fail("Expected '" + std::string(keyword) + "' keyword at line: " + Number());
        }
    }

    // Static so that Read can report errors found after all lines are scanned.
    [[noreturn]] static void Fail(std::string message) { throw VoxelFileError(std::move(message)); }

private:
    std::string Number() const { return std::to_string(m_number); }

    LineReader m_lines;
    std::string_view m_line;
    std::uint32_t m_number = 0;
};

// One voxel line: its position packed as z<<16 | y<<8 | x, and the colour index exactly as
// written.
struct Recorded
{
    std::uint32_t m_key;
    std::uint32_t m_index;
};

// A later line for a position replaces an earlier one: keep the last of each run of equal keys.
void SortKeepingLast(std::vector<Recorded>& voxels)
{
    const auto byKey = [](const Recorded& a, const Recorded& b) { return a.m_key < b.m_key; };
    // The predicate finds the first pair whose keys are not strictly ascending. If there is none,
    // the keys are already sorted and unique, and no sort is needed.
    if (std::adjacent_find(voxels.begin(), voxels.end(), [](const Recorded& a, const Recorded& b) { return a.m_key >= b.m_key; }) ==
        voxels.end())
    {
        return;
    }
    // A stable sort keeps equal keys in file order. For example, keys 5 (index 1), 3, 5 (index 2)
    // become 3, 5 (1), 5 (2), and the loop keeps 3 and 5 (2).
    std::stable_sort(voxels.begin(), voxels.end(), byKey);
    auto kept = voxels.begin();
    for (auto voxel = voxels.begin(); voxel != voxels.end(); ++voxel)
    {
        if (voxel + 1 == voxels.end() || voxel[1].m_key != voxel->m_key)
        {
            *kept++ = *voxel;
        }
    }
    voxels.erase(kept, voxels.end());
}

boost::intrusive_ptr<IVoxelsContainer> Read(ByteSource& source)
{
    LineScanner scanner(source);
    // The header's keywords are optional and its version is not used.
    scanner.Next();
    // Both keywords may be absent, and the version is one hex digit, so a version of "10" throws.
    scanner.Keyword("voxels");
    scanner.Keyword("version");
    scanner.Hex(1);

    scanner.Next();
    scanner.Expect("colors");
    // The k-th colour line is colour k.
    std::vector<Common::Rgb> colors;
    for (scanner.Next(); !scanner.Keyword("colors_end"); scanner.Next())
    {
        Common::Rgb color;
        // Missing components read as 0, so a colour line of just "ff" gives (255, 0, 0).
        color.m_r = static_cast<std::uint8_t>(scanner.Hex(2));
        color.m_g = static_cast<std::uint8_t>(scanner.Hex(2));
        color.m_b = static_cast<std::uint8_t>(scanner.Hex(2));
        colors.push_back(color);
    }

    std::vector<Recorded> voxels;
    for (scanner.Next(); !scanner.Keyword("voxels_end"); scanner.Next())
    {
        scanner.Expect("layer");
        // Layer, row and x take at most two digits each, so each stays below 256 and fits its 8
        // bits of the key.
        const std::uint32_t z = scanner.Hex(2);
        for (scanner.Next(); !scanner.Keyword("layer_end"); scanner.Next())
        {
            scanner.Expect("row");
            const std::uint32_t y = scanner.Hex(2);
            for (scanner.Next(); !scanner.Keyword("row_end"); scanner.Next())
            {
                const std::uint32_t x = scanner.Hex(2);
                // The index may take up to eight digits; its range is checked only after every
                // line has been read.
                voxels.push_back({z << 16 | y << 8 | x, scanner.Hex(8)});
            }
        }
    }

    SortKeepingLast(voxels);
    for (const Recorded& voxel : voxels)
    {
        // Checked before any container exists, so a bad index leaves nothing half built. Only kept
        // lines are checked, so a replaced line may name a colour that is absent.
        if (voxel.m_index >= colors.size())
        {
            LineScanner::Fail("Missing color at index " + std::to_string(voxel.m_index) + ".");
        }
    }
    boost::intrusive_ptr<IVoxelsContainer> container(new VoxelsContainerImpl());
    for (const Recorded& voxel : voxels)
    {
        // Unpacks the key: the low byte is x, then y, then z.
        const Position position{static_cast<std::uint8_t>(voxel.m_key), static_cast<std::uint8_t>(voxel.m_key >> 8),
                                static_cast<std::uint8_t>(voxel.m_key >> 16)};
        // The keys ascend here, which suits the end hint that the container uses for inserts.
        container->SetColor(position, colors[voxel.m_index]);
    }
    return container;
}
} // namespace

boost::intrusive_ptr<IVoxelsContainer> ReadVoxelTextFile(const Vyko::SharedPath& path)
{
    if (!path.Exists())
    {
        throw VoxelFileError("File " + path.String() + " not found.");
    }
    FileSource source(path);
    if (!source.Opened())
    {
        throw VoxelFileError("Cannot open file " + path.String());
    }
    // The file must exist and open; a missing file and an unopenable file raise different
    // messages.
    return Read(source);
}

boost::intrusive_ptr<IVoxelsContainer> ReadVoxelText(std::string_view text)
{
    TextSource source(text);
    return Read(source);
}
} // namespace Voxels
