#pragma once
// A framed box of a fixed number of text lines, top first: SetText splits a text at its line
// feeds, SetLine replaces one line. The box's height is fixed when it is built. Handed out as a
// counted reference; it owns its lines and background. Main thread only.
#include <trellis/Rectangular.h>
#include <trellis/Text.h>
#include <trellis/Widget.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>

namespace Ui
{
struct TextPanelDescription
{
    std::string m_name;
    std::uint16_t m_lineCount = 0;
    std::uint16_t m_widthInCells = 0;
    std::uint16_t m_z = 0;
};

class VYKO_API ITextPanel : public virtual IWidget, public virtual IRectangular
{
public:
    // New lines, one per piece between line feeds (carriage returns stay), at most the line count.
    virtual void SetText(const std::wstring& text) = 0;
    virtual std::uint16_t GetLineCount() const = 0;
    // Counts from the next SetText on.
    virtual void SetLineCount(std::uint16_t lineCount) = 0;
    // Null beyond the lines.
    virtual boost::intrusive_ptr<IText> GetLine(std::uint16_t index) const = 0;
    // A panel without lines first gets its line count of empty ones; false beyond them.
    virtual bool SetLine(const std::wstring& text, std::uint16_t index) = 0;
};
} // namespace Ui
