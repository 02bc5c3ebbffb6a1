#pragma once
// A one-line text field the user types into. While it has the keyboard focus it takes the
// window's text input and the Backspace key, and a blinking caret stands after its last
// character: typing appends, Backspace removes the last character. Its events carry its id.
// Handed out as a counted reference; it owns its parts. Main thread only.
#include <trellis/Pixels.h>
#include <trellis/Rectangular.h>
#include <trellis/Widget.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>

namespace Ui
{
// Any other value is the integer mode: decimal digits, and a minus sign typed into an empty box.
inline constexpr std::uint32_t AnyTextInput = 0;
inline constexpr std::uint32_t IntegerInput = 1;

struct EditBoxDescription
{
    std::string m_name;
    Cells m_cells;
    // The most characters typing can make. One input that crosses it in the text mode is taken
    // whole; after that input is ignored until the text is shorter again.
    std::uint32_t m_maxLength = 0;
    std::uint32_t m_inputMode = AnyTextInput;
    std::uint16_t m_z = 0;
};

class VYKO_API IEditBox : public virtual IWidget, public virtual IRectangular
{
public:
    virtual std::wstring GetText() const = 0;
    // Exactly this text, unfiltered and unlimited; fires nothing.
    virtual void SetText(const std::wstring& text) = 0;
    // After every input or Backspace that reached the text, also one that changed nothing.
    virtual boost::intrusive_ptr<IUiLink> OnTextChanged() = 0;
    virtual boost::intrusive_ptr<IUiLink> OnFocusGained() = 0;
    // At every SetFocus with a null token, also when the box had no focus.
    virtual boost::intrusive_ptr<IUiLink> OnFocusLost() = 0;
};
} // namespace Ui
