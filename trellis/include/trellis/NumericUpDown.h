#pragma once
// A signed 32-bit number within a closed range: an integer edit box shows it and takes typed
// digits, and an up and a down button to its right step it by one. Values outside the range are
// clamped, never refused. While the box has the keyboard its text stays as typed and the value
// follows it, clamped; without the keyboard the box always shows the value. Its events carry its
// id. Handed out as a counted reference; it owns its parts. Main thread only.
#include <portal/Key.h>
#include <trellis/Pixels.h>
#include <trellis/Rectangular.h>
#include <trellis/Widget.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>

namespace Ui
{
struct ValueRange
{
    std::int32_t m_minimum = 0;
    std::int32_t m_maximum = 0;

    friend bool operator==(const ValueRange&, const ValueRange&) = default;
};

struct NumericUpDownDescription
{
    std::string m_name;
    // The builder swaps a range given upside down.
    ValueRange m_range;
    std::uint16_t m_editWidth = 0;
    // Shared by the edit box and the two stacked buttons; the up button takes the odd cell.
    std::uint16_t m_height = 0;
    std::uint16_t m_buttonWidth = 0;
    std::uint16_t m_z = 0;
    // Key::Other for a button without shortcut.
    Window::Key m_upKey = Window::Key::Other;
    Window::Key m_downKey = Window::Key::Other;
};

class VYKO_API INumericUpDown : public virtual IWidget, public virtual IRectangular
{
public:
    // Clamped to the range; the event fires for any value other than the stored one, even when
    // the clamp keeps the stored one.
    virtual void SetValue(std::int32_t value) = 0;
    virtual std::int32_t GetValue() const = 0;
    // Taken as given, never reordered; a value outside it is clamped and the event fires. The
    // text is rewritten from the value in any case.
    virtual void SetRange(const ValueRange& range) = 0;
    // Every change of the value, also each one that typing passes through.
    virtual boost::intrusive_ptr<IUiLink> OnValueChanged() = 0;
    // The value the up-down settles on: after each step, SetValue or SetRange that fires
    // OnValueChanged, and after typing once the box loses the keyboard. For what other controls
    // derive from the value, which must not follow every number a typed one passes through.
    virtual boost::intrusive_ptr<IUiLink> OnValueSettled() = 0;
};
} // namespace Ui
