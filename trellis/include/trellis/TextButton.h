#pragma once
// A button whose face is a text: a framed panel (none when borderless) and a text for each of the
// released and the pressed look. It has no timer, no shortcut and no disabled or elevated state:
// it stays pressed until its owner, or for a Toggle the next click, releases it. Its events carry
// its id. Handed out as a counted reference; it owns its parts. Main thread only.
#include <trellis/ButtonKind.h>
#include <trellis/Rectangular.h>
#include <trellis/Widget.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>

namespace Ui
{
struct TextButtonDescription
{
    std::string m_name;
    std::wstring m_text;
    Cells m_cells;
    ButtonKind m_kind = ButtonKind::Push;
    std::uint16_t m_z = 0;
    // Not 0: no frames, and the pressed text in "Ui/Font/Borderless".
    std::uint8_t m_borderless = 0;
};

class VYKO_API ITextButton : public virtual IWidget, public virtual IRectangular
{
public:
    // Every press.
    virtual boost::intrusive_ptr<IUiLink> OnPressed() = 0;
    // Every release, also of a button already released.
    virtual boost::intrusive_ptr<IUiLink> OnReleased() = 0;
    // A hover while pressed.
    virtual boost::intrusive_ptr<IUiLink> OnHoveredPressed() = 0;
    // Every hover.
    virtual boost::intrusive_ptr<IUiLink> OnHovered() = 0;
    virtual bool IsReleased() const = 0;
    virtual void Press() = 0;
    virtual void Release() = 0;
    virtual void Hover() = 0;
    virtual ButtonKind GetKind() const = 0;
    virtual std::wstring GetText() const = 0;
};
} // namespace Ui
