#pragma once
// A panel with a frame of the same size one z level in front of it: the box most widgets are made
// of. Unlike other composites it is clickable: it has its own event source and actuation.
#include "Actuation.h"
#include "CompositeWidget.h"
#include "UiEventSource.h"

#include <common/Rgb.h>
#include <trellis/Frame.h>
#include <trellis/FramedPanel.h>
#include <trellis/Panel.h>

#include <cstdint>
#include <string>

namespace Ui
{
class FramedPanel final : public IFramedPanel, public CompositeWidget
{
public:
    FramedPanel(boost::intrusive_ptr<IFrame> frame, boost::intrusive_ptr<IPanel> panel, const Pixels& size,
                std::uint16_t z, std::string name);

    void Accept(ConstWidgetVisitor& visitor) const override;
    void Accept(WidgetVisitor& visitor) override;
    void Show() override;
    void Hide() override;
    bool IsShown() const override;
    std::uint8_t GetZDepth() const override;
    // The frame at z, the panel behind it at z + 1.
    void SetZ(std::uint16_t z) override;
    // The panel, then the frame.
    std::vector<IWidget*> GetChildren() override;
    using CompositeWidget::GetChildren;
    boost::intrusive_ptr<IUiLink> CreateLink() override;
    void Actuate(Pixels point) override;
    std::optional<SignedPixels> GetActuation(bool markRead) override;

    Pixels GetSize() const override;
    void SetPosition(const Pixels& position) override;

private:
    UiEventSource m_events;
    Actuation m_actuation;
    boost::intrusive_ptr<IFrame> m_frame;
    boost::intrusive_ptr<IPanel> m_panel;
    Pixels m_size;
};

struct FramedPanelDescription
{
    std::string m_name;
    Pixels m_size;
    Common::Rgb m_panelColor;
    Common::Rgb m_frameColor;
    std::uint16_t m_z = 0;
};

// The panel is named name + "/panel", the frame name + "/frame".
boost::intrusive_ptr<IFramedPanel> MakeFramedPanel(FramedPanelDescription description);

struct ContentBackgroundDescription
{
    std::string m_name;
    Pixels m_size;
    // Not 0: the base colour fills the panel and the background colour outlines it; 0: the other
    // way round.
    std::uint32_t m_baseInside = 0;
};

// A framed panel at z 0 in the configured base and background colours; an unreadable colour is
// fatal and builds nothing.
boost::intrusive_ptr<IFramedPanel> MakeContentBackground(const ContentBackgroundDescription& description);
} // namespace Ui
