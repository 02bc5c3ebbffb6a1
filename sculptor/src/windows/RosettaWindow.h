#pragma once
// The pad: a small floating window that moves, rotates or scales the selected bricks a step along
// an axis. Six direction buttons lie around a switch that steps through the three modes; a press
// calls the editor's handler for the current mode with the button's axis, and the buttons whose
// step the selection cannot take are greyed out. The editor builds it once, registers it with
// the window manager (which holds it as the window's provider), refreshes its buttons
// periodically and hides it; its position is saved when it goes. Main thread only.
#include "highlights/EditLimits.h"
#include "highlights/Selection.h"
#include "windows/RosettaButtons.h"
#include "windows/RosettaButtonsReactor.h"

#include <trellis/Button.h>
#include <trellis/TitledWindow.h>
#include <trellis/UiLink.h>
#include <trellis/WindowManager.h>

#include <boost/intrusive_ptr.hpp>

#include <array>
#include <cstdint>

namespace Editor
{
class RosettaWindow : public Ui::IWidgetProvider
{
public:
    // By mode.
    using Handlers = std::array<RosettaHandler, RosettaModeCount>;
    using ButtonSets = std::array<boost::intrusive_ptr<RosettaButtons>, RosettaModeCount>;

    // Starts in the move mode with every button disabled until the first update, and takes over
    // the window's show.
    RosettaWindow(boost::intrusive_ptr<Ui::ITitledWindow> window, ButtonSets buttons, const Handlers& handlers,
                  Ui::IButton* modeSwitch);
    // Saves the window's position under "Editor/Position/Rosetta".
    ~RosettaWindow() override;

    const boost::intrusive_ptr<Ui::IWidget>& GetWidget() override { return m_widget; }

    // Greys out what the selection cannot do inside the limits' box: a move through a face of the
    // box, a scale past it or below one cell, a rotation of anything but one brick. Without a
    // selected brick, or without limits, the switch and every button are disabled.
    void UpdateButtonStates(Selection* selection, IEditLimits* limits);
    // The window's show: the switch, the current mode's title and buttons; the other sets hidden
    // and their bindings muted.
    void ShowMode();
    // Also mutes the bindings of the sets not shown.
    void Hide();

    std::int32_t GetMode() const { return m_mode; }
    RosettaButtons& Buttons(std::int32_t mode) const { return *m_sets.at(static_cast<std::size_t>(mode)).buttons; }
    RosettaButtonsReactor& Reactor(std::int32_t mode) const { return *m_sets.at(static_cast<std::size_t>(mode)).reactor; }
    Ui::IButton& Switch() const { return *m_switch; }

private:
    struct Set
    {
        boost::intrusive_ptr<RosettaButtons> buttons;
        boost::intrusive_ptr<RosettaButtonsReactor> reactor;
    };

    // Only the mode changes: the window manager shows the window again every frame, and its show
    // applies the new mode.
    void SwitchMode();
    void MuteHiddenSets();
    void SetAllStates(std::uint32_t state) const;

    boost::intrusive_ptr<Ui::IWidget> m_widget;
    boost::intrusive_ptr<Ui::ITitledWindow> m_window;
    // By mode.
    std::array<Set, RosettaModeCount> m_sets;
    Ui::IButton* m_switch;
    std::int32_t m_mode = RosettaMode::Move;
    boost::intrusive_ptr<Ui::IUiLink> m_switchLink;
};

// The window "Rosetta" with its three sets and the switch, at the position "Editor/Position/Rosetta".
// A cell size or position that does not parse throws "Failed to read configuration key: " + key +
// "." before anything is made.
boost::intrusive_ptr<RosettaWindow> MakeRosettaWindow(RosettaHandler move, RosettaHandler rotate, RosettaHandler scale);
} // namespace Editor
