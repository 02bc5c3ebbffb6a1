#pragma once
// The debug panel: a title bar with the text panel of its lines directly below. Closing it only
// hides it, so the one panel can be shown again.
#include "CompositeWidget.h"

#include <trellis/DebugPanel.h>
#include <trellis/TextPanel.h>
#include <trellis/TitleBar.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>

namespace Ui
{
class DebugPanel final : public IDebugPanel, public CompositeWidget
{
public:
    // Places both parts at (16, 16).
    DebugPanel(boost::intrusive_ptr<ITitleBar> titleBar, boost::intrusive_ptr<ITextPanel> textPanel);

    // Logs a warning for a line the text panel refuses.
    void SetMessage(const std::wstring& text, std::uint16_t line) override;

    void Accept(ConstWidgetVisitor& visitor) const override;
    void Accept(WidgetVisitor& visitor) override;
    void Show() override;
    void Hide() override;
    // Only hides: the panel is never closed.
    void Close() override;
    bool IsShown() const override;
    std::uint8_t GetZDepth() const override;
    void SetZ(std::uint16_t z) override;
    // The title bar, then the text panel.
    std::vector<IWidget*> GetChildren() override;
    using CompositeWidget::GetChildren;

    Pixels GetSize() const override;
    void SetPosition(const Pixels& position) override;
    void Move(const Pixels& delta) override;

private:
    boost::intrusive_ptr<ITitleBar> m_titleBar;
    boost::intrusive_ptr<ITextPanel> m_textPanel;
};

// "Debug" over six lines, 24 cells wide; the builders' configuration errors pass through.
boost::intrusive_ptr<IDebugPanel> MakeDebugPanel();
} // namespace Ui
