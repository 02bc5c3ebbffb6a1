#pragma once
// What the editor binds to each tool button: the action that makes the button's tool current. A
// click presses the button, and its press link runs the action; the binding beside it carries no
// key and no mouse button, so nothing but the button reaches the action. Main thread only.
#include "base/UniversalReactor.h"
#include "windows/ToolsMutatorButtons.h"

#include <toolbelt/Intrudable.h>
#include <trellis/UiLink.h>

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace Editor
{
class ToolsMutatorButtonsReactor : public Vyko::Intrudable
{
public:
    class UiAndInput
    {
    public:
        explicit UiAndInput(boost::intrusive_ptr<Ui::IUiLink> pressLink);

        // The button's press runs the action and ignores its answer; the binding answers with it.
        void Link(UniversalReactor::Action action);

    private:
        boost::intrusive_ptr<UniversalReactor> m_reactor;
        boost::intrusive_ptr<Ui::IUiLink> m_pressLink;
    };

    explicit ToolsMutatorButtonsReactor(const ToolsMutatorButtons& buttons);

    UiAndInput& Entry(ToolButton tool) { return m_entries[static_cast<std::size_t>(tool)]; }

private:
    // Indexed by ToolButton.
    std::vector<UiAndInput> m_entries;
};
} // namespace Editor
