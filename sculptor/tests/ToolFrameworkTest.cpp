// What the editing tools share: the stroke that runs its edits at once and files them as one undo
// step, and the highlights they build from the settings and put on a brick.
#include "EditorServices.h"
#include "base/EditorSettings.h"
#include "highlights/BoxHighlight.h"
#include "tools/MutatorSupport.h"
#include "tools/Stroke.h"

#include <testsupport/ExpectApplicationError.h>
#include <toolbelt/CommandExecutor.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{
using ::testing::ElementsAre;
using BoxHighlightBox = Editor::BoxHighlight::Box;

// Keeps its callback for the test to look at; nothing calls it.
class HeldReactor final : public Common::IFrameReactor
{
public:
    void SetCallback(Common::FrameCallback callback) override { m_callback = std::move(callback); }
    void Clear() override { m_callback = nullptr; }

    Common::FrameCallback m_callback;
};

// Writes what it does into the journal the test reads.
class JournalCommand final : public Vyko::StandardCommand
{
public:
    JournalCommand(std::vector<std::string>& journal, std::string name) : m_journal(journal), m_name(std::move(name)) {}

    void Execute() override { m_journal.push_back("do " + m_name); }
    void Undo() override { m_journal.push_back("undo " + m_name); }

private:
    std::vector<std::string>& m_journal;
    std::string m_name;
};

class Strokes : public testing::Test
{
protected:
    Strokes()
    {
        m_reactor.SetCallback([this](std::uint64_t) { ++m_hoverUpdates; });
    }

    // A callback on the reactor, and the hover update at that.
    bool HoverUpdateIsOn()
    {
        if (!m_reactor.m_callback)
        {
            return false;
        }
        const int before = m_hoverUpdates;
        m_reactor.m_callback(0);
        return m_hoverUpdates == before + 1;
    }

    HeldReactor m_reactor;
    int m_hoverUpdates = 0;
    Vyko::CommandExecutor m_executor;
    std::vector<std::string> m_journal;
    std::optional<Editor::Stroke> m_stroke{std::in_place, m_reactor, [this](std::uint64_t) { ++m_hoverUpdates; }};
};

TEST_F(Strokes, EditsRunAtOnceAndAreUndoneAsOneStepWithoutRunningAgain)
{
    m_stroke->Begin(m_executor);
    EXPECT_TRUE(m_stroke->IsActive());
    EXPECT_FALSE(HoverUpdateIsOn());

    m_stroke->Run(new JournalCommand(m_journal, "first"));
    m_stroke->Run(new JournalCommand(m_journal, "second"));
    EXPECT_THAT(m_journal, ElementsAre("do first", "do second"));

    m_stroke->End();
    EXPECT_FALSE(m_stroke->IsActive());
    EXPECT_TRUE(HoverUpdateIsOn());
    EXPECT_THAT(m_journal, ElementsAre("do first", "do second"));

    ASSERT_TRUE(m_executor.CanUndo());
    m_executor.Undo();
    EXPECT_FALSE(m_executor.CanUndo());
    EXPECT_THAT(m_journal, ElementsAre("do first", "do second", "undo second", "undo first"));
}

TEST_F(Strokes, AStrokeThatDidNothingLeavesNoUndoStepAndTheNextStartsEmpty)
{
    m_stroke->Begin(m_executor);
    m_stroke->End();
    EXPECT_FALSE(m_executor.CanUndo());
    EXPECT_TRUE(HoverUpdateIsOn());

    m_stroke->Begin(m_executor);
    m_stroke->Run(new JournalCommand(m_journal, "only"));
    m_stroke->End();
    m_executor.Undo();
    EXPECT_THAT(m_journal, ElementsAre("do only", "undo only"));
    EXPECT_FALSE(m_executor.CanUndo());
}

