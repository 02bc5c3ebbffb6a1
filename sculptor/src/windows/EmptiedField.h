#pragma once
// Whether the user has left a numeric up-down's box without a number: emptied, or holding no more
// than a sign. The up-down takes an emptied box for its minimum, keeps the value it had for a lone
// sign, and once the box loses the keyboard shows its value again; a click on a dialog's OK takes
// the keyboard before OK is pressed, so the box no longer tells. A dialog that must not take such
// a box for a number asks this instead. Main thread only.
#include <trellis/EditBox.h>
#include <trellis/NumericUpDown.h>
#include <trellis/UiLink.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Editor
{
class EmptiedField
{
public:
    // The up-down must outlive this; minimum is the bottom of its range.
    EmptiedField(Ui::INumericUpDown& upDown, std::int32_t minimum);
    EmptiedField(const EmptiedField&) = delete;
    EmptiedField& operator=(const EmptiedField&) = delete;

    // Typed down to no digit (empty, "-" or "+"), and given no number since, neither typed nor
    // stepped to.
    bool IsEmpty() const { return m_empty; }
    // The box empty again, as the user left it; the up-down's value stays.
    void ShowEmpty();

private:
    Ui::INumericUpDown& m_upDown;
    Ui::IEditBox& m_box;
    std::int32_t m_minimum;
    bool m_empty = false;
    boost::intrusive_ptr<Ui::IUiLink> m_textChanged;
    boost::intrusive_ptr<Ui::IUiLink> m_valueChanged;
};
} // namespace Editor
