#pragma once
// The base of the commands whose exact effect depends on the model as it is when they first run.
// The first Execute looks at the model and builds inner commands; every redo reuses them as they
// are, so it replays exactly what the undo took back, and later commands in the history, which
// refer to the very bricks and models the first run made, stay valid. Undo never prepares. Main
// thread only.
#include <toolbelt/Command.h>

#include <boost/intrusive_ptr.hpp>

#include <cstddef>
#include <vector>

namespace Editor
{
class PreparingCommand : public Vyko::StandardCommand
{
public:
    // Prepares on the first call only, then performs.
    void Execute() final;

    // Null commands until the first Execute, the prepared ones after it.
    std::vector<const Vyko::ICommand*> InnerCommands() const;

protected:
    // Every inner command starts as a null command, so a command that finds nothing to prepare
    // still executes and undoes safely.
    explicit PreparingCommand(std::size_t innerCount = 0);

    // Looks at the model and replaces inner commands; runs once, inside the first Execute.
    virtual void Prepare() = 0;
    // What every Execute does once the command is prepared.
    virtual void Perform() = 0;

    boost::intrusive_ptr<Vyko::ICommand>& Inner(std::size_t index) { return m_inner[index]; }

private:
    bool m_prepared = false;
    std::vector<boost::intrusive_ptr<Vyko::ICommand>> m_inner;
};
} // namespace Editor
