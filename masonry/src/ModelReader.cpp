#include "ModelReader.h"

#include "FormatNames.h"
#include "ReadException.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace Brick
{
namespace
{
using Model::IBrick;
using Model::IModel;
template <class Component>
using Triple = Vyko::three_dimensional_coordinate<Component>;

// How much of the text a message quotes from where reading failed.
constexpr std::size_t ContextLength = 25;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The standard space class (the classic locale's), which number pieces and entry parts are
// trimmed of; wider than the blanks between items.
bool IsSpace(char c)
{
    return IsBlank(c) || c == '\v' || c == '\f';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsLetterOrDigit(char c)
{
    const char folded = FoldAscii(c);
    return IsDigit(c) || (folded >= 'A' && folded <= 'Z');
}

bool IsSeparator(char c)
{
    return c == '{' || c == '}' || c == ',';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
    {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back()))
    {
        text.remove_suffix(1);
    }
    return text;
}

struct Decimal
{
    bool negative = false;
    std::uint64_t magnitude = 0;
};

// An optional sign, then decimal digits and nothing else, of at most limit. The check after
// every digit keeps a number of any length from overflowing.
std::optional<Decimal> ReadDecimal(std::string_view text, std::uint64_t limit)
{
    Decimal result;
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
    {
        result.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
    {
        return std::nullopt;
    }
    for (const char c : text)
    {
        if (!IsDigit(c))
        {
            return std::nullopt;
        }
        result.magnitude = result.magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        if (result.magnitude > limit)
        {
            return std::nullopt;
        }
    }
    return result;
}

void Narrow(std::uint16_t wide, std::uint16_t& value)
{
    value = wide;
}

// The low byte of the 16-bit value: 300 is 44, -1 is 255.
void Narrow(std::uint16_t wide, std::uint8_t& value)
{
    value = static_cast<std::uint8_t>(wide & 0xFF);
}

// Read as 16 bits, where a "-" wraps modulo 65536 (-1 is 65535), then narrowed.
template <class Component>
    requires std::same_as<Component, std::uint16_t> || std::same_as<Component, std::uint8_t>
bool Convert(std::string_view text, Component& value)
{
    const auto decimal = ReadDecimal(text, std::numeric_limits<std::uint16_t>::max());
    if (!decimal)
    {
        return false;
    }
    Narrow(static_cast<std::uint16_t>(decimal->negative ? 0x10000 - decimal->magnitude : decimal->magnitude), value);
    return true;
}

bool Convert(std::string_view text, int& value)
{
    constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    const auto decimal = ReadDecimal(text, largest + 1);
    if (!decimal || (!decimal->negative && decimal->magnitude > largest))
    {
        return false;
    }
    const auto magnitude = static_cast<std::int64_t>(decimal->magnitude);
    value = static_cast<int>(decimal->negative ? -magnitude : magnitude);
    return true;
}

// Digits only, within 64 bits.
std::optional<std::uint64_t> ReadStamp(std::string_view digits)
{
    if (digits.empty())
    {
        return std::nullopt;
    }
    constexpr std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t value = 0;
    for (const char c : digits)
    {
        if (!IsDigit(c))
        {
            return std::nullopt;
        }
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (value > (largest - digit) / 10)
        {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    return value;
}

// A braced text split at every "{", "}" and ",", pieces trimmed and empty ones dropped, must give
// exactly three numbers: {1,,2,3} and {{1,2,3}} read as 1, 2, 3. Split in place, since a model
// holds a million of these.
template <class Component>
std::optional<Triple<Component>> ReadTriple(std::string_view group)
{
    if (group.size() < 3 || group.front() != '{' || group.back() != '}')
    {
        return std::nullopt;
    }
    Component values[3] = {};
    std::size_t count = 0;
    std::size_t start = 0;
    for (std::size_t index = 0; index <= group.size(); ++index)
    {
        if (index < group.size() && !IsSeparator(group[index]))
        {
            continue;
        }
        const auto piece = Trim(group.substr(start, index - start));
        start = index + 1;
        if (piece.empty())
        {
            continue;
        }
        if (count == 3 || !Convert(piece, values[count]))
        {
            return std::nullopt;
        }
        ++count;
    }
    if (count != 3)
    {
        return std::nullopt;
    }
    return Triple<Component>{values[0], values[1], values[2]};
}

std::string KeywordMessage(std::string_view keyword)
{
    return "Invalid format. Expected '" + std::string(keyword) + "' keyword.";
}

class Reader
{
public:
    Reader(std::string_view text, Model::SBlueprint& blueprint) : m_text(text), m_blueprint(blueprint) {}

    boost::intrusive_ptr<IModel> ReadModel() const
    {
        std::size_t position = Expect(SkipBlanks(0), "model");
        position = SkipBlanks(Expect(SkipBlanks(position), "version"));
        // The format's version: read so that a damaged one fails, not used.
        const auto formatVersion = RunFrom(position, IsLetterOrDigit);
        if (!ReadStamp(formatVersion))
        {
            throw ReadException("Expected version number!");
        }
        position = SkipBlanks(Expect(SkipBlanks(position + formatVersion.size()), "name"));

        // Without its closing quote the name runs to the end and reading would go on at the
        // start of the text, where "model" stands and "version" cannot match.
        const auto quotes = FindGroup('"', '"', position);
        if (!quotes)
        {
            throw ReadException(KeywordMessage("version"));
        }
        const std::string name(m_text.substr(quotes->open + 1, quotes->close - quotes->open - 1));
        position = SkipBlanks(Expect(SkipBlanks(quotes->close + 1), "version"));
        const auto stampDigits = RunFrom(position, IsDigit);
        const auto stamp = ReadStamp(stampDigits);
        if (!stamp)
        {
            throw ReadException("Expected version time stamp!");
        }

        position = SkipBlanks(Expect(SkipBlanks(position + stampDigits.size()), "size"));
        const auto sizeGroup = FindGroup('{', '}', position);
        if (!sizeGroup)
        {
            throw ReadException("Expected model size!");
        }
        const auto size = ReadTriple<std::uint16_t>(GroupText(*sizeGroup));
        if (!size)
        {
            throw ReadException("Error reading model size!");
        }
        position = SkipBlanks(sizeGroup->close + 1);

        const auto model = m_blueprint.NewModel(name, *size);
        position = ReadSprite(position, *model);
        while (const auto afterKeyword = Match(position, "brick"))
        {
            const auto [brick, afterBlock] = ReadBrick(*afterKeyword);
            model->PlaceBrick(brick->GetPosition(), brick);
            // The one character after "brick_end" is passed over unread.
            position = SkipBlanks(afterBlock + 1);
        }
        Expect(SkipBlanks(position), "model_end");
        // Last, because placing bricks and the sprite override stamp the version.
        model->SetVersion(*stamp);
        return model;
    }

private:
    struct Group
    {
        std::size_t open = 0;
        std::size_t close = 0;
    };

    template <class Component>
    struct Vector
    {
        Triple<Component> value;
        std::size_t after = 0;
    };

    struct Entry
    {
        std::string_view name;
        std::string_view value;
        std::size_t after = 0;
    };

    // Every step that passes characters over may land past the end; there it is the end.
    std::size_t Clamp(std::size_t position) const { return std::min(position, m_text.size()); }

    std::size_t SkipBlanks(std::size_t position) const
    {
        position = Clamp(position);
        while (position < m_text.size() && IsBlank(m_text[position]))
        {
            ++position;
        }
        return position;
    }

    // Folded ASCII letters on both sides; "model" matches the start of "model_end" but not of
    // "model2", since the keyword must not go on with a letter or digit.
    std::optional<std::size_t> Match(std::size_t position, std::string_view keyword) const
    {
        position = Clamp(position);
        if (m_text.size() - position < keyword.size() || !EqualFolded(m_text.substr(position, keyword.size()), keyword))
        {
            return std::nullopt;
        }
        const std::size_t after = position + keyword.size();
        if (after < m_text.size() && IsLetterOrDigit(m_text[after]))
        {
            return std::nullopt;
        }
        return after;
    }

    std::size_t Expect(std::size_t position, std::string_view keyword) const
    {
        const auto after = Match(position, keyword);
        if (!after)
        {
            throw ReadException(KeywordMessage(keyword));
        }
        return *after;
    }

    // The first group from start with its matching close. Closes met outside a group count
    // below zero, so an open that only brings the count back does not start one.
    std::optional<Group> FindGroup(char open, char close, std::size_t start) const
    {
        Group group;
        int depth = 0;
        for (std::size_t position = Clamp(start); position < m_text.size(); ++position)
        {
            const char c = m_text[position];
            if (c == open && (open != close || depth == 0))
            {
                if (depth == 0)
                {
                    group.open = position;
                }
                ++depth;
            }
            else if (c == close)
            {
                if (depth == 1)
                {
                    group.close = position;
                    return group;
                }
                --depth;
            }
        }
        return std::nullopt;
    }

    std::string_view GroupText(const Group& group) const
    {
        return m_text.substr(group.open, group.close - group.open + 1);
    }

    std::string_view RunFrom(std::size_t position, bool (*belongs)(char)) const
    {
        position = Clamp(position);
        std::size_t end = position;
        while (end < m_text.size() && belongs(m_text[end]))
        {
            ++end;
        }
        return m_text.substr(position, end - position);
    }

    std::string Context(std::size_t position) const
    {
        return std::string(m_text.substr(Clamp(position), ContextLength)) + "...";
    }

    // The writer's form, blanks, "{", three runs of digits between commas, "}", read in one
    // pass; a million bricks hold four each. Anything else, a run of more than five digits
    // included, takes the general way, which reads this form alike.
    template <class Component>
    std::optional<Vector<Component>> ReadWrittenVector(std::size_t position) const
    {
        const char* const end = m_text.data() + m_text.size();
        const char* c = m_text.data() + SkipBlanks(position);
        if (c == end || *c != '{')
        {
            return std::nullopt;
        }
        Vector<Component> vector;
        for (Component* component : {&vector.value.m_x, &vector.value.m_y, &vector.value.m_z})
        {
            const char* const digits = ++c;
            std::uint32_t value = 0;
            while (c != end && c - digits < 5 && IsDigit(*c))
            {
                value = value * 10 + static_cast<std::uint32_t>(*c - '0');
                ++c;
            }
            const char separator = component == &vector.value.m_z ? '}' : ',';
            if (c == digits || c == end || *c != separator || value > std::numeric_limits<std::uint16_t>::max())
            {
                return std::nullopt;
            }
            Narrow(static_cast<std::uint16_t>(value), *component);
        }
        vector.after = static_cast<std::size_t>(c + 1 - m_text.data());
        return vector;
    }

    // Text before the group's "{" is passed over.
    template <class Component>
    std::optional<Vector<Component>> ReadVector(std::size_t position) const
    {
        if (auto written = ReadWrittenVector<Component>(position))
        {
            return written;
        }
        const auto group = FindGroup('{', '}', position);
        if (!group)
        {
            return std::nullopt;
        }
        const auto value = ReadTriple<Component>(GroupText(*group));
        if (!value)
        {
            return std::nullopt;
        }
        return Vector<Component>{*value, group->close + 1};
    }

    template <class Component>
    Vector<Component> ReadBrickVector(std::size_t position) const
    {
        const auto vector = ReadVector<Component>(position);
        if (!vector)
        {
            throw ReadException("Failed to detect or read a vector: " + Context(position));
        }
        return *vector;
    }

    // The override is given even without "sprite_end"; the position then is the end of the text,
    // where "model_end" cannot match.
    std::size_t ReadSprite(std::size_t position, IModel& model) const
    {
        const auto afterKeyword = Match(position, "sprite");
        if (!afterKeyword)
        {
            return position;
        }
        Model::SpriteSizesOverride sizes;
        position = *afterKeyword;
        for (const auto& [member, name] : {std::pair{&Model::SpriteSizesOverride::m_quarter, "quarter"},
                                           std::pair{&Model::SpriteSizesOverride::m_side, "side"},
                                           std::pair{&Model::SpriteSizesOverride::m_vertical, "vertical"}})
        {
            const auto vector = ReadVector<std::uint16_t>(SkipBlanks(position));
            if (!vector)
            {
                throw ReadException(std::string("Failed to read '") + name + "' sprite size override");
            }
            sizes.*member = vector->value;
            position = vector->after;
        }
        model.SetSpriteSizesOverride(sizes);
        const auto afterEnd = Match(SkipBlanks(position), "sprite_end");
        return afterEnd ? SkipBlanks(*afterEnd) : m_text.size();
    }

    // "{name,value}"; the one character after "}" is passed over unread, so two entries with
    // nothing between them do not read.
    Entry ReadEntry(std::size_t position) const
    {
        const auto group = FindGroup('{', '}', position);
        if (!group)
        {
            throw ReadException("Unable to detect effect or property at: ..." + Context(position));
        }
        const auto content = m_text.substr(group->open + 1, group->close - group->open - 1);
        const auto comma = content.find(',');
        if (comma == std::string_view::npos)
        {
            throw ReadException("Unable to detect effect name at: ..." + Context(position));
        }
        return Entry{Trim(content.substr(0, comma)), Trim(content.substr(comma + 1)), group->close + 2};
    }

    void ApplyEntry(const Entry& entry, std::size_t position, IBrick& brick) const
    {
        if (const auto effect = FindEffectKind(entry.name))
        {
            std::uint16_t magnitude = 0;
            if (!Convert(entry.value, magnitude))
            {
                throw ReadException("Unknown effect magnitude at: ..." + Context(position));
            }
            brick.SetEffect(*effect, magnitude);
            return;
        }
        const auto triple = ReadTriple<int>(entry.value);
        if (!triple)
        {
            throw ReadException("Unknown property magnitude at: ..." + Context(position));
        }
        // The one name of the format that is compared with its case; other properties are
        // passed over.
        if (entry.name == "gradient")
        {
            brick.SetGradient(*triple);
        }
    }

    // From just after "brick" to just after "brick_end".
    std::pair<boost::intrusive_ptr<IBrick>, std::size_t> ReadBrick(std::size_t position) const
    {
        position = SkipBlanks(position);
        const auto kindName = RunFrom(position, IsLetterOrDigit);
        const auto kind = FindBrickKind(kindName);
        if (!kind)
        {
            throw ReadException("Unable to detect brick kind from: " + std::string(kindName));
        }
        const auto cell = ReadBrickVector<std::uint16_t>(position + kindName.size() + 1);
        const auto size = ReadBrickVector<std::uint8_t>(SkipBlanks(cell.after));
        const auto orientation = ReadBrickVector<std::uint8_t>(SkipBlanks(size.after));
        const auto color = ReadBrickVector<std::uint8_t>(SkipBlanks(orientation.after));

        auto brick = m_blueprint.NewBrick(*kind);
        brick->SetPosition(cell.value);
        brick->SetSize(size.value);
        brick->SetOrientation(orientation.value);
        brick->SetColor({color.value.m_x, color.value.m_y, color.value.m_z});

        position = SkipBlanks(color.after);
        while (true)
        {
            if (const auto afterEnd = Match(position, "brick_end"))
            {
                return {std::move(brick), *afterEnd};
            }
            const auto entry = ReadEntry(position);
            ApplyEntry(entry, position, *brick);
            position = SkipBlanks(entry.after);
        }
    }

    std::string_view m_text;
    Model::SBlueprint& m_blueprint;
};
} // namespace

boost::intrusive_ptr<Model::IModel> ReadModel(std::string_view text, Model::SBlueprint& blueprint)
{
    return Reader(text, blueprint).ReadModel();
}
} // namespace Brick
