#include "Text.h"

#include "OverlayMesh.h"

#include <artkit/Tools.h>
#include <bedrock/MessageLog.h>
#include <toolbelt/Singleton.h>
#include <trellis/WidgetVisitor.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace Ui
{
namespace
{
// Four vertices a glyph: beyond this many, 16-bit indices would wrap onto other glyphs.
constexpr std::size_t MaximumGlyphQuads = 16384;
// Widget positions are signed 16-bit values: a pen beyond this would wrap to the left edge.
constexpr std::int32_t WidestLine = std::numeric_limits<std::int16_t>::max();

// The glyph atlas keeps a one-pixel empty border round every bitmap, so an empty bitmap (the
// space's) still comes as a 2 × 2 image.
bool HasNothingToDraw(const Tools::Glyph& glyph)
{
    return glyph.m_width <= 2 || glyph.m_height <= 2;
}

// The colour is in the glyph bitmap.
const LinearCorners GlyphCorners = LinearColors(Color::Uniform({0, 0, 0}));

Tools::Content::STools& AssetTools()
{
    return *Vyko::Singleton<Tools::Content::STools>::Instance();
}

void Warn(const std::string& text)
{
    if (Vyko::Singleton<Common::Log::SMessageLog>::HasInstance())
    {
        Vyko::Singleton<Common::Log::SMessageLog>::Instance()->Warning(text);
    }
}

// A glyph with something to draw, where the pen put its left edge.
struct PlacedGlyph
{
    std::int32_t at;
    int width;
    int height;
    Tools::UvRect uv;
    std::int16_t top;
};

// What shows of the pen's path: from left, glyphs cut at right, the text as wide as width.
struct ShownStretch
{
    std::int32_t left;
    std::int32_t right;
    std::int32_t width;
};

// Without a room all of it; a path that fits its room whole, cut only beyond the room (where a
// last glyph may reach past the pen); else the room's width from the kept end.
ShownStretch Shown(std::int32_t path, const std::optional<TextRoom>& room)
{
    if (!room)
    {
        return {0, std::numeric_limits<std::int32_t>::max(), path};
    }
    const std::int32_t width = room->m_width;
    if (path <= width)
    {
        return {0, width, path};
    }
    const std::int32_t left = room->m_kept == KeptEnd::End ? path - width : 0;
    return {left, left + width, width};
}

// The glyph's area between the pixel columns from and to of its image, its texture coordinates
// taken in proportion.
Tools::UvRect Columns(const PlacedGlyph& glyph, int from, int to)
{
    const float perPixel = (glyph.uv.m_uMax - glyph.uv.m_uMin) / static_cast<float>(glyph.width);
    return {glyph.uv.m_uMin + static_cast<float>(from) * perPixel, glyph.uv.m_vMin,
            glyph.uv.m_uMax - static_cast<float>(glyph.width - to) * perPixel, glyph.uv.m_vMax};
}

// The texts alive, by name. Kept for the whole process (never destroyed), so a text released
// late in the process still finds it.
std::multimap<std::string, const Text*>& LiveTexts()
{
    static auto* const texts = new std::multimap<std::string, const Text*>();
    return *texts;
}
} // namespace

Tools::FontSpec FontOf(const TextStyle& style)
{
    return {style.m_font, style.m_size, style.m_color};
}

std::uint8_t SpaceAdvance(std::uint8_t size)
{
    return static_cast<std::uint8_t>(std::round(0.7f * static_cast<float>(size)));
}

Text::Text(std::string name, std::wstring text, const TextStyle& style, std::uint16_t z)
    : PrimitiveWidget(std::move(name), z), Rectangular({32, 32}), m_text(std::move(text)), m_style(style),
      m_font(FontOf(style)),
      m_capHeight(AssetTools().GetGlyphAtlas()->GetCapHeight(style.m_size, m_font))
{
    // Texts of one name lay their glyphs out into one renderable, so both would show whichever
    // was laid out last. A closed one draws nothing any more and does not count.
    auto& live = LiveTexts();
    const auto [first, last] = live.equal_range(GetName());
    if (std::any_of(first, last, [](const auto& entry) { return !entry.second->IsClosed(); }))
    {
        Warn("Text " + GetName() + " takes the name of another text; both show the one laid out last.");
    }
    m_live = live.emplace(GetName(), this);
}

Text::~Text()
{
    LiveTexts().erase(m_live);
}

std::wstring Text::GetText() const
{
    return m_text;
}

void Text::SetText(const std::wstring& text)
{
    if (text != m_text)
    {
        m_text = text;
        Relayout();
    }
}

TextStyle Text::GetStyle() const
{
    return m_style;
}

std::uint16_t Text::GetCapHeight() const
{
    return m_capHeight;
}

void Text::SetRoom(std::optional<TextRoom> room)
{
    if (room != m_room)
    {
        m_room = room;
        Relayout();
    }
}

void Text::Accept(ConstWidgetVisitor& visitor) const
{
    visitor.Visit(static_cast<const IText&>(*this));
}

void Text::Accept(WidgetVisitor& visitor)
{
    visitor.Visit(static_cast<IText&>(*this));
}

std::uint8_t Text::GetZDepth() const
{
    return 1;
}

Vulkan::IRenderable* Text::GetRenderable()
{
    const auto [renderable, build] = FindRenderableToFill(*this, GetName(), Vulkan::RenderedContentKind::OverlayText);
    if (!build)
    {
        return renderable;
    }
    auto& atlas = *AssetTools().GetGlyphAtlas();
    const OverlayCorners corners;
    const std::uint8_t spaceAdvance = SpaceAdvance(m_style.m_size);

    std::vector<PlacedGlyph> placed;
    placed.reserve(std::min(m_text.size(), MaximumGlyphQuads));
    std::int32_t penX = 0;
    wchar_t previous = 0;
    std::size_t beyondWidth = 0;
    for (std::size_t index = 0; index < m_text.size(); ++index)
    {
        const wchar_t character = m_text[index];
        const Tools::Glyph glyph = atlas.GetGlyph(character, m_font);
        const bool empty = HasNothingToDraw(glyph);
        const std::int32_t at = empty || previous == 0 ? penX : penX + atlas.GetKerning(previous, character, m_font);
        const std::int32_t next = at + (empty ? spaceAdvance : glyph.m_advance);
        if (next > WidestLine)
        {
            beyondWidth = m_text.size() - index;
            break;
        }
        penX = next;
        if (empty)
        {
            continue;
        }
        placed.push_back({at, glyph.m_width, glyph.m_height, glyph.m_uv, glyph.m_top});
        previous = character;
    }

    const ShownStretch shown = Shown(penX, m_room);
    std::vector<Vulkan::Vertex> vertices;
    std::vector<Vulkan::IndexTriangle> triangles;
    vertices.reserve(4 * placed.size());
    triangles.reserve(2 * placed.size());
    std::size_t beyondQuads = 0;
    for (const PlacedGlyph& glyph : placed)
    {
        // The image's columns inside the shown stretch.
        const int from = std::max(shown.left - glyph.at, 0);
        const int to = static_cast<int>(std::min<std::int64_t>(std::int64_t{shown.right} - glyph.at, glyph.width));
        if (from >= to)
        {
            continue;
        }
        if (triangles.size() / 2 >= MaximumGlyphQuads)
        {
            ++beyondQuads;
            continue;
        }
        const auto base = static_cast<std::uint16_t>(vertices.size());
        corners.Append(vertices, {static_cast<unsigned short>(to - from), static_cast<unsigned short>(glyph.height)},
                       GlyphCorners, Columns(glyph, from, to),
                       2.0f * static_cast<float>(glyph.at + from - shown.left) / corners.Width(),
                       2.0f * -glyph.top / corners.Height());
        triangles.push_back({base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 3)});
        triangles.push_back(
            {static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2), static_cast<std::uint16_t>(base + 3)});
    }
    // The baseline lies one cap height below the text's top edge.
    const float baseline = 2.0f * m_capHeight / corners.Height();
    for (auto& vertex : vertices)
    {
        vertex.position.m_y += baseline;
    }
    if (beyondQuads != 0)
    {
        Warn("Text " + GetName() + " has " + std::to_string(beyondQuads) + " glyphs beyond the " +
             std::to_string(MaximumGlyphQuads) + " one mesh can draw; they are left out.");
    }
    if (beyondWidth != 0)
    {
        Warn("Text " + GetName() + " has " + std::to_string(beyondWidth) + " glyphs beyond the " +
             std::to_string(WidestLine) + " pixels one line can span; they are left out.");
    }
    SetSize({static_cast<unsigned short>(m_text.empty() ? 1 : shown.width), m_capHeight});

    // A mesh that has been drawn takes new geometry only through a reopened builder.
    renderable->GetMeshBuilder(true)->SetVertices(vertices);
    renderable->GetMeshBuilder(false)->SetTriangles(triangles);
    RelayoutDone();
    return renderable;
}

boost::intrusive_ptr<IText> MakeText(std::string name, std::wstring text, const TextStyle& style, std::uint16_t z)
{
    return new Text(std::move(name), std::move(text), style, z);
}

boost::intrusive_ptr<IText> MakeText(const TextDescription& description)
{
    return MakeRoomedText(description);
}

boost::intrusive_ptr<Text> MakeRoomedText(const TextDescription& description)
{
    const TextStyle style = MakeTextStyle(description.m_size);
    ReadColorKey(*Vyko::Singleton<Common::Config::SConfigFile>::Instance(), Keys::FontShadow);
    return new Text(description.m_name, description.m_text, style, description.m_z);
}
} // namespace Ui
