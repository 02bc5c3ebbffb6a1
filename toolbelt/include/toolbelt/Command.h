#pragma once
// An undoable change, handed to a CommandExecutor that runs it and keeps it for undo and redo.
// Commands are reference counted (created with a count of one in an intrusive pointer; the last
// release destroys them) and live on the main thread only.
#include <common/Export.h>
#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Vyko
{
class VYKO_API ICommand : public virtual Intrudable
{
public:
    virtual bool IsExecutable() = 0;
    virtual bool IsUndoable() = 0;
    virtual void Execute() = 0;
    virtual void Undo() = 0;
    virtual std::wstring Name() = 0;
    virtual std::wstring Description() = 0;
    virtual void Finalize() = 0;
};

// The answers every command of the system gives besides Execute and Undo; concrete commands
// derive from this and implement only those two.
class VYKO_API StandardCommand : public ICommand
{
public:
    bool IsExecutable() override { return true; }
    bool IsUndoable() override { return true; }
    std::wstring Name() override { return {}; }
    std::wstring Description() override { return {}; }
    void Finalize() override {}
};

// What a command factory returns when there is nothing to do, so callers can always hand on the result.
class VYKO_API NullCommand : public StandardCommand
{
public:
    void Execute() override {}
    void Undo() override {}
};

// Several commands as one undo step: executed first to last, undone last to first. The list is
// fixed at construction; an empty list is valid.
class VYKO_API ParentCommand : public StandardCommand
{
public:
    explicit ParentCommand(std::vector<boost::intrusive_ptr<ICommand>>&& children) : m_children(std::move(children)) {}

    void Execute() override
    {
        for (std::size_t i = 0; i < m_children.size(); ++i)
        {
            m_children[i]->Execute();
        }
    }

    void Undo() override
    {
        for (std::size_t i = m_children.size(); i > 0; --i)
        {
            m_children[i - 1]->Undo();
        }
    }

private:
    std::vector<boost::intrusive_ptr<ICommand>> m_children;
};
} // namespace Vyko
