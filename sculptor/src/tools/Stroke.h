#pragma once
// The edits a tool makes while its button is held, each run at once and undone together as one
// step. The stroke is the executor's open step while it runs: whatever else would change the
// history first ends it, and a stroke still open when its tool goes is filed as it stands, so
// what it did always reaches the history as one step. While a stroke runs the tool's hover update
// is off, so its highlight follows the brick being changed rather than the cursor. Held by value
// by the erase, paint and shade tools. Main thread only.
#include <bedrock/FrameUtility.h>
#include <toolbelt/Command.h>

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace Vyko
{
class CommandExecutor;
}

namespace Editor
{
class Stroke
{
public:
    // The reactor is the tool's own refresh reactor and outlives the stroke; the hover update is
    // given back to it at the end of every stroke.
    Stroke(Common::IFrameReactor& refreshReactor, Common::FrameCallback hoverUpdate);
    // Files a stroke still open.
    ~Stroke();
    Stroke(const Stroke&) = delete;
    Stroke& operator=(const Stroke&) = delete;

    bool IsActive() const { return m_active; }
    // Forgets the last stroke's commands, stops the hover update and opens the stroke as the
    // executor's step. The executor is the one the stroke is filed in; it ends the stroke before
    // it goes.
    void Begin(Vyko::CommandExecutor& executor);
    // Keeps the command for the stroke's undo step and runs it.
    void Run(boost::intrusive_ptr<Vyko::ICommand> command);
    // Files what the stroke did as one undo step, already done, when it did anything, and starts
    // the hover update again. Nothing without an active stroke.
    void End();

private:
    void File();

    bool m_active = false;
    std::vector<boost::intrusive_ptr<Vyko::ICommand>> m_commands;
    Common::IFrameReactor& m_refreshReactor;
    Common::FrameCallback m_hoverUpdate;
    Vyko::CommandExecutor* m_executor = nullptr;
};
} // namespace Editor
