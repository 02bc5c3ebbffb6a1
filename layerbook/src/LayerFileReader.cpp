/*
 * Turns a layer file into a reader of layers in two stages: LayerFileParser takes the text line by
 * line, keeps each good size or side line as a LayerEntry and logs each bad line, and
 * LayerFileReader then walks the entries, decoding a layer's image only when that layer is first
 * asked for. Problems from parsing and from decoding end up in the one list that Problems returns.
 */
#include "LayerFileReader.h"

#include "TextLines.h"
#include "VoxelImage.h"

#include <bedrock/MessageLog.h>
#include <common/ConfigText.h>
#include <toolbelt/Singleton.h>

#include <array>
#include <filesystem>
#include <limits>
#include <string_view>
#include <utility>

namespace Voxels
{
const Layer& Layer::Empty()
{
    // One shared default layer, so Current and Next never return null, at the end or for an empty
    // reader.
    static const Layer empty;
    return empty;
}

namespace
{
// Each problem goes to the log as it is found, and to the reader for its caller.
void LogProblem(std::vector<std::string>& problems, std::string text)
{
    Vyko::Singleton<Common::Log::SMessageLog>::Instance()->Error(text);
    problems.push_back(std::move(text));
}
} // namespace

// An empty entry list starts past the end, so AtEnd is true at once and Current and Next give the
// empty layer; otherwise the walk starts on the first entry.
LayerFileReader::LayerFileReader(std::vector<LayerEntry> entries, std::vector<std::string> problems)
    : m_entries(std::move(entries)), m_problems(std::move(problems)),
      m_index(m_entries.empty() ? std::numeric_limits<std::uint64_t>::max() : 0)
{
}

void LayerFileReader::Problem(std::string text)
{
    LogProblem(m_problems, std::move(text));
}

bool LayerFileReader::AtEnd() const
{
    return m_index >= m_entries.size();
}

const Layer* LayerFileReader::Current()
{
    if (AtEnd())
    {
        return &Layer::Empty();
    }
    // Built once per position and cached in m_current, so repeated Current calls decode the image
    // once; Next clears the cache.
    if (!m_current)
    {
        const LayerEntry& entry = m_entries[m_index];
        Layer layer{entry.m_size, entry.m_depth, entry.m_side, nullptr};
        if (!entry.m_imagePath.empty())
        {
            try
            {
                layer.m_voxels = ReadImageVoxels(entry.m_imagePath);
            }
            catch (const VoxelFileError& error)
            {
                // The layer stays, without voxels: its size line still holds for the layers after
                // it, and the image is neither decoded nor reported again in this walk.
                Problem("Error reading layer image " + std::to_string(m_index) + " reason: " + error.Message());
            }
        }
        m_current = std::move(layer);
    }
    return &*m_current;
}

const Layer* LayerFileReader::Next()
{
    if (AtEnd())
    {
        return &Layer::Empty();
    }
    ++m_index;
    m_current.reset();
    // Stepping off the last entry lands at the end: with two entries, the first Next gives the
    // second layer and the next gives the empty layer.
    return Current();
}

namespace
{
bool IsAsciiAlphanumeric(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsWhiteSpace(char c)
{
    return IsBlank(c) || c == '\r' || c == '\v' || c == '\f';
}

std::string_view SkipBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
    {
        text.remove_prefix(1);
    }
    return text;
}

// The rest of the line after the keyword, or nothing when the line does not start with it as a
// whole word.
std::optional<std::string_view> AfterKeyword(std::string_view line, std::string_view keyword)
{
    if (line.size() < keyword.size())
    {
        return std::nullopt;
    }
    for (std::size_t at = 0; at < keyword.size(); ++at)
    {
        const char c = line[at];
        // Only the line is lower-cased, so keywords must be given in lower case; "Size" and "SIZE"
        // both match "size".
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != keyword[at])
        {
            return std::nullopt;
        }
    }
    // The whole-word check: "sizes {1,2,3}" fails, while "size{1,2,3}" matches with rest
    // "{1,2,3}", as a brace is not alphanumeric.
    if (line.size() > keyword.size() && IsAsciiAlphanumeric(line[keyword.size()]))
    {
        return std::nullopt;
    }
    return line.substr(keyword.size());
}

// Decimal digits only; nothing for an empty text or a value above 65535, however many digits.
std::optional<std::uint16_t> DecimalU16(std::string_view digits)
{
    if (digits.empty())
    {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (const char c : digits)
    {
        if (c < '0' || c > '9')
        {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
        // Checked after every digit, value stays at most 655359, well inside 32 bits: "0000065535"
        // gives 65535 and "65536" fails at its last digit.
        if (value > std::numeric_limits<std::uint16_t>::max())
        {
            return std::nullopt;
        }
    }
    return static_cast<std::uint16_t>(value);
}

// The first complete brace group: a "}" before any "{" must be balanced by an extra "{" first.
std::optional<std::string_view> FirstBraceGroup(std::string_view text)
{
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at)
    {
        if (text[at] == '{')
        {
            // Only the brace that lifts the depth from zero starts the group: in "a {1,{2},3} b"
            // the group is "{1,{2},3}", braces included; an unclosed group gives nothing.
            if (depth++ == 0)
            {
                start = at;
            }
        }
        else if (text[at] == '}')
        {
            if (depth-- == 1)
            {
                return text.substr(start, at - start + 1);
            }
        }
    }
    return std::nullopt;
}

// {x,y,z} of unsigned 16-bit numbers, each with an optional sign; "-" wraps modulo 65536.
std::optional<LayerSize> ReadSize(std::string_view text)
{
    const auto group = FirstBraceGroup(text);
    if (!group)
    {
        return std::nullopt;
    }
    const std::vector<std::string> items = Vyko::SplitToNumbers(std::string(*group));
    if (items.size() != 3)
    {
        return std::nullopt;
    }
    std::array<std::uint16_t, 3> values{};
    for (std::size_t index = 0; index < values.size(); ++index)
    {
        std::string_view item = items[index];
        const bool negative = item.front() == '-';
        if (negative || item.front() == '+')
        {
            item.remove_prefix(1);
        }
        const auto value = DecimalU16(item);
        if (!value)
        {
            return std::nullopt;
        }
        // 0u - value wraps in 32 bits and the cast keeps the low 16: "-1" gives 65535, "-0" gives
        // 0, "+7" gives 7.
        values[index] = static_cast<std::uint16_t>(negative ? 0u - *value : *value);
    }
    return LayerSize{values[0], values[1], values[2]};
}

struct SideKeyword
{
    std::string_view keyword;
    LayerSide side;
};

// "top" before "bottom", as layer files have always been read.
constexpr std::array<SideKeyword, 6> sideKeywords{{{"front", Front},
                                                   {"rear", Rear},
                                                   {"left", Left},
                                                   {"right", Right},
                                                   {"top", Top},
                                                   {"bottom", Bottom}}};

class LayerFileParser
{
public:
    explicit LayerFileParser(const Vyko::SharedPath& path) : m_folder(path.Path().parent_path()) {}

    void Line(std::string_view line)
    {
        // Counted before anything is skipped, so error messages give the line's place in the file,
        // blank and comment lines included.
        ++m_number;
        if (!line.empty() && line.back() == '\r')
        {
            // Written on a system whose text files end their lines in CR LF.
            line.remove_suffix(1);
        }
        // Only leading white space goes; trailing blanks stay in the line and so in an image path.
        while (!line.empty() && IsWhiteSpace(line.front()))
        {
            line.remove_prefix(1);
        }
        line = line.substr(0, line.find('#'));
        if (line.empty())
        {
            return;
        }
        if (const auto rest = AfterKeyword(line, "size"))
        {
            SizeLine(*rest);
            return;
        }
        for (const SideKeyword& side : sideKeywords)
        {
            if (const auto rest = AfterKeyword(line, side.keyword))
            {
                ImageLine(side.side, *rest);
                return;
            }
        }
        SyntaxError(" invalid layer side.");
    }

    boost::intrusive_ptr<ILayerFileReader> Finish()
    {
        // A size line with no image line after it still becomes a layer of its own.
        AppendSizeOnlyLayer();
        return new LayerFileReader(std::move(m_entries), std::move(m_problems));
    }

private:
    void SizeLine(std::string_view rest)
    {
        // A bad size line still closes the layer of the size before it, which then stays pending
        // for the next image as well.
        AppendSizeOnlyLayer();
        // A good size replaces the pending one, which the call above has kept already: "size
        // {8,8,8}", "size {4,4,4}", "front a.png" gives a size-only layer of 8, then a layer of 4
        // with a.png.
        if (const auto size = ReadSize(SkipBlanks(rest)))
        {
            m_pendingSize = size;
        }
        else
        {
            SyntaxError(" invalid size.");
        }
    }

    void ImageLine(LayerSide side, std::string_view rest)
    {
        rest = SkipBlanks(rest);
        // npos becomes the length, so a line of digits only leaves an empty path and fails below.
        // Leading digits are always the depth: "front 12 a.png" and "front 12a.png" both give
        // depth 12 and path "a.png".
        const std::size_t digits = std::min(rest.find_first_not_of("0123456789"), rest.size());
        std::uint16_t depth = 0;
        if (digits != 0)
        {
            const auto value = DecimalU16(rest.substr(0, digits));
            if (!value)
            {
                SyntaxError(": invalid numeric value.");
                return;
            }
            depth = *value;
        }
        const std::string_view image = SkipBlanks(rest.substr(digits));
        if (image.empty())
        {
            SyntaxError(": Incorrect path to layer image: .");
            return;
        }
        const std::filesystem::path imagePath(image);
        const std::filesystem::path joined = imagePath.is_absolute() ? imagePath : m_folder / imagePath;
        // A name too long or a folder that cannot be searched fails this line, not the reading.
        std::error_code error;
        if (!std::filesystem::is_regular_file(joined, error))
        {
            SyntaxError(": File: " + joined.string() + " is not a valid file.");
            return;
        }
        // std::exchange gives the pending size to this entry and clears it, so only the first
        // image after a size line carries a size.
        m_entries.push_back({std::exchange(m_pendingSize, std::nullopt), depth, side, joined.string()});
    }

    void AppendSizeOnlyLayer()
    {
        if (m_pendingSize)
        {
            // The pending size is not cleared here: SizeLine replaces it when its size is good and
            // keeps it for the next image when not.
            m_entries.push_back({m_pendingSize, 0, Front, {}});
        }
    }

    void SyntaxError(const std::string& text) { LogProblem(m_problems, "Syntax error at line: " + std::to_string(m_number) + text); }

    std::filesystem::path m_folder;
    std::vector<LayerEntry> m_entries;
    std::vector<std::string> m_problems;
    std::optional<LayerSize> m_pendingSize;
    std::uint64_t m_number = 0;
};
} // namespace

boost::intrusive_ptr<ILayerFileReader> ReadLayerFile(const Vyko::SharedPath& path)
{
    // Each early failure still gives a reader, with no layers and the one logged problem, so
    // callers never get null.
    const auto unread = [](std::string problem) -> boost::intrusive_ptr<ILayerFileReader> {
        std::vector<std::string> problems;
        LogProblem(problems, std::move(problem));
        return new LayerFileReader({}, std::move(problems));
    };
    if (!path.Exists())
    {
        return unread("File: " + path.String() + " does not exist.");
    }
    // The source opens only regular files, so a folder, pipe or device stops here.
    FileSource source(path);
    if (!source.Opened())
    {
        return unread("Failed to open file: " + path.String() + " for reading.");
    }
    Vyko::Singleton<Common::Log::SMessageLog>::Instance()->Message("Reading layer file: " + path.String() + ".");
    LayerFileParser parser(path);
    LineReader lines(source);
    // A read error partway ends the lines there, and the layers parsed so far are kept.
    for (std::string_view line; lines.Next(line);)
    {
        parser.Line(line);
    }
    return parser.Finish();
}
} // namespace Voxels
