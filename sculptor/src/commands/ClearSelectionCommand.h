#pragma once
// Empties the selection, as an undo step of its own. Main thread only.
#include <toolbelt/Command.h>

#include <boost/intrusive_ptr.hpp>

namespace Editor
{
class Selection;

class ClearSelectionCommand final : public Vyko::StandardCommand
{
public:
    // The selection outlives the command.
    explicit ClearSelectionCommand(Selection& selection);

    void Execute() override;
    // Empties the selection too: the earlier selection is not brought back.
    void Undo() override;

private:
    Selection& m_selection;
};

// A null command when nothing is selected.
boost::intrusive_ptr<Vyko::ICommand> MakeClearSelectionCommand(Selection& selection);
} // namespace Editor
