#pragma once
// One line of text under the overlay text kind: a quad per visible glyph of the glyph atlas, the
// pen moving along the baseline. The renderable is filed under the text's own name.
#include "PrimitiveWidget.h"
#include "Rectangular.h"

#include <artkit/FontSpec.h>
#include <trellis/Text.h>

#include <cstdint>
#include <map>
#include <string>

namespace Ui
{
// How far the pen moves over a glyph with nothing to draw, such as the space: 0.7 of the text
// height, rounded half away from zero. Word measures use the same step.
std::uint8_t SpaceAdvance(std::uint8_t size);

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
    // This text's entry among the live texts of its name.
    std::multimap<std::string, const Text*>::iterator m_live;
};

// The style as the glyph atlas takes it.
Tools::FontSpec FontOf(const TextStyle& style);

boost::intrusive_ptr<IText> MakeText(std::string name, std::wstring text, const TextStyle& style, std::uint16_t z);

// In the configured style of the description's text size; "Ui/Font/Shadow" is read too and must
// be a colour, although no text draws a shadow. An unreadable key is fatal and builds nothing.
boost::intrusive_ptr<IText> MakeText(const TextDescription& description);
} // namespace Ui
