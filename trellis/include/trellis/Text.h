#pragma once
// One line of text drawn from the glyph atlas, in one style. Its rectangle is as high as the
// style's cap height and as wide as the pen travelled; the baseline lies one cap height below its
// top. Handed out as a counted reference. Main thread only.
#include <trellis/Rectangular.h>
#include <trellis/TextStyle.h>
#include <trellis/Widget.h>

#include <cstdint>
#include <string>

namespace Ui
{
struct TextDescription
{
    std::string m_name;
    std::wstring m_text;
    TextSize m_size = TextSize::Large;
    std::uint16_t m_z = 0;
};

class VYKO_API IText : public virtual IWidget, public virtual IRectangular
{
public:
    virtual std::wstring GetText() const = 0;
    // Lays the text out again at the next Show, unless it is the text already shown.
    virtual void SetText(const std::wstring& text) = 0;
    virtual TextStyle GetStyle() const = 0;
    // Of the style's font at its size, taken when the text was made.
    virtual std::uint16_t GetCapHeight() const = 0;
};
} // namespace Ui
