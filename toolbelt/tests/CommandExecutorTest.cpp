/*
 * Tests CommandExecutor's undo and redo history with JournalCommand, which records each execute,
 * undo and destruction in a journal the fixture owns. The tests therefore see both the order of
 * calls and when each command is released. Took hands over and clears the journal between checks.
 * The cases cover stack order, dropping the redo history, filing without running, release order,
 * throwing commands, open steps and null commands.
 */
#include <toolbelt/CommandExecutor.h>

#include <common/ApplicationErrorException.h>
#include <testsupport/ExpectApplicationError.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/Registered.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using Journal = std::vector<std::string>;
using CommandPtr = boost::intrusive_ptr<Vyko::ICommand>;

// Writes "<name>+" when executed, "<name>-" when undone and "~<name>" when destroyed.
class JournalCommand final : public Vyko::StandardCommand
{
public:
    // Picks the single call that throws instead of journaling.
    enum class Fails
    {
        Never,
        InExecute,
        InUndo,
    };

    JournalCommand(Journal& journal, std::string name, Fails fails = Fails::Never)
        : m_journal(journal), m_name(std::move(name)), m_fails(fails)
    {
    }
    // Journaling destruction shows the order in which the executor releases the commands it held.
    ~JournalCommand() override { m_journal.push_back("~" + m_name); }

    void Execute() override
    {
        if (m_fails == Fails::InExecute)
        {
            throw std::runtime_error(m_name + " cannot execute");
        }
        m_journal.push_back(m_name + "+");
    }
    void Undo() override
    {
        if (m_fails == Fails::InUndo)
        {
            throw std::runtime_error(m_name + " cannot undo");
        }
        m_journal.push_back(m_name + "-");
    }

private:
    Journal& m_journal;
    std::string m_name;
    Fails m_fails;
};

class CommandExecutorJournal : public ::testing::Test
{
protected:
    CommandPtr Make(const std::string& name, JournalCommand::Fails fails = JournalCommand::Fails::Never)
    {
        return CommandPtr(new JournalCommand(m_journal, name, fails));
    }

    // Returns what happened since the last call.
    Journal Took()
    {
        Journal taken;
        // Swapping leaves m_journal empty, so the next call returns only later entries.
        taken.swap(m_journal);
        return taken;
    }

    // Declared before m_executor, so it is destroyed after it, and commands the executor still
    // holds journal their destruction into a live vector.
    Journal m_journal;
    Vyko::CommandExecutor m_executor;
};

using ::testing::ElementsAre;
using ::testing::IsEmpty;
} // namespace

TEST_F(CommandExecutorJournal, NewExecutorHasNothingToUndoOrRedo)
{
    EXPECT_FALSE(m_executor.CanUndo());
    EXPECT_FALSE(m_executor.CanRedo());
    m_executor.Undo();
    m_executor.Redo();
    EXPECT_FALSE(m_executor.CanUndo());
    EXPECT_FALSE(m_executor.CanRedo());
}

TEST_F(CommandExecutorJournal, UndoAndRedoWalkTheHistoryNewestFirst)
{
    auto a = Make("a");
    m_executor.Execute(std::move(a));
    m_executor.Execute(Make("b"));
    EXPECT_EQ(a, nullptr) << "the executor takes the caller's reference";
    EXPECT_THAT(Took(), ElementsAre("a+", "b+"));

    m_executor.Undo();
    m_executor.Undo();
    EXPECT_THAT(Took(), ElementsAre("b-", "a-"));
    EXPECT_FALSE(m_executor.CanUndo());
    EXPECT_TRUE(m_executor.CanRedo());

    m_executor.Redo();
    // One Redo brings back only a, the oldest undone command; b stays to redo, so both answers are
    // true.
    EXPECT_THAT(Took(), ElementsAre("a+"));
    EXPECT_TRUE(m_executor.CanUndo());
    EXPECT_TRUE(m_executor.CanRedo());
}

