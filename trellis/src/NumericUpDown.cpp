#include "NumericUpDown.h"

#include "Button.h"
#include "EditBox.h"
#include "PixelOffset.h"
#include "WidgetId.h"

#include <toolbelt/Singleton.h>
#include <trellis/UiKeys.h>
#include <trellis/WidgetVisitor.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace Ui
{
namespace
{
// Process-wide, as the up-downs of one window feed each other through their events.
bool g_inTextRule = false;
bool g_inFocusLostRule = false;

// Holds its flag for the scope, whichever way the scope is left.
class Reentry
{
public:
    explicit Reentry(bool& flag) : m_flag(flag), m_entered(!flag) { m_flag = true; }
    ~Reentry()
    {
        if (m_entered)
        {
            m_flag = false;
        }
    }
    Reentry(const Reentry&) = delete;
    Reentry& operator=(const Reentry&) = delete;

    // False when the flag was already held.
    bool Entered() const { return m_entered; }

private:
    bool& m_flag;
    bool m_entered;
};

// An optional sign and at least one decimal digit, nothing else. A number beyond 32 bits counts as
// the nearest 32-bit limit.
std::optional<std::int32_t> ParseNumber(const std::wstring& text)
{
    std::size_t index = 0;
    const bool negative = !text.empty() && text.front() == L'-';
    if (!text.empty() && (text.front() == L'-' || text.front() == L'+'))
    {
        index = 1;
    }
    if (index == text.size())
    {
        return std::nullopt;
    }
    // Past this every further digit only confirms that the number lies beyond 32 bits.
    constexpr std::int64_t beyond = std::int64_t{1} << 32;
    std::int64_t magnitude = 0;
    for (; index < text.size(); ++index)
    {
        const wchar_t character = text[index];
        if (character < L'0' || character > L'9')
        {
            return std::nullopt;
        }
        magnitude = std::min(magnitude * 10 + (character - L'0'), beyond);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
}

// The length of the decimal text of a limit's low 16 bits, read unsigned.
std::uint32_t DigitsOfLow16(std::int32_t limit)
{
    return static_cast<std::uint32_t>(std::to_string(static_cast<std::uint16_t>(limit)).size());
}
} // namespace

NumericUpDown::NumericUpDown(boost::intrusive_ptr<IButton> up, boost::intrusive_ptr<IButton> down,
                             boost::intrusive_ptr<IEditBox> edit, const ValueRange& range, std::string name,
                             std::uint16_t z)
    : CompositeWidget(NextWidgetId(), std::move(name), z), m_up(std::move(up)), m_down(std::move(down)), m_edit(std::move(edit)),
      m_range(range)
{
    // Each step holds the up-down: the listeners it tells may let go of it (remove it from its
    // window, whose next walk releases it) before the step has rewritten the text.
    const auto stepBy = [this](std::int8_t delta) {
        return [this, delta](std::uint64_t) {
            const boost::intrusive_ptr<NumericUpDown> keepAlive(this);
            Step(delta);
        };
    };
    m_upPressed = m_up->OnPressed();
    m_upPressed->SetCallback(stepBy(1));
    m_downPressed = m_down->OnPressed();
    m_downPressed->SetCallback(stepBy(-1));
    m_textChanged = m_edit->OnTextChanged();
    m_textChanged->SetCallback([this](std::uint64_t) { TextChanged(); });
    m_focusLost = m_edit->OnFocusLost();
    m_focusLost->SetCallback([this](std::uint64_t) { FocusLost(); });
    const std::int64_t quarter = (std::int64_t{m_range.m_minimum} + m_range.m_maximum) / 4;
    Step(static_cast<std::int8_t>(quarter));
    // A step that leaves the range clamps silently, and a step of 0 does nothing: the box shows
    // the value all the same, or a dialog's field would look empty while it holds a number.
    ShowValue();
    SetPosition({0, 0});
}

void NumericUpDown::Accept(ConstWidgetVisitor& visitor) const
{
    visitor.Visit(static_cast<const INumericUpDown&>(*this));
}

void NumericUpDown::Accept(WidgetVisitor& visitor)
{
    visitor.Visit(static_cast<INumericUpDown&>(*this));
}

void NumericUpDown::Show()
{
    if (IsClosed())
    {
        return;
    }
    m_up->Show();
    m_down->Show();
    m_edit->Show();
}

void NumericUpDown::Hide()
{
    m_up->Hide();
    m_down->Hide();
    m_edit->Hide();
}

bool NumericUpDown::IsShown() const
{
    return !IsClosed() && m_edit->IsShown();
}

std::uint8_t NumericUpDown::GetZDepth() const
{
    return std::max({m_up->GetZDepth(), m_down->GetZDepth(), m_edit->GetZDepth()});
}

void NumericUpDown::SetZ(std::uint16_t z)
{
    m_z = z;
    m_up->SetZ(z);
    m_down->SetZ(z);
    m_edit->SetZ(z);
}

std::vector<IWidget*> NumericUpDown::GetChildren()
{
    return {m_up.get(), m_down.get(), m_edit.get()};
}

Pixels NumericUpDown::GetSize() const
{
    const Pixels edit = m_edit->GetSize();
    return {static_cast<unsigned short>(edit.m_x + m_up->GetSize().m_x), edit.m_y};
}

void NumericUpDown::SetPosition(const Pixels& position)
{
    m_position = position;
    const int editWidth = m_edit->GetSize().m_x;
    m_edit->SetPosition(position);
    m_up->SetPosition(Offset(position, editWidth, 0));
    m_down->SetPosition(Offset(position, editWidth, m_up->GetSize().m_y));
}

void NumericUpDown::SetValue(std::int32_t value)
{
    if (value == m_value)
    {
        return;
    }
    // The listeners may let go of the up-down before it has settled.
    const boost::intrusive_ptr<NumericUpDown> keepAlive(this);
    m_value = Clamped(value);
    ShowValue();
    m_onValueChanged.Fire(GetId());
    Settle();
}

std::int32_t NumericUpDown::GetValue() const
{
    return m_value;
}

void NumericUpDown::SetRange(const ValueRange& range)
{
    m_range = range;
    // The listeners may let go of the up-down before its text is rewritten.
    const boost::intrusive_ptr<NumericUpDown> keepAlive(this);
    const bool moved = Clamped(m_value) != m_value;
    m_value = Clamped(m_value);
    if (moved)
    {
        m_onValueChanged.Fire(GetId());
    }
    ShowValue();
    if (moved)
    {
        Settle();
    }
}

boost::intrusive_ptr<IUiLink> NumericUpDown::OnValueChanged()
{
    return m_onValueChanged.CreateLink();
}

boost::intrusive_ptr<IUiLink> NumericUpDown::OnValueSettled()
{
    return m_onValueSettled.CreateLink();
}

void NumericUpDown::Step(std::int8_t delta)
{
    if (delta == 0)
    {
        return;
    }
    const std::int64_t value = std::int64_t{m_value} + delta;
    if (value > m_range.m_maximum || value < m_range.m_minimum)
    {
        m_value = Clamped(value);
        return;
    }
    m_value = static_cast<std::int32_t>(value);
    m_onValueChanged.Fire(GetId());
    ShowValue();
    Settle();
}

void NumericUpDown::TextChanged()
{
    const Reentry reentry(g_inTextRule);
    if (!reentry.Entered())
    {
        return;
    }
    const std::wstring text = m_edit->GetText();
    if (text.empty())
    {
        // The box stays empty while the user types the next number.
        m_value = m_range.m_minimum;
        m_typed = true;
        m_onValueChanged.Fire(GetId());
        return;
    }
    // A lone sign is a number still being typed: it stays as it is.
    const std::optional<std::int32_t> number = ParseNumber(text);
    if (!number || *number == m_value)
    {
        return;
    }
    // The text stays as typed: rewritten to the clamped value, a number whose first digits lie
    // below the minimum could never be typed. Losing the keyboard shows the value.
    m_value = Clamped(*number);
    m_typed = true;
    m_onValueChanged.Fire(GetId());
}

void NumericUpDown::FocusLost()
{
    const Reentry reentry(g_inFocusLostRule);
    if (!reentry.Entered())
    {
        return;
    }
    ShowValue();
    if (m_typed)
    {
        const boost::intrusive_ptr<NumericUpDown> keepAlive(this);
        Settle();
    }
}

void NumericUpDown::Settle()
{
    m_typed = false;
    m_onValueSettled.Fire(GetId());
}

void NumericUpDown::ShowValue()
{
    m_edit->SetText(std::to_wstring(m_value));
}

std::int32_t NumericUpDown::Clamped(std::int64_t value) const
{
    // Not std::clamp: a range set upside down is kept as given.
    if (value > m_range.m_maximum)
    {
        return m_range.m_maximum;
    }
    if (value < m_range.m_minimum)
    {
        return m_range.m_minimum;
    }
    return static_cast<std::int32_t>(value);
}

boost::intrusive_ptr<INumericUpDown> MakeNumericUpDown(NumericUpDownDescription description)
{
    Common::Config::ReadKey(Keys::FontCellSize);
    const auto& name = description.m_name;
    const auto& range = description.m_range;
    const auto z = description.m_z;
    auto edit = MakeEditBox({name + "/Panel",
                             {description.m_editWidth, description.m_height},
                             std::max(DigitsOfLow16(range.m_minimum), DigitsOfLow16(range.m_maximum)),
                             IntegerInput,
                             z});
    const auto upHeight = static_cast<std::uint16_t>((description.m_height + 1) / 2);
    const auto downHeight = static_cast<std::uint16_t>(description.m_height / 2);
    auto up = MakeButton({name + "/UpButton", {description.m_buttonWidth, upHeight}, Tools::IconId::UpButtonDown,
                          Tools::IconId::UpButtonUp, ButtonKind::Push, z, description.m_upKey, {}},
                         {});
    auto down = MakeButton({name + "/DownButton", {description.m_buttonWidth, downHeight}, Tools::IconId::DownButtonDown,
                            Tools::IconId::DownButtonUp, ButtonKind::Push, z, description.m_downKey, {}},
                           {});
    if (description.m_range.m_minimum > description.m_range.m_maximum)
    {
        std::swap(description.m_range.m_minimum, description.m_range.m_maximum);
    }
    return new NumericUpDown(std::move(up), std::move(down), std::move(edit), description.m_range, std::move(description.m_name), z);
}
} // namespace Ui
