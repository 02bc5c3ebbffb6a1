// The pad in the running program: a click on a direction button moves the selection once, also
// while the button is held down.
#include "BoxLimits.h"
#include "highlights/Selection.h"
#include "windows/RosettaWindow.h"

#include <blueprint/Blueprint.h>
#include <blueprint/Brick.h>
#include <blueprint/Model.h>
#include <testsupport/Printers.h>
#include <testsupport/SystemStage.h>
#include <toolbelt/Singleton.h>
#include <trellis/UiLink.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace
{
using namespace std::chrono_literals;

// Runs the sculptor deliverable at a 480 by 320 window with only the pad shown by the test, so
// clicks are aimed at its buttons by name.
class RosettaInput : public Test::SystemStage
{
protected:
    RosettaInput()
        : SystemStage({.deliverable = "sculptor", .rows = WithoutEditor(SystemRows()),
                       .userSettings = "Window/Resolution = {480,320}"})
    {
    }
};

TEST_F(RosettaInput, AClickOnAMoveButtonCallsTheMoveHandlerOnceWithItsAxis)
{
    {
        // A 10 by 10 by 10 model with one selected cube at (4, 4, 4) leaves free cells on every
        // side of the selection within the box limits.
        auto& blueprint = *Vyko::Singleton<Model::SBlueprint>::Instance();
        const auto model = blueprint.NewModel("Pad", {10, 10, 10});
        model->PlaceBrick({4, 4, 4}, blueprint.NewBrick(Model::BrickKind::Cube));
        const boost::intrusive_ptr<Editor::Selection> selection{new Editor::Selection([&model] { return model.get(); })};
        selection->Add(model->BrickAt({4, 4, 4}));
        SculptorTest::BoxLimits limits{model->GetBox()};

        std::vector<Editor::Axis> moves;
        int others = 0;
        // The second and third handlers share this counter, so the final check that it stays 0
        // shows neither fires for a move button.
        const auto other = [&others](const Editor::Axis&) {
            ++others;
            return true;
        };
        // Each handler records its call and returns true; the first collects the axes of move
        // clicks in order.
        const auto pad = Editor::MakeRosettaWindow(
            [&moves](const Editor::Axis& axis) {
                moves.push_back(axis);
                return true;
            },
            other, other);
        Windows().Show(pad, 0);
        pad->GetWidget()->Show();
        // The button states are set from this selection and these limits before any click.
        pad->UpdateButtonStates(selection.get(), &limits);

        Click("Translate_xp");
        RunScript();
        EXPECT_THAT(moves, testing::ElementsAre(Editor::Axis{1, 0, 0}));

        // Held past the push button's own release: it reports being held, and moves once.
        int held = 0;
        // Counts the held-press reports of the y-minus move button, separately from the move
        // handler.
        const auto heldLink = pad->Buttons(Editor::RosettaMode::Move).Button(Editor::RosettaSlot::YMinus).OnHoveredPressed();
        heldLink->SetCallback([&held](std::uint64_t) { ++held; });
        MoveTo("Translate_ym");
        Press();
        RunScript();
        // Held for 300 ms, far longer than a click, yet the move list grows by one axis only, {0,
        // -1, 0}.
        RunFor(300ms);
        Release();
        RunScript();
        EXPECT_GT(held, 0);
        EXPECT_THAT(moves, testing::ElementsAre(Editor::Axis{1, 0, 0}, Editor::Axis{0, -1, 0}));
        EXPECT_EQ(others, 0);
        Windows().Close(pad->GetWidget()->GetId());
        RunFrames(2);
    }
    ShutDown();
    // The pad is closed first, so any error from closing it appears in this check.
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}
} // namespace