TEST_F(CommandExecutorJournal, ANewCommandDropsTheRedoHistory)
{
    // Both ways of filing b must drop a from the redo stack; Clear and Took reset the executor and
    // the journal between rounds.
    for (const bool commit : {false, true})
    {
        m_executor.Execute(Make("a"));
        m_executor.Undo();
        Took();

        if (commit)
        {
            m_executor.CommitForUndo(Make("b"));
            EXPECT_THAT(Took(), ElementsAre("~a")) << "committing runs nothing";
        }
        else
        {
            m_executor.Execute(Make("b"));
            EXPECT_THAT(Took(), ElementsAre("~a", "b+")) << "the redo stack goes before the command runs";
        }
        EXPECT_FALSE(m_executor.CanRedo());
        EXPECT_TRUE(m_executor.CanUndo());
        m_executor.Clear();
        Took();
    }
}

TEST_F(CommandExecutorJournal, CommittedParentIsUndoneLastToFirstAndRedoneFirstToLast)
{
    // CommitForUndo files the parent as already done, so nothing runs until Undo undoes its
    // children newest first.
    m_executor.CommitForUndo(CommandPtr(new Vyko::ParentCommand({Make("a"), Make("b"), Make("c")})));
    EXPECT_THAT(Took(), IsEmpty());

    m_executor.Undo();
    EXPECT_THAT(Took(), ElementsAre("c-", "b-", "a-"));
    m_executor.Redo();
    EXPECT_THAT(Took(), ElementsAre("a+", "b+", "c+"));
}

TEST_F(CommandExecutorJournal, ClearAndDestructionReleaseTheRedoStackFirstNewestFirst)
{
    for (const bool destroy : {false, true})
    {
        {
            Vyko::CommandExecutor executor;
            for (const char* name : {"a", "b", "c", "d"})
            {
                executor.Execute(Make(name));
            }
            executor.Undo();
            executor.Undo();
            Took();
            if (!destroy)
            {
                executor.Clear();
                EXPECT_FALSE(executor.CanUndo());
                EXPECT_FALSE(executor.CanRedo());
            }
        }
        // After undoing d and then c, c tops the redo stack. That stack goes first, newest first,
        // then the undo stack from b down to a.
        EXPECT_THAT(Took(), ElementsAre("~c", "~d", "~b", "~a")) << (destroy ? "destructor" : "Clear");
    }
}

TEST_F(CommandExecutorJournal, ACommandThatThrowsInExecuteIsNotFiledAndStaysWithTheCaller)
{
    m_executor.Execute(Make("a"));
    m_executor.Undo();
    auto failing = Make("f", JournalCommand::Fails::InExecute);

    // Execute has already dropped the redo stack when the command throws; the command is filed
    // nowhere, and the caller keeps its reference.
    EXPECT_THROW(m_executor.Execute(std::move(failing)), std::runtime_error);

    EXPECT_NE(failing, nullptr);
    EXPECT_FALSE(m_executor.CanUndo());
    EXPECT_FALSE(m_executor.CanRedo()) << "the redo stack was already dropped";
}

TEST_F(CommandExecutorJournal, ACommandThatThrowsInUndoOrRedoLeavesBothStacks)
{
    m_executor.Execute(Make("u", JournalCommand::Fails::InUndo));
    EXPECT_THROW(m_executor.Undo(), std::runtime_error);
    // A command that throws in Undo is released at once, and neither stack keeps it. Redo failing
    // in Execute does the same below, after r- was journaled.
    EXPECT_THAT(Took(), ElementsAre("u+", "~u"));
    EXPECT_FALSE(m_executor.CanUndo());
    EXPECT_FALSE(m_executor.CanRedo());

    m_executor.CommitForUndo(Make("r", JournalCommand::Fails::InExecute));
    m_executor.Undo();
    EXPECT_THROW(m_executor.Redo(), std::runtime_error);
    EXPECT_THAT(Took(), ElementsAre("r-", "~r"));
    EXPECT_FALSE(m_executor.CanUndo());
    EXPECT_FALSE(m_executor.CanRedo());
}

