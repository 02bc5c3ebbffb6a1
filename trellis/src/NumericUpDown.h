#pragma once
// The numeric up-down: an integer edit box with an up button over a down button to its right. The
// value is kept apart from the text: typing and the buttons change the value through the links
// the up-down holds on its parts, and the text is rewritten from the value where the rules say.
#include "CompositeWidget.h"
#include "UiEventSource.h"

#include <trellis/Button.h>
#include <trellis/EditBox.h>
#include <trellis/NumericUpDown.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>

namespace Ui
{
class NumericUpDown final : public INumericUpDown, public CompositeWidget
{
public:
    // Steps once by a quarter of the range's sum (its low byte, as a signed step), shows the value
    // it ends on, then lays the parts out at (0, 0).
    NumericUpDown(boost::intrusive_ptr<IButton> up, boost::intrusive_ptr<IButton> down,
                  boost::intrusive_ptr<IEditBox> edit, const ValueRange& range, std::string name, std::uint16_t z);

    void Accept(ConstWidgetVisitor& visitor) const override;
    void Accept(WidgetVisitor& visitor) override;
    void Show() override;
    void Hide() override;
    bool IsShown() const override;
    std::uint8_t GetZDepth() const override;
    void SetZ(std::uint16_t z) override;
    // The up button, the down button, the edit box.
    std::vector<IWidget*> GetChildren() override;
    using CompositeWidget::GetChildren;

    // The edit box, then the buttons' width; the edit box's height.
    Pixels GetSize() const override;
    void SetPosition(const Pixels& position) override;

    void SetValue(std::int32_t value) override;
    std::int32_t GetValue() const override;
    void SetRange(const ValueRange& range) override;
    boost::intrusive_ptr<IUiLink> OnValueChanged() override;
    boost::intrusive_ptr<IUiLink> OnValueSettled() override;

private:
    // A step that leaves the range lands on its end and does nothing else.
    void Step(std::int8_t delta);
    void TextChanged();
    void FocusLost();
    void ShowValue();
    // Tells the settled value; the listeners may let go of the up-down.
    void Settle();
    std::int32_t Clamped(std::int64_t value) const;

    boost::intrusive_ptr<IButton> m_up;
    boost::intrusive_ptr<IButton> m_down;
    boost::intrusive_ptr<IEditBox> m_edit;
    UiEventSource m_onValueChanged;
    UiEventSource m_onValueSettled;
    boost::intrusive_ptr<IUiLink> m_upPressed;
    boost::intrusive_ptr<IUiLink> m_downPressed;
    boost::intrusive_ptr<IUiLink> m_textChanged;
    boost::intrusive_ptr<IUiLink> m_focusLost;
    ValueRange m_range;
    std::int32_t m_value = 0;
    // Typing has changed the value since it last settled.
    bool m_typed = false;
};

// Reads "Ui/Font/CellSize" and what the edit box and button builders read; an unreadable one is
// fatal and builds nothing.
boost::intrusive_ptr<INumericUpDown> MakeNumericUpDown(NumericUpDownDescription description);
} // namespace Ui
