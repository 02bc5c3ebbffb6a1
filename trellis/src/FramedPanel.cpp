/*
 * Builds the box that most widgets are made of: a frame and a panel of one size that move
 * together. Show, Hide, SetZ and SetPosition pass on to both, while actuation stays with the box.
 * MakeContentBackground takes its colours from the configuration and builds the box through
 * MakeFramedPanel.
 */
#include "FramedPanel.h"

#include "Frame.h"
#include "Panel.h"
#include "WidgetId.h"

#include <toolbelt/Singleton.h>
#include <trellis/UiKeys.h>
#include <trellis/WidgetVisitor.h>

#include <utility>

namespace Ui
{
FramedPanel::FramedPanel(boost::intrusive_ptr<IFrame> frame, boost::intrusive_ptr<IPanel> panel, const Pixels& size,
                         std::uint16_t z, std::string name)
    : CompositeWidget(NextWidgetId(), std::move(name), z),
      m_frame(std::move(frame)), m_panel(std::move(panel)), m_size(size)
{
}

void FramedPanel::Accept(ConstWidgetVisitor& visitor) const
{
    visitor.Visit(static_cast<const IFramedPanel&>(*this));
}

void FramedPanel::Accept(WidgetVisitor& visitor)
{
    visitor.Visit(static_cast<IFramedPanel&>(*this));
}

// A closed box shows nothing, while Hide below works at any time.
void FramedPanel::Show()
{
    if (IsClosed())
    {
        return;
    }
    m_frame->Show();
    m_panel->Show();
}

void FramedPanel::Hide()
{
    m_frame->Hide();
    m_panel->Hide();
}

bool FramedPanel::IsShown() const
{
    // Only the panel's state counts, so a box whose frame alone was hidden still reports that it
    // is shown.
    return !IsClosed() && m_panel->IsShown();
}

std::uint8_t FramedPanel::GetZDepth() const
{
    return 2;
}

void FramedPanel::SetZ(std::uint16_t z)
{
    m_z = z;
    m_frame->SetZ(z);
    m_panel->SetZ(static_cast<std::uint16_t>(z + 1));
}

std::vector<IWidget*> FramedPanel::GetChildren()
{
    return {m_panel.get(), m_frame.get()};
}

boost::intrusive_ptr<IUiLink> FramedPanel::CreateLink()
{
    return m_events.CreateLink();
}

// The point is recorded before the event fires, so a handler can read it through GetActuation
// while the event runs.
void FramedPanel::Actuate(Pixels point)
{
    m_actuation.Record(point);
    m_events.Fire(GetId());
}

std::optional<SignedPixels> FramedPanel::GetActuation(bool markRead)
{
    return m_actuation.Read(markRead);
}

Pixels FramedPanel::GetSize() const
{
    return m_size;
}

// Both parts get the same corner because they are the same size, which keeps the outline on the
// panel's edge.
void FramedPanel::SetPosition(const Pixels& position)
{
    m_position = position;
    m_frame->SetPosition(position);
    m_panel->SetPosition(position);
}

boost::intrusive_ptr<IFramedPanel> MakeFramedPanel(FramedPanelDescription description)
{
    // The panel sits at z + 1 and the frame at the description's z, the same layout that SetZ
    // keeps later on.
    auto panel = MakePanel({description.m_name + "/panel", description.m_size, Color::Uniform(description.m_panelColor),
                            static_cast<std::uint16_t>(description.m_z + 1)});
    auto frame = MakeFrame({description.m_name + "/frame", description.m_size, Color::Uniform(description.m_frameColor),
                            description.m_z});
    return new FramedPanel(std::move(frame), std::move(panel), description.m_size, description.m_z,
                           std::move(description.m_name));
}

boost::intrusive_ptr<IFramedPanel> MakeContentBackground(const ContentBackgroundDescription& description)
{
    auto& config = *Vyko::Singleton<Common::Config::SConfigFile>::Instance();
    const auto base = ReadColorKey(config, Keys::BaseColor);
    const auto background = ReadColorKey(config, Keys::BackgroundColor);
    // Any value other than 0 counts: with 1 the panel takes the base colour and the frame the
    // background, and with 0 the two colours swap.
    const bool baseInside = description.m_baseInside != 0;
    return MakeFramedPanel(
        {description.m_name, description.m_size, baseInside ? base : background, baseInside ? background : base, 0});
}
} // namespace Ui
