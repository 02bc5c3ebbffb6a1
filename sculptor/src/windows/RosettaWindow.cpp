/*
 * Runs the pad window: three button sets on the same cells plus a mode switch, with one set shown
 * and live at a time. m_mode is the shared state. SwitchMode steps it through Move, Rotate and
 * Scale and back round. ShowMode runs on each show of the window: it retitles the window, shows
 * the current mode's set, hides the others and mutes their reactors. UpdateButtonStates enables or
 * disables buttons from the selection and the edit limits. The position is read from the
 * configuration when the window is made and written back when it is destroyed, if the
 * configuration still exists.
 */
#include "windows/RosettaWindow.h"

#include "base/EditorSettings.h"
#include "windows/CellGrid.h"
#include "windows/WindowPosition.h"

#include <bedrock/ConfigFile.h>
#include <portal/Key.h>
#include <toolbelt/Singleton.h>
#include <trellis/ButtonKind.h>
#include <trellis/Strings.h>
#include <trellis/TitleBar.h>
#include <trellis/UiFactory.h>

#include <string>
#include <utility>

namespace Editor
{
namespace
{
// The states as SetState takes them.
constexpr std::uint32_t Normal = 1;
constexpr std::uint32_t Disabled = 2;

Ui::SUiFactory& Factory()
{
    return *Vyko::Singleton<Ui::SUiFactory>::Instance();
}

// Disables the slot's button when the condition holds.
void DisableWhen(const RosettaButtons& buttons, RosettaSlot slot, bool condition)
{
    if (condition)
    {
        buttons.Button(slot).SetState(Disabled);
    }
}
} // namespace

RosettaWindow::RosettaWindow(boost::intrusive_ptr<Ui::ITitledWindow> window, ButtonSets buttons, const Handlers& handlers,
                             Ui::IButton* modeSwitch)
    : m_widget(window), m_window(std::move(window)), m_switch(modeSwitch)
{
    for (std::size_t mode = 0; mode < RosettaModeCount; ++mode)
    {
        m_sets[mode].buttons = std::move(buttons[mode]);
    }
    m_switchLink = m_switch->OnPressed();
    m_switchLink->SetCallback([this](std::uint64_t) { SwitchMode(); });
    // Everything starts disabled, before any selection is known.
    SetAllStates(Disabled);
    m_window->SetCustomShow([this] { ShowMode(); });
    for (std::size_t mode = 0; mode < RosettaModeCount; ++mode)
    {
        // The reactors are made last, once every set is in place; handler i serves set i, in the
        // order Move, Rotate, Scale.
        m_sets[mode].reactor = new RosettaButtonsReactor(*m_sets[mode].buttons, handlers[mode]);
    }
}

RosettaWindow::~RosettaWindow()
{
    // Once the configuration is gone there is nowhere to keep the position.
    if (Vyko::Singleton<Common::Config::SConfigFile>::HasInstance())
    {
        SaveWindowPosition(Settings::PositionRosetta, *m_window);
    }
}

void RosettaWindow::UpdateButtonStates(Selection* selection, IEditLimits* limits)
{
    // A null selection, a selection with no box, or null limits all leave the switch and every
    // button disabled.
    const auto selected = selection ? selection->GetBox() : std::nullopt;
    if (!selected || !limits)
    {
        m_switch->SetState(Disabled);
        SetAllStates(Disabled);
        return;
    }
    m_switch->SetState(Normal);
    const auto& low = selected->m_min;
    const auto& high = selected->m_max;
    const auto box = limits->GetBox();
    // Only the shown set's buttons are disabled one by one below; SetAllStates touches all three
    // sets.
    const RosettaButtons& buttons = Buttons(m_mode);
    if (m_mode == RosettaMode::Move)
    {
        SetAllStates(Normal);
        // A selection whose low x has reached the box's low x cannot move toward minus, and one
        // whose high x has reached the box's high x cannot move toward plus.
        DisableWhen(buttons, RosettaSlot::XMinus, low.m_x <= box.m_min.m_x);
        DisableWhen(buttons, RosettaSlot::XPlus, high.m_x >= box.m_max.m_x);
        DisableWhen(buttons, RosettaSlot::YMinus, low.m_y <= box.m_min.m_y);
        DisableWhen(buttons, RosettaSlot::YPlus, high.m_y >= box.m_max.m_y);
        DisableWhen(buttons, RosettaSlot::ZMinus, low.m_z <= box.m_min.m_z);
        DisableWhen(buttons, RosettaSlot::ZPlus, high.m_z >= box.m_max.m_z);
    }
    else if (m_mode == RosettaMode::Scale)
    {
        // At the lower face a selection more than one cell thick can still shrink.
        SetAllStates(Normal);
        // With low 0 and high 0 at a box minimum of 0, x− is disabled; with high 3 it stays
        // enabled, since 3 − 0 is not below 1.
        DisableWhen(buttons, RosettaSlot::XMinus, low.m_x <= box.m_min.m_x && high.m_x - low.m_x < 1);
        DisableWhen(buttons, RosettaSlot::XPlus, high.m_x >= box.m_max.m_x);
        DisableWhen(buttons, RosettaSlot::YMinus, low.m_y <= box.m_min.m_y && high.m_y - low.m_y < 1);
        DisableWhen(buttons, RosettaSlot::YPlus, high.m_y >= box.m_max.m_y);
        DisableWhen(buttons, RosettaSlot::ZMinus, low.m_z <= box.m_min.m_z && high.m_z - low.m_z < 1);
        DisableWhen(buttons, RosettaSlot::ZPlus, high.m_z >= box.m_max.m_z);
    }
    else
    {
        // Here the selection is known to be non-null, because the early return caught a null one;
        // rotation is enabled only for a count of exactly one.
        SetAllStates(selection->Count() == 1 ? Normal : Disabled);
    }
}

void RosettaWindow::ShowMode()
{
    m_switch->Show();
    const Ui::IStrings& strings = *Factory().GetStrings();
    const std::wstring title = m_mode == RosettaMode::Move     ? strings.Move()
                               : m_mode == RosettaMode::Rotate ? strings.Rotate()
                                                               : strings.Size();
    const auto bar = m_window->GetTitleBar();
    // Only on a change, so showing the window again in the same mode does not reshow the bar.
    if (bar->GetCaption() != title)
    {
        m_window->SetTitle(title);
        // The window showed its bar before this show ran; shown again, the bar draws the new
        // title in this frame rather than the next.
        bar->Show();
    }
    for (std::size_t mode = 0; mode < RosettaModeCount; ++mode)
    {
        if (static_cast<std::int32_t>(mode) == m_mode)
        {
            m_sets[mode].buttons->Show();
        }
        else
        {
            m_sets[mode].buttons->Hide();
        }
    }
    // Muting follows every show, so the reactors of the hidden sets cannot act.
    MuteHiddenSets();
}

void RosettaWindow::Hide()
{
    // Afterwards the current mode's reactors stay unmuted; only the other two sets are muted.
    m_widget->Hide();
    MuteHiddenSets();
}

void RosettaWindow::SwitchMode()
{
    // Only m_mode changes here; the shown set, the title and the mutes follow when ShowMode next
    // runs.
    m_mode = m_mode == RosettaMode::Move ? RosettaMode::Rotate : m_mode == RosettaMode::Rotate ? RosettaMode::Scale : RosettaMode::Move;
}

void RosettaWindow::MuteHiddenSets()
{
    for (std::size_t mode = 0; mode < RosettaModeCount; ++mode)
    {
        m_sets[mode].reactor->SetMuted(static_cast<std::int32_t>(mode) != m_mode);
    }
}

void RosettaWindow::SetAllStates(std::uint32_t state) const
{
    // The order is Scale, Rotate, Move, and each set in turn gets the same state.
    for (const std::int32_t mode : {RosettaMode::Scale, RosettaMode::Rotate, RosettaMode::Move})
    {
        Buttons(mode).SetButtonsState(state);
    }
}

boost::intrusive_ptr<RosettaWindow> MakeRosettaWindow(RosettaHandler move, RosettaHandler rotate, RosettaHandler scale)
{
    const CellGrid grid;
    // Read first, and applied only after all the content has been added.
    const Ui::Pixels position = ReadWindowPosition(Settings::PositionRosetta);
    // The title follows the mode whenever the window is shown.
    auto window = Factory().CreateTitledWindow({"Rosetta", {8, 8}, {2, 2}, L"XXX", Ui::CloseOnlyHides, 0});
    RosettaWindow::ButtonSets sets;
    for (std::size_t mode = 0; mode < RosettaModeCount; ++mode)
    {
        // All three sets are made on the same window and the same cells.
        sets[mode] = MakeRosettaButtons(RosettaIconSets[mode], *window, grid);
    }
    auto modeSwitch = Factory().CreateButton({"RosettaSwitch", {2, 2}, Tools::IconId::SwitchRosettaDown,
                                              Tools::IconId::SwitchRosettaUp, Ui::ButtonKind::Push, 0, Window::Key::Other, {}},
                                             {});
    // The switch sits at cell (3,5), between y+ at (3,3) and y− at (3,7).
    modeSwitch->SetPosition(grid.Pixels(3, 5));
    window->AddContent(modeSwitch);
    window->SetPosition(position);
    // modeSwitch.get() is a raw pointer; the window holds the button since AddContent.
    return new RosettaWindow(std::move(window), std::move(sets), {std::move(move), std::move(rotate), std::move(scale)},
                             modeSwitch.get());
}
} // namespace Editor
