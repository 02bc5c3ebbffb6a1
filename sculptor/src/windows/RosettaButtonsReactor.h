#pragma once
// What a press of one of the pad's direction buttons does: it calls the editor's handler for the
// button's mode with the button's axis. Each button has a binding beside it that carries no key
// and no mouse button, so the button's press link is all that reaches the handler; the pad mutes
// the bindings of the sets it does not show. Main thread only.
#include "base/UniversalReactor.h"
#include "windows/RosettaButtons.h"

#include <toolbelt/Intrudable.h>
#include <trellis/Button.h>
#include <trellis/UiLink.h>

#include <boost/intrusive_ptr.hpp>

#include <array>
#include <functional>

namespace Editor
{
// Moves, rotates or scales the selection along the axis; true when it acted.
using RosettaHandler = std::function<bool(const Axis& axis)>;

class RosettaButtonsReactor : public Vyko::Intrudable
{
public:
    class UiAndInput
    {
    public:
        // Only the press link: a held push button also fires its hovered-pressed link again and
        // again, and one click must act once.
        void Construct(const RosettaHandler& action, const Axis& axis, Ui::IButton& button);

        UniversalReactor& Reactor() const { return *m_reactor; }

    private:
        boost::intrusive_ptr<UniversalReactor> m_reactor;
        boost::intrusive_ptr<Ui::IUiLink> m_pressLink;
    };

    // One entry per slot, made in slot order, each with its slot's axis.
    RosettaButtonsReactor(const RosettaButtons& buttons, const RosettaHandler& handler);

    // Every binding of the set.
    void SetMuted(bool muted);
    const std::array<UiAndInput, RosettaSlotCount>& Entries() const { return m_entries; }

private:
    std::array<UiAndInput, RosettaSlotCount> m_entries;
};
} // namespace Editor
