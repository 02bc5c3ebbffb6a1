#pragma once
// An invisible placeholder that only keeps a rectangle, a z and a closed flag: the anchor of a
// row of buttons, the spacer of a dialog. Its id is 0 and its name "Null"; it is never shown.
#include "CompositeWidget.h"

namespace Ui
{
class NullRectangular final : public CompositeWidget
{
public:
    NullRectangular();

    void Accept(ConstWidgetVisitor& visitor) const override;
    void Accept(WidgetVisitor& visitor) override;
    void Show() override;
    void Hide() override;
    bool IsShown() const override;
    std::uint8_t GetZDepth() const override;
    void SetZ(std::uint16_t z) override;
    std::vector<IWidget*> GetChildren() override;
    using CompositeWidget::GetChildren;

    void SetSize(const Pixels& size) override;
    Pixels GetSize() const override;
    void SetPosition(const Pixels& position) override;
    bool NeedsRelayout() const override;
    void Relayout() override;
    void RelayoutDone() override;

private:
    Pixels m_size;
    bool m_relayout = false;
};
} // namespace Ui
