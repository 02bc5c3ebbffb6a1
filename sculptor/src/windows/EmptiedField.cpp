#include "windows/EmptiedField.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Editor
{
namespace
{
Ui::IEditBox& BoxOf(Ui::INumericUpDown& upDown)
{
    for (Ui::IWidget* part : upDown.GetChildren())
    {
        if (auto* box = dynamic_cast<Ui::IEditBox*>(part))
        {
            return *box;
        }
    }
    throw std::logic_error("A numeric up-down without an edit box: " + upDown.GetName());
}

bool HoldsADigit(const std::wstring& text)
{
    return std::ranges::any_of(text, [](wchar_t character) { return character >= L'0' && character <= L'9'; });
}
} // namespace

// The up-down's own links on the same events run before or after these, in no set order: each
// rule here holds whichever ran first. Emptying fires the value event with the minimum, and a
// step fires it before the box shows the new number.
EmptiedField::EmptiedField(Ui::INumericUpDown& upDown, std::int32_t minimum)
    : m_upDown(upDown), m_box(BoxOf(upDown)), m_minimum(minimum), m_textChanged(m_box.OnTextChanged()),
      m_valueChanged(upDown.OnValueChanged())
{
    m_textChanged->SetCallback([this](std::uint64_t) { m_empty = !HoldsADigit(m_box.GetText()); });
    m_valueChanged->SetCallback([this](std::uint64_t) {
        if (m_upDown.GetValue() != m_minimum)
        {
            m_empty = false;
        }
    });
}

void EmptiedField::ShowEmpty()
{
    m_box.SetText(L"");
}
} // namespace Editor
