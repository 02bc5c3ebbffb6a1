// A long random history of every kind of command and of the tools' strokes, undone and redone at
// random on the way and at the end step by step to the start and back: each undo must give back
// exactly the model the step found, and each redo the model it left.
#include "CommandServices.h"
#include "commands/AddBrickCommand.h"
#include "commands/ChangeModelNameCommand.h"
#include "commands/ChangeModelSizeCommand.h"
#include "commands/ClearBoxCommand.h"
#include "commands/ClearSelectionCommand.h"
#include "commands/Clipboard.h"
#include "commands/CopyToClipboardCommand.h"
#include "commands/CutToClipboardCommand.h"
#include "commands/DoubleResolutionCommand.h"
#include "commands/EraseBrickCommand.h"
#include "commands/EraseSelectedBricksCommand.h"
#include "commands/RotateBrickInternalsCommand.h"
#include "commands/ScaleBrickCommand.h"
#include "commands/SetBrickColorCommand.h"
#include "commands/SetBrickGradientCommand.h"
#include "commands/TranslateBrickCommand.h"
#include "highlights/Selection.h"
#include "tools/Stroke.h"

#include <testsupport/FakeFrameUtility.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace
{
using Cell = Model::IModel::Cell;
using Box = Common::AlignedBox<int>;
using CommandPtr = boost::intrusive_ptr<Vyko::ICommand>;

class UndoIntegrity : public SculptorTest::CommandServices
{
protected:
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    unsigned char Byte() { return static_cast<unsigned char>(Uniform(0, 255)); }

    Model::IModel& Current() { return *m_document->GetModel(); }

    // In so many of four cases a cell of a brick, any of its cells; otherwise anywhere in the
    // model or just past its far side.
    Cell AnyCell(int onABrick)
    {
        if (const Model::IBrick* brick = Uniform(0, 3) < onABrick ? AnyBrick() : nullptr)
        {
            const Box& box = brick->GetBox();
            return {static_cast<unsigned short>(Uniform(box.m_min.m_x, box.m_max.m_x)),
                    static_cast<unsigned short>(Uniform(box.m_min.m_y, box.m_max.m_y)),
                    static_cast<unsigned short>(Uniform(box.m_min.m_z, box.m_max.m_z))};
        }
        const Cell size = Current().GetSize();
        const int past = Uniform(0, 7) == 0 ? 2 : 0;
        const auto along = [this, past](int side) {
            return static_cast<unsigned short>(Uniform(0, std::max(side - 1 + past, 0)));
        };
        return {along(size.m_x), along(size.m_y), along(size.m_z)};
    }

    // Null when the model holds none.
    Model::IBrick* AnyBrick()
    {
        const auto& bricks = Current().Bricks();
        return bricks.empty() ? nullptr : bricks[Uniform(0, static_cast<int>(bricks.size()) - 1)].get();
    }

    boost::intrusive_ptr<Model::IBrick> AnyNewBrick()
    {
        // Mostly small, so the model holds many bricks.
        const auto side = [this] {
            return static_cast<unsigned char>(Uniform(0, 5) == 0 ? Uniform(3, 5) : Uniform(1, 2));
        };
        auto brick = NewBrick(AnyCell(1), {side(), side(), side()}, {Byte(), Byte(), Byte()},
                              static_cast<Model::BrickKind>(Uniform(0, 6)));
        brick->SetOrientation({Byte(), Byte(), Byte()});
        return brick;
    }

    // As the select tool would leave it: up to that many bricks of the model.
    void SelectAny(int most)
    {
        std::vector<Model::IBrick*> bricks;
        for (int count = Uniform(0, most); count > 0; --count)
        {
            if (Model::IBrick* brick = AnyBrick())
            {
                bricks.push_back(brick);
            }
        }
        Select(bricks);
    }

    Editor::ScaleBrickCommand::Step AnyStep() { return {Uniform(-2, 2), Uniform(-2, 2), Uniform(-2, 2)}; }

    // A command of the kind, made as the editor's tools and actions make it; null when the model
    // offers nothing to make it for.
    CommandPtr Make(int kind)
    {
        Model::IModel& model = Current();
        switch (kind)
        {
        case 0:
            return new Editor::AddBrickCommand(model, AnyNewBrick());
        case 1:
            return Editor::MakeAddBrickCommand(AnyCell(1), {Byte(), Byte(), Byte()},
                                               static_cast<Model::BrickKind>(Uniform(0, 6)), model);
        case 2: {
            // A paste: a copy of something on the clipboard.
            const auto& clones = m_clipboard->Clones();
            if (clones.empty())
            {
                return nullptr;
            }
            auto copy = clones[Uniform(0, static_cast<int>(clones.size()) - 1)]->Clone();
            copy->SetPosition(AnyCell(1));
            return new Editor::AddBrickCommand(model, copy);
        }
        case 3:
            return new Editor::EraseBrickCommand(AnyCell(3), model);
        case 4: {
            const Model::IBrick* brick = AnyBrick();
            return brick == nullptr ? nullptr : Editor::MakeEraseBrickCommand(*brick, model);
        }
        case 5: {
            // Reaching below the model and past it too.
            const Cell a = AnyCell(3);
            const Box box{{a.m_x - 1, a.m_y, a.m_z}, {a.m_x + Uniform(0, 2), a.m_y + Uniform(0, 2), a.m_z + Uniform(0, 2)}};
            return Editor::MakeClearBoxCommand(box, model);
        }
        case 6: {
            Model::IBrick* brick = AnyBrick();
            return brick == nullptr ? nullptr
                                    : new Editor::SetBrickColorCommand(*brick, model, {Byte(), Byte(), Byte()});
        }
        case 7: {
            Model::IBrick* brick = AnyBrick();
            return brick == nullptr ? nullptr
                                    : Editor::MakeSetBrickGradientCommand(
                                          {Uniform(-9, 9), Uniform(-9, 9), Uniform(-9, 9)}, *brick, model);
        }
        case 8: {
            Model::IBrick* brick = AnyBrick();
            return brick == nullptr ? nullptr
                                    : new Editor::RotateBrickInternalsCommand(
                                          *brick, {Uniform(-5, 5), Uniform(-5, 5), Uniform(-5, 5)}, model);
        }
        case 9:
            SelectAny(1);
            return Editor::MakeScaleBrickCommand(*m_selection, AnyStep(), model);
        case 10: {
            SelectAny(3);
            Editor::TranslateBrickCommand::Cells cells;
            for (const Model::IBrick* brick : m_selection->Bricks())
            {
                cells.insert(brick->GetPosition());
            }
            return cells.empty() ? nullptr
                                 : new Editor::TranslateBrickCommand(std::move(cells), AnyStep(), model,
                                                                     m_selection.get());
        }
        case 11:
            return new Editor::ChangeModelNameCommand(model, "Name" + std::to_string(Uniform(0, 99)));
        case 12: {
            // A small step from the size now, or back near the start from a doubled size, so the
            // model can be doubled again; now and then a side of no cells, which no brick fits.
            const auto side = [this](int now) {
                if (Uniform(0, 49) == 0)
                {
                    return 0;
                }
                return now > 20 ? Uniform(10, 14) : std::max(1, now + Uniform(-2, 2));
            };
            const Cell now = model.GetSize();
            const Cell size{static_cast<unsigned short>(side(now.m_x)), static_cast<unsigned short>(side(now.m_y)),
                            static_cast<unsigned short>(side(now.m_z))};
            return size == model.GetSize() ? nullptr : new Editor::ChangeModelSizeCommand(model, size);
        }
        case 13: {
            const Cell size = model.GetSize();
            return std::max({size.m_x, size.m_y, size.m_z}) > 24 ? nullptr
                                                                  : Editor::MakeDoubleResolutionCommand(*m_document);
        }
        case 14:
            SelectAny(3);
            return Editor::MakeCopyToClipboardCommand(m_toolset);
        case 15:
            SelectAny(3);
            return new Editor::CutToClipboardCommand(m_toolset, model);
        case 16:
            SelectAny(3);
            return m_selection->Bricks().empty() ? nullptr
                                                 : new Editor::EraseSelectedBricksCommand(*m_selection, model);
        default:
            SelectAny(2);
            return Editor::MakeClearSelectionCommand(*m_selection);
        }
    }

    static constexpr int Kinds = 18;
    static constexpr std::array<const char*, Kinds> KindNames = {
        "add",    "made add", "paste",  "erase cell", "erase brick", "clear box", "colour",  "gradient",  "rotate",
        "scale",  "move",     "rename", "resize",     "double",      "copy",      "cut",     "erase selection",
        "clear selection"};

    std::mt19937 m_random{54};
};

// Strokes of the erase and paint tools are opened at random among the commands, and end at random
// as a user's strokes end: by the button's release, by the tool going (Escape, another tool, a
// paste), or by whatever the history is asked next (an undo or redo with the button held, a
// command of the menu). However it ends, a stroke is one step of the history, filed before
// whatever comes after it.
TEST_F(UndoIntegrity, AThousandRandomCommandsAndInterruptedStrokesUndoneToTheStartAndRedoneToTheEnd)
{
    m_model->SetSize({12, 12, 12});
    while (m_model->Bricks().size() < 60)
    {
        auto brick = AnyNewBrick();
        brick->SetGradient({Uniform(-3, 3), 0, Uniform(-3, 3)});
        brick->SetEffect(Sfx::EffectKind::Translucency, static_cast<unsigned short>(Uniform(1, 1000)));
        m_model->PlaceBrick(brick->GetPosition(), brick);
    }

    struct Step
    {
        std::string what;
        ::Test::ModelRecord before;
        ::Test::ModelRecord after;
        Model::IModel* model;
    };
    // What the executor's two stacks must hold, as the model before and after each step.
    std::vector<Step> done;
    std::vector<Step> undone;

    ::Test::FakeFrameUtility frames;
    const auto refreshReactor = frames.CreateReactor(0);
    std::optional<Editor::Stroke> stroke;
    bool strokeErases = false;
    int strokeEdits = 0;
    ::Test::ModelRecord strokeBefore;
    Model::IModel* strokeModel = nullptr;
    int strokesWithEdits = 0;
    std::map<std::string, int> strokeEnds;
    // The executor files the open stroke as the next action begins: the step holds the model as
    // the stroke left it.
    const auto strokeEndsBy = [&](const std::string& end) {
        if (!stroke || !stroke->IsActive())
        {
            return;
        }
        ++strokeEnds[end];
        if (strokeEdits > 0)
        {
            done.push_back({"stroke", strokeBefore, Contents(Current()), strokeModel});
            undone.clear();
            ++strokesWithEdits;
        }
    };
    // One brick under the passing button: erased, or given a colour.
    const auto strokeEdit = [&] {
        ASSERT_EQ(&Current(), strokeModel) << "a model swap ends the stroke";
        Model::IBrick* brick = AnyBrick();
        if (brick == nullptr)
        {
            return;
        }
        stroke->Run(strokeErases ? Editor::MakeEraseBrickCommand(*brick, Current())
                                 : CommandPtr(new Editor::SetBrickColorCommand(*brick, Current(), {Byte(), Byte(), Byte()})));
        ++strokeEdits;
    };

    // The executor and the stacks it must hold move alike: an undo gives back the model the step
    // found, a redo the one it left.
    const auto undo = [&] {
        m_executor.Undo();
        if (done.empty())
        {
            return;
        }
        undone.push_back(std::move(done.back()));
        done.pop_back();
        ASSERT_EQ(&Current(), undone.back().model) << "undoing " << undone.back().what;
        ASSERT_EQ(Contents(Current()), undone.back().before) << "undoing " << undone.back().what;
    };
    const auto redo = [&] {
        m_executor.Redo();
        if (undone.empty())
        {
            return;
        }
        done.push_back(std::move(undone.back()));
        undone.pop_back();
        ASSERT_EQ(Contents(Current()), done.back().after) << "redoing " << done.back().what;
    };

    // Adds weigh the most, so the model keeps bricks to work on.
    std::discrete_distribution<int> kinds({8, 8, 6, 1, 1, 1, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1});
    std::array<int, Kinds> made{};
    int executed = 0;
    while (executed < 1000)
    {
        const bool strokeOpen = stroke && stroke->IsActive();
        const int roll = Uniform(0, 99);
        if (strokeOpen && roll < 40)
        {
            strokeEdit();
        }
        else if (strokeOpen && roll < 50)
        {
            strokeEndsBy("release");
            stroke->End();
        }
        else if (strokeOpen && roll < 55)
        {
            strokeEndsBy("tool dropped");
            stroke.reset();
        }
        else if (!strokeOpen && roll < 10)
        {
            // The press: the stroke opens and the brick under the pointer is handled at once.
            stroke.emplace(*refreshReactor, [](std::uint64_t) {});
            stroke->Begin(m_executor);
            strokeErases = Uniform(0, 1) == 0;
            strokeEdits = 0;
            strokeBefore = Contents(Current());
            strokeModel = &Current();
            strokeEdit();
        }
        else if (roll >= 88 && roll < 95)
        {
            ASSERT_EQ(m_executor.CanUndo(), !done.empty());
            strokeEndsBy("undo");
            ASSERT_NO_FATAL_FAILURE(undo());
        }
        else if (roll >= 95)
        {
            ASSERT_EQ(m_executor.CanRedo(), !undone.empty());
            strokeEndsBy("redo");
            ASSERT_NO_FATAL_FAILURE(redo());
        }
        else
        {
            const int kind = kinds(m_random);
            CommandPtr command = Make(kind);
            if (!command)
            {
                continue;
            }
            strokeEndsBy("command");
            Step step{KindNames[kind], Contents(Current()), {}, &Current()};
            Execute(command);
            step.after = Contents(Current());
            done.push_back(std::move(step));
            undone.clear();
            ++made[kind];
            ++executed;
        }
        ASSERT_EQ(stroke && stroke->IsActive(), m_executor.HasOpenStep());
    }
    strokeEndsBy("release");
    stroke.reset();
    for (int kind = 0; kind < Kinds; ++kind)
    {
        EXPECT_GE(made[kind], 5) << KindNames[kind];
    }
    EXPECT_GE(strokesWithEdits, 20);
    for (const char* end : {"release", "tool dropped", "undo", "redo", "command"})
    {
        EXPECT_GE(strokeEnds[end], 5) << end;
    }

    // The redo stack first, so that the whole history is undone from its end.
    while (!undone.empty())
    {
        ASSERT_NO_FATAL_FAILURE(redo());
    }
    const auto end = Contents(Current());
    Model::IModel* endModel = &Current();
    while (!done.empty())
    {
        ASSERT_NO_FATAL_FAILURE(undo());
    }
    EXPECT_FALSE(m_executor.CanUndo());
    EXPECT_EQ(&Current(), m_model.get());
    while (!undone.empty())
    {
        ASSERT_NO_FATAL_FAILURE(redo());
    }
    EXPECT_FALSE(m_executor.CanRedo());
    EXPECT_EQ(&Current(), endModel);
    EXPECT_EQ(Contents(Current()), end);
    EXPECT_TRUE(m_log->Errors().empty());
}
} // namespace