// Whatever the executor is asked while a stroke is open (an undo with the button still held, a
// command of the menu), and the tool going with its stroke open (Escape, another tool), first
// file the stroke as it stands, as one step.
TEST_F(Strokes, AnOpenStrokeIsFiledBeforeTheHistoryChangesAndWhenItsToolGoes)
{
    const struct
    {
        const char* interruption;
        std::function<void()> interrupt;
        std::vector<std::string> expected;
        bool hoverUpdateOn;
    } cases[] = {
        {"undo", [this] { m_executor.Undo(); }, {"do first", "do second", "undo second", "undo first"}, true},
        {"another command",
         [this] { m_executor.Execute(new JournalCommand(m_journal, "next")); },
         {"do first", "do second", "do next"},
         true},
        {"tool gone", [this] { m_stroke.reset(); }, {"do first", "do second"}, false},
    };
    for (const auto& c : cases)
    {
        m_stroke.emplace(m_reactor, [this](std::uint64_t) { ++m_hoverUpdates; });
        m_executor.Clear();
        m_journal.clear();
        m_stroke->Begin(m_executor);
        m_stroke->Run(new JournalCommand(m_journal, "first"));
        m_stroke->Run(new JournalCommand(m_journal, "second"));

        c.interrupt();

        EXPECT_EQ(m_journal, c.expected) << c.interruption;
        EXPECT_FALSE(m_executor.HasOpenStep()) << c.interruption;
        EXPECT_EQ(HoverUpdateIsOn(), c.hoverUpdateOn) << c.interruption;
        if (m_stroke)
        {
            EXPECT_FALSE(m_stroke->IsActive()) << c.interruption;
            // The release that follows finds the stroke ended and files nothing more.
            m_stroke->End();
        }
        while (m_executor.CanUndo())
        {
            m_executor.Undo();
        }
        EXPECT_EQ(m_journal.back(), "undo first") << c.interruption << ": the stroke is one step, undone last to first";
    }
}

using ToolHighlights = SculptorTest::EditorServices;

TEST_F(ToolHighlights, ColourIsReadBeforeMarginAndABadColourIsTheOneReported)
{
    const auto highlight =
        Editor::MakeHighlight(Editor::Settings::EraseHighlightColor, Editor::Settings::EraseHighlightMargin, "Erase");
    EXPECT_THAT(m_config->Asked(), ElementsAre("Editor/EraseHighlightColor", "Editor/EraseHighlightMargin"));

    m_config->Set("Editor/EraseHighlightColor", "{1,2}");
    m_config->Set("Editor/EraseHighlightMargin", "{1,2}");
    ::Test::ExpectApplicationError(
        [] { Editor::MakeHighlight(Editor::Settings::EraseHighlightColor, Editor::Settings::EraseHighlightMargin, "Erase"); },
        "Failed to read configuration key: Editor/EraseHighlightColor.");
}

TEST_F(ToolHighlights, AHighlightOnABrickCoversItsCellsAndWithoutOneIsHidden)
{
    const auto highlight =
        Editor::MakeHighlight(Editor::Settings::EraseHighlightColor, Editor::Settings::EraseHighlightMargin, "Erase");
    auto brick = m_blueprint->NewBrick(Model::BrickKind::Cube);
    brick->SetSize({2, 1, 3});
    brick->SetPosition({4, 0, 1});

    Editor::ShowOnBrick(*highlight, brick.get());
    EXPECT_EQ(highlight->GetBox(), (BoxHighlightBox{{4, 0, 1}, {5, 0, 3}}));
    const auto* renderable = Lines("Erase{2.0999999,1.10000002,3.0999999}");
    ASSERT_NE(renderable, nullptr);
    ASSERT_EQ(renderable->Instances().size(), 1u);
    EXPECT_TRUE(renderable->Instances()[0]->IsVisible());

    Editor::ShowOnBrick(*highlight, nullptr);
    EXPECT_FALSE(renderable->Instances()[0]->IsVisible());
}
} // namespace
