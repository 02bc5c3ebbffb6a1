#pragma once
// The title bar: close button (optional), framed strip and caption. The close button and the
// strip lie one z level behind the caption.
#include "CompositeWidget.h"

#include <trellis/Button.h>
#include <trellis/FramedPanel.h>
#include <trellis/Text.h>
#include <trellis/TitleBar.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>

namespace Ui
{
class TitleBar final : public ITitleBar, public CompositeWidget
{
public:
    // The close button may be null. The bar starts at z 4 and leaves its parts where they were
    // made until the first SetPosition or Move.
    TitleBar(boost::intrusive_ptr<IButton> closeButton, boost::intrusive_ptr<IFramedPanel> frame,
             boost::intrusive_ptr<IText> caption, std::string name);

    IButton* GetCloseButton() const override;
    IFramedPanel* GetFrame() const override;
    void SetCaption(const std::wstring& caption) override;
    std::wstring GetCaption() const override;

    void Accept(ConstWidgetVisitor& visitor) const override;
    void Accept(WidgetVisitor& visitor) override;
    void Show() override;
    void Hide() override;
    bool IsShown() const override;
    std::uint8_t GetZDepth() const override;
    // The caption at z, the close button and the strip at z + 1.
    void SetZ(std::uint16_t z) override;
    // Close button (when there is one), strip, caption.
    std::vector<IWidget*> GetChildren() override;
    using CompositeWidget::GetChildren;

    Pixels GetSize() const override;
    // Close button at the position, the strip right of it, the caption a quarter of the bar's
    // height right of the button and centred by its cap height.
    void SetPosition(const Pixels& position) override;
    // Lays the parts out anew at the moved position.
    void Move(const Pixels& delta) override;

private:
    boost::intrusive_ptr<IButton> m_closeButton;
    boost::intrusive_ptr<IFramedPanel> m_frame;
    boost::intrusive_ptr<IText> m_caption;
    // (0, 0) without a close button.
    Pixels m_closeButtonSize;
};

// Reads "Ui/Font/CellSize", "Ui/BaseColor" and "Ui/NormalSecondaryColor" before it builds
// anything; an unreadable one is fatal and builds nothing.
boost::intrusive_ptr<ITitleBar> MakeTitleBar(const TitleBarDescription& description);
} // namespace Ui
