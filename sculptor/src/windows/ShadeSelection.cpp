/*
 * Builds the shade row and keeps its three widgets in step. MakeShadeSelection creates the two
 * step buttons and a colour panel between them through the shared UI factory, lays them out left
 * to right from the origin, and hands them to ShadeSelection. The row is then moved and added to a
 * window as one unit. ShowColor swaps in a freshly made panel, reusing the panel size in cells
 * that was kept at construction.
 */
#include "windows/ShadeSelection.h"

#include "windows/CellGrid.h"

#include <toolbelt/Singleton.h>
#include <trellis/UiFactory.h>

#include <string>
#include <utility>

namespace Editor
{
namespace
{
// Shared by both step buttons and the panel, so the whole row draws at one depth.
constexpr std::uint16_t Depth = 4;
// Width in cells of each step button; the panel gets the row's width less one button on each side.
constexpr unsigned short ButtonColumns = 2;

Ui::SUiFactory& Factory()
{
    return *Vyko::Singleton<Ui::SUiFactory>::Instance();
}

boost::intrusive_ptr<Ui::IButton> MakeStepButton(const std::string& name, unsigned short height, Tools::IconId pressed,
                                                 Tools::IconId released, Window::Key key)
{
    return Factory().CreateButton({name, {ButtonColumns, height}, pressed, released, Ui::ButtonKind::Push, Depth, key, {}}, {});
}
} // namespace

ShadeSelection::ShadeSelection(boost::intrusive_ptr<Ui::IButton> darker, boost::intrusive_ptr<Ui::IPanel> colorPanel,
                               boost::intrusive_ptr<Ui::IButton> lighter, Ui::Cells panelCells)
    : m_darker(std::move(darker)), m_colorPanel(std::move(colorPanel)), m_lighter(std::move(lighter)), m_panelCells(panelCells)
{
}

void ShadeSelection::ShowColor(const Common::Rgb& color, Ui::ITitledWindow* window)
{
    if (window)
    {
        // Removed by id while m_colorPanel still points at the old panel; after the assignment
        // below that id is no longer reachable.
        window->RemoveContent(m_colorPanel->GetId());
    }
    auto panel = MakeColorPanel(m_panelCells, color);
    // The new panel takes the old one's pixel position and depth before replacing it, so the row
    // keeps its layout after any Move.
    panel->SetPosition(m_colorPanel->GetPosition());
    panel->SetZ(m_colorPanel->GetZ());
    m_colorPanel = std::move(panel);
    if (window)
    {
        window->AddContent(m_colorPanel);
    }
}

void ShadeSelection::Move(const Ui::Pixels& delta) const
{
    m_darker->Move(delta);
    m_colorPanel->Move(delta);
    m_lighter->Move(delta);
}

void ShadeSelection::AddTo(Ui::ITitledWindow& window) const
{
    window.AddContent(m_darker);
    window.AddContent(m_colorPanel);
    window.AddContent(m_lighter);
}

boost::intrusive_ptr<ShadeSelection> MakeShadeSelection(const Ui::Cells& size)
{
    auto darker = MakeStepButton("Darker", size.m_y, Tools::IconId::ArrowLeftDown, Tools::IconId::ArrowLeftUp, Window::Key::Q);
    // For the {6, 2} row of the tools window the panel is 6 - 4 = 2 cells wide and 2 high; the
    // width needs at least four cells.
    const Ui::Cells panelCells{static_cast<unsigned short>(size.m_x - 2 * ButtonColumns), size.m_y};
    auto panel = MakeColorPanel(panelCells, {0, 0, 0});
    auto lighter =
        MakeStepButton("Lighter", size.m_y, Tools::IconId::ArrowRightDown, Tools::IconId::ArrowRightUp, Window::Key::A);
    darker->SetPosition({0, 0});
    // Positions follow pixel sizes, not cells: the panel starts where the darker button ends, and
    // the lighter one after both.
    panel->SetPosition({darker->GetSize().m_x, 0});
    lighter->SetPosition({static_cast<unsigned short>(darker->GetSize().m_x + panel->GetSize().m_x), 0});
    return new ShadeSelection(std::move(darker), std::move(panel), std::move(lighter), panelCells);
}

boost::intrusive_ptr<Ui::IPanel> MakeColorPanel(const Ui::Cells& size, const Common::Rgb& color)
{
    return Factory().CreatePanel({"Color", CellGrid().Pixels(size), Ui::Color::Uniform(color), Depth});
}
} // namespace Editor
