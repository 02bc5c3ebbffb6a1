/*
 * The debug panel composite: a title bar and a text panel kept stacked, with show, hide, z and
 * position forwarded to both parts. Placement is recomputed from the title bar's height each time,
 * and closing only hides.
 */
#include "DebugPanel.h"

#include "PixelOffset.h"
#include "TextPanel.h"
#include "TitleBar.h"
#include "WidgetId.h"

#include <bedrock/MessageLog.h>
#include <toolbelt/Singleton.h>
#include <trellis/WidgetVisitor.h>

#include <algorithm>
#include <utility>

namespace Ui
{
namespace
{
constexpr std::uint16_t DebugPanelZ = 4;
constexpr Pixels DebugPanelPosition{16, 16};
constexpr std::uint16_t DebugLineCount = 6;
constexpr std::uint16_t DebugWidthInCells = 24;
} // namespace

DebugPanel::DebugPanel(boost::intrusive_ptr<ITitleBar> titleBar, boost::intrusive_ptr<ITextPanel> textPanel)
    : CompositeWidget(NextWidgetId(), "DebugPanel", DebugPanelZ), m_titleBar(std::move(titleBar)),
      m_textPanel(std::move(textPanel))
{
    // The parts are already set here, so this call stacks them; being final, the class runs its
    // own SetPosition.
    SetPosition(DebugPanelPosition);
}

void DebugPanel::SetMessage(const std::wstring& text, std::uint16_t line)
{
    // The text panel decides which lines are valid; a refused line is logged and otherwise
    // ignored.
    if (!m_textPanel->SetLine(text, line))
    {
        Vyko::Singleton<Common::Log::SMessageLog>::Instance()->Warning("Failed to set message in debug panel.");
    }
}

void DebugPanel::Accept(ConstWidgetVisitor& visitor) const
{
    visitor.Visit(static_cast<const IDebugPanel&>(*this));
}

void DebugPanel::Accept(WidgetVisitor& visitor)
{
    visitor.Visit(static_cast<IDebugPanel&>(*this));
}

void DebugPanel::Show()
{
    m_titleBar->Show();
    m_textPanel->Show();
}

void DebugPanel::Hide()
{
    m_titleBar->Hide();
    m_textPanel->Hide();
}

void DebugPanel::Close()
{
    Hide();
}

bool DebugPanel::IsShown() const
{
    // Both parts are shown and hidden together, so the title bar alone answers.
    return m_titleBar->IsShown();
}

std::uint8_t DebugPanel::GetZDepth() const
{
    return std::max(m_titleBar->GetZDepth(), m_textPanel->GetZDepth());
}

void DebugPanel::SetZ(std::uint16_t z)
{
    // m_z is updated besides the parts, so CompositeWidget::GetZ matches.
    m_z = z;
    m_titleBar->SetZ(z);
    m_textPanel->SetZ(z);
}

std::vector<IWidget*> DebugPanel::GetChildren()
{
    return {m_titleBar.get(), m_textPanel.get()};
}

Pixels DebugPanel::GetSize() const
{
    const Pixels bar = m_titleBar->GetSize();
    // The title bar's width over both heights. A 192x24 bar with a 96-high panel gives 192x120.
    return {bar.m_x, static_cast<unsigned short>(bar.m_y + m_textPanel->GetSize().m_y)};
}

void DebugPanel::SetPosition(const Pixels& position)
{
    m_position = position;
    m_titleBar->SetPosition(position);
    // The text panel starts just below the title bar, at its height under the panel's top.
    m_textPanel->SetPosition(Offset(position, 0, m_titleBar->GetSize().m_y));
}

void DebugPanel::Move(const Pixels& delta)
{
    // Goes through SetPosition rather than CompositeWidget::Move, so the stacking is redone from
    // the new corner.
    SetPosition(Offset(m_position, delta));
}

boost::intrusive_ptr<IDebugPanel> MakeDebugPanel()
{
    auto titleBar = MakeTitleBar({"DebugPanel/Title", {2, 2}, DebugWidthInCells, Tools::IconId::CloseButtonDown,
                                  Tools::IconId::CloseButtonUp, L"Debug", 0});
    auto textPanel = MakeTextPanel({"DebugPanel/Panel", DebugLineCount, DebugWidthInCells, 0});
    return new DebugPanel(std::move(titleBar), std::move(textPanel));
}
} // namespace Ui
