#pragma once
// One line of text under the overlay text kind: a quad per visible glyph of the glyph atlas, the
// pen moving along the baseline. The renderable is filed under the text's own name.
#include "PrimitiveWidget.h"
#include "Rectangular.h"

#include <artkit/FontSpec.h>
#include <trellis/Text.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Ui
{
// How far the pen moves over a glyph with nothing to draw, such as the space: 0.7 of the text
// height, rounded half away from zero. Word measures use the same step.
std::uint8_t SpaceAdvance(std::uint8_t size);

// Which end of a text wider than its room stays in view.
enum class KeptEnd
{
    Start,
    End,
};

// The width in pixels a text may take, and the end of it that stays in view when it is wider.
struct TextRoom
{
    std::uint16_t m_width = 0;
    KeptEnd m_kept = KeptEnd::Start;
    friend bool operator==(const TextRoom&, const TextRoom&) = default;
};

class Text final : public IText, public PrimitiveWidget, public Rectangular
{
public:
    // Asks the glyph atlas for the cap height at once; the rectangle is 32 × 32 until the first
    // layout.
    Text(std::string name, std::wstring text, const TextStyle& style, std::uint16_t z);
    ~Text() override;
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    std::wstring GetText() const override;
    void SetText(const std::wstring& text) override;
    TextStyle GetStyle() const override;
    std::uint16_t GetCapHeight() const override;
    // A text wider than its room shows only the room's width of it, from the kept end: glyphs that
    // cross the room's edges are cut there, and the text's size is the room's. Empty: the whole
    // text, however wide. Lays the text out again at the next Show when the room changes.
    void SetRoom(std::optional<TextRoom> room);

    void Accept(ConstWidgetVisitor& visitor) const override;
    void Accept(WidgetVisitor& visitor) override;
    std::uint8_t GetZDepth() const override;
    // Lays the text out when asked to or when nothing was built yet; a full glyph atlas raises
    // "Glyph cache is full!".
    Vulkan::IRenderable* GetRenderable() override;

private:
    std::wstring m_text;
    TextStyle m_style;
    Tools::FontSpec m_font;
    std::uint16_t m_capHeight;
    std::optional<TextRoom> m_room;
    // This text's entry among the live texts of its name.
    std::multimap<std::string, const Text*>::iterator m_live;
};

// The style as the glyph atlas takes it.
Tools::FontSpec FontOf(const TextStyle& style);

boost::intrusive_ptr<IText> MakeText(std::string name, std::wstring text, const TextStyle& style, std::uint16_t z);

// In the configured style of the description's text size; "Ui/Font/Shadow" is read too and must
// be a colour, although no text draws a shadow. An unreadable key is fatal and builds nothing.
boost::intrusive_ptr<IText> MakeText(const TextDescription& description);
// The same, for the widgets of this library that give the text its room.
boost::intrusive_ptr<Text> MakeRoomedText(const TextDescription& description);
} // namespace Ui