// A stroke files its commands as one step when it ends; whatever would change the history first
// has it end, so the step lands before that change and nothing runs underneath it.
TEST_F(CommandExecutorJournal, AnOpenStepIsFiledBeforeAnythingElseTouchesTheHistory)
{
    // Before each action the executor holds a to undo and nothing to redo. So redo shows only the
    // step's end, undo undoes the s just filed, and clear releases s before a.
    const struct
    {
        const char* action;
        std::function<void(Vyko::CommandExecutor&)> run;
        Journal expected;
    } cases[] = {
        {"execute", [this](Vyko::CommandExecutor& executor) { executor.Execute(Make("b")); }, {"end", "b+"}},
        {"undo", [](Vyko::CommandExecutor& executor) { executor.Undo(); }, {"end", "s-"}},
        {"redo", [](Vyko::CommandExecutor& executor) { executor.Redo(); }, {"end"}},
        {"clear", [](Vyko::CommandExecutor& executor) { executor.Clear(); }, {"end", "~s", "~a"}},
        {"end now", [](Vyko::CommandExecutor& executor) { executor.EndOpenStep(); }, {"end"}},
        {"another step",
         [](Vyko::CommandExecutor& executor) {
             // Beginning a new step ends the open one first; this one is closed by StepEnded
             // straight away, so only the old step's end shows.
             executor.BeginStep([] {});
             executor.StepEnded();
         },
         {"end"}},
    };
    for (const auto& c : cases)
    {
        Vyko::CommandExecutor executor;
        executor.Execute(Make("a"));
        executor.Undo();
        executor.Redo();
        // The end callback calls StepEnded before filing s, and s lands on top of a.
        executor.BeginStep([this, &executor] {
            m_journal.push_back("end");
            executor.StepEnded();
            executor.CommitForUndo(Make("s"));
        });
        EXPECT_TRUE(executor.HasOpenStep());
        Took();

        c.run(executor);
        EXPECT_EQ(Took(), c.expected) << c.action;
        EXPECT_FALSE(executor.HasOpenStep()) << c.action;
        executor.EndOpenStep();
        EXPECT_THAT(Took(), IsEmpty()) << c.action << ": a step ends once";
    }

    // Ended by its maker, it is not ended again; a destroyed executor ends the one still open.
    Took();
    {
        Vyko::CommandExecutor executor;
        executor.BeginStep([this] { m_journal.push_back("first"); });
        // StepEnded closes the step without running its callback, which is why first never
        // appears.
        executor.StepEnded();
        EXPECT_FALSE(executor.HasOpenStep());
        // With nothing to undo and no open step, this Undo journals nothing.
        executor.Undo();
        executor.BeginStep([this] { m_journal.push_back("second"); });
    }
    EXPECT_THAT(Took(), ElementsAre("second"));
}

// The error is logged once, by whoever catches it; toolbelt itself logs nothing.
TEST(CommandExecutor, NullCommandIsAnApplicationErrorThatToolbeltDoesNotLog)
{
    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> log;
    Vyko::CommandExecutor executor;

    ::Test::ExpectApplicationError([&] { executor.Execute(nullptr); }, "CommandExecutor: a null command cannot be executed");
    ::Test::ExpectApplicationError([&] { executor.CommitForUndo(nullptr); },
                                   "CommandExecutor: a null command cannot be committed for undo");

    EXPECT_TRUE(log->Errors().empty());
    // The rejected calls leave the history empty.
    EXPECT_FALSE(executor.CanUndo());
}

TEST(Commands, GiveTheSystemWideAnswersAndAnEmptyParentDoesNothing)
{
    // An empty ParentCommand has no children to run, so its Execute and Undo do nothing and throw
    // nothing.
    const CommandPtr commands[] = {CommandPtr(new Vyko::NullCommand()), CommandPtr(new Vyko::ParentCommand({}))};
    for (const auto& command : commands)
    {
        EXPECT_TRUE(command->IsExecutable());
        EXPECT_TRUE(command->IsUndoable());
        EXPECT_EQ(command->Name(), L"");
        EXPECT_EQ(command->Description(), L"");
        EXPECT_NO_THROW(command->Finalize());
        EXPECT_NO_THROW(command->Execute());
        EXPECT_NO_THROW(command->Undo());
    }
}
