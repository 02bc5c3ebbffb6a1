/*
 * Assembles a window from a title bar, a content background and a map of content widgets keyed by
 * id, and keeps their z order and visibility together. Contents sit at the window's z, and the bar
 * and background sit behind the deepest content, so AddContent, RemoveContent and SetZ all work
 * through m_contentDepth. Removed contents are closed at once but held in m_removed until the next
 * non-const GetChildren, so the walk that asks for children still finds them alive. Show hands the
 * contents to a replaceable callback, which by default shows every content.
 */
#include "TitledWindow.h"

#include "CellSize.h"
#include "FramedPanel.h"
#include "HeldWidgets.h"
#include "TitleBar.h"
#include "WidgetId.h"

#include <toolbelt/Singleton.h>
#include <trellis/UiKeys.h>
#include <trellis/WidgetVisitor.h>

#include <algorithm>
#include <utility>

namespace Ui
{
TitledWindow::TitledWindow(boost::intrusive_ptr<ITitleBar> titleBar, boost::intrusive_ptr<IFramedPanel> background,
                           std::string name, std::uint32_t closeMode, std::uint16_t z)
    : CompositeWidget(NextWidgetId(), std::move(name), z), m_titleBar(std::move(titleBar)),
      m_background(std::move(background)), m_closeMode(closeMode)
{
    // Setting the default here means m_customShow is never empty when Show calls it.
    ResetCustomShow();
}

boost::intrusive_ptr<ITitleBar> TitledWindow::GetTitleBar() const
{
    return m_titleBar;
}

boost::intrusive_ptr<IWidget> TitledWindow::FindContent(std::uint64_t id) const
{
    const auto found = m_contents.find(id);
    return found == m_contents.end() ? nullptr : found->second;
}

void TitledWindow::AddContent(boost::intrusive_ptr<IWidget> content)
{
    const std::uint64_t id = content->GetId();
    // A second add with the same id is ignored and leaves depth and z unchanged.
    if (m_contents.count(id) != 0)
    {
        return;
    }
    // The depth only grows, so removing the deepest content does not lower it. The bar and
    // background move behind a new depth only at the next SetZ.
    m_contentDepth = std::max(m_contentDepth, content->GetZDepth());
    content->SetZ(m_z);
    m_contents.emplace(id, std::move(content));
}

void TitledWindow::RemoveContent(std::uint64_t id)
{
    const auto found = m_contents.find(id);
    if (found == m_contents.end())
    {
        return;
    }
    // The local pointer keeps the content alive through Close, even if callbacks drop it from the
    // map.
    const boost::intrusive_ptr<IWidget> content = found->second;
    content->Close();
    m_removed.push_back(content);
    // Looked up again: closing may have run callbacks that changed the contents.
    m_contents.erase(id);
}

void TitledWindow::SetTitle(const std::wstring& title)
{
    m_titleBar->SetCaption(title);
}

void TitledWindow::SetCustomShow(std::function<void()> show)
{
    m_customShow = std::move(show);
}

void TitledWindow::ResetCustomShow()
{
    m_customShow = [this] { ShowContents(); };
}

void TitledWindow::ShowContents()
{
    for (const auto& [id, content] : m_contents)
    {
        content->Show();
    }
}

void TitledWindow::Accept(ConstWidgetVisitor& visitor) const
{
    visitor.Visit(static_cast<const ITitledWindow&>(*this));
}

void TitledWindow::Accept(WidgetVisitor& visitor)
{
    visitor.Visit(static_cast<ITitledWindow&>(*this));
}

void TitledWindow::Show()
{
    if (IsClosed())
    {
        return;
    }
    m_titleBar->Show();
    m_background->Show();
    m_customShow();
}

void TitledWindow::Hide()
{
    for (IWidget* part : Parts())
    {
        part->Hide();
    }
}

void TitledWindow::Close()
{
    // With CloseOnlyHides the window stays open and can be shown again.
    if (m_closeMode == CloseOnlyHides)
    {
        Hide();
        return;
    }
    CompositeWidget::Close();
}

bool TitledWindow::IsShown() const
{
    return !IsClosed() && m_titleBar->IsShown();
}

std::uint8_t TitledWindow::GetZDepth() const
{
    // A content depth of 2, a bar of depth 1 and a background of depth 0 give 3; the sum is cut to
    // 8 bits.
    return static_cast<std::uint8_t>(m_contentDepth + std::max(m_titleBar->GetZDepth(), m_background->GetZDepth()));
}

void TitledWindow::SetZ(std::uint16_t z)
{
    m_z = z;
    for (const auto& [id, content] : m_contents)
    {
        content->SetZ(z);
    }
    // With z 10 and a content depth of 2, the bar and background go to 12, and the bar then puts
    // its button and strip at 13.
    const auto behind = static_cast<std::uint16_t>(z + m_contentDepth);
    m_titleBar->SetZ(behind);
    m_background->SetZ(behind);
}

std::vector<IWidget*> TitledWindow::GetChildren()
{
    m_removed.clear();
    return Parts();
}

std::vector<IWidget*> TitledWindow::GetChildren() const
{
    return Parts();
}

std::vector<IWidget*> TitledWindow::Parts() const
{
    std::vector<IWidget*> parts{m_titleBar.get(), m_background.get()};
    for (const auto& [id, content] : m_contents)
    {
        parts.push_back(content.get());
    }
    return parts;
}

std::uint32_t TitledWindow::GetState() const
{
    return m_state;
}

void TitledWindow::SetState(std::uint32_t state)
{
    m_state = state;
    // Held: disabling a pressed button releases it, and its listeners may remove contents.
    for (const auto& part : Held(Parts()))
    {
        part->SetState(state);
    }
}

Pixels TitledWindow::GetSize() const
{
    const Pixels background = m_background->GetSize();
    // Width is the background's alone; the bar's width is not compared.
    return {background.m_x, static_cast<unsigned short>(m_titleBar->GetSize().m_y + background.m_y)};
}

boost::intrusive_ptr<ITitledWindow> MakeTitledWindow(const TitledWindowDescription& description)
{
    // The bar spans the window's width in cells, so its strip fills whatever width the close
    // button leaves.
    auto titleBar = MakeTitleBar({description.m_name + "/TitleBar", description.m_closeButtonCells,
                                  description.m_cells.m_x, Tools::IconId::CloseButtonDown,
                                  Tools::IconId::CloseButtonUp, description.m_title, 0});
    auto& config = *Vyko::Singleton<Common::Config::SConfigFile>::Instance();
    auto background =
        MakeContentBackground({description.m_name + "/ContentBackground", CellsToPixels(config, description.m_cells), 0});
    // The background sits one bar height down; nothing else is positioned here.
    background->SetPosition({0, titleBar->GetSize().m_y});
    // The parts were made at z 0 and the window's z only reaches the base class here, so the parts
    // move only when SetZ is called.
    return new TitledWindow(std::move(titleBar), std::move(background), description.m_name, description.m_closeMode,
                            description.m_z);
}
} // namespace Ui
