// Which inputs the colour, select and rotate tools take, as a table: for each binding, with the
// bound modifiers exactly, the tool takes the press, and the hold and the release where it binds
// them; what it does not take reaches the camera input. With left Shift held as well no binding
// fires and the camera input sees everything.
#include "DefaultPaletteRamps.h"
#include "InputProbe.h"
#include "ToolStage.h"
#include "ToolsWindowTesting.h"
#include "tools/ChangeBrickGradientMutator.h"
#include "tools/ChangeBrickShadeMutator.h"
#include "tools/RotateBrickYMutator.h"
#include "tools/SampleColorMutator.h"
#include "tools/SelectBrickMutator.h"
#include "tools/SetBrickColorMutator.h"

#include <testsupport/ExpectApplicationError.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <ostream>
#include <variant>
#include <vector>

namespace
{
// What the tool kept from the camera input.
struct Taken
{
    // Each flag is true when the camera input counted none of that event, so true means the tool
    // kept it.
    bool press = false;
    bool hold = false;
    bool release = false;

    // The defaulted equality compares the three flags member by member, so EXPECT_EQ can set a
    // result from Try against a table row, and operator<< prints both sides when they differ.
    friend bool operator==(const Taken&, const Taken&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Taken& taken)
    {
        return out << "{press " << taken.press << ", hold " << taken.hold << ", release " << taken.release << "}";
    }
};

using Tool = boost::intrusive_ptr<Editor::IMutator>;
using Input = std::variant<Uint8, SDL_Keycode>;

// One row of the table: the factory for the tool, the mouse button or key pressed, whether left
// Control is held around it, and what the tool should keep from the camera.
struct Binding
{
    const char* name;
    // Gets the stage's model and toolset; factories that need only the toolset ignore the model.
    std::function<Tool(Model::IModel&, const Editor::IEditorToolset&)> make;
    Input input;
    bool leftControl;
    Taken taken;
};

class ToolBindings : public SculptorTest::ToolStage
{
protected:
    // Goes down, is held for some dispatches and comes up, with the modifier keys held around it.
    Taken Try(const Input& input, const std::vector<SDL_Keycode>& modifiers)
    {
        // The probe is optional because it is built for either a button or a key; for any key
        // input it watches Delete, the only key the table binds.
        std::optional<SculptorTest::InputProbe> camera;
        if (std::holds_alternative<Uint8>(input))
        {
            camera.emplace(ButtonOf(std::get<Uint8>(input)));
        }
        else
        {
            camera.emplace(Window::Key::Delete);
        }
        // The modifiers go down before the input, so the tool sees them from the press on.
        for (const SDL_Keycode modifier : modifiers)
        {
            Hold(modifier);
        }
        if (std::holds_alternative<Uint8>(input))
        {
            Press(std::get<Uint8>(input));
            // RunScript delivers the press; the six frames after it are the dispatches in which a
            // hold can be seen, before the release.
            RunScript();
            RunFrames(6);
            Release(std::get<Uint8>(input));
        }
        else
        {
            Hold(std::get<SDL_Keycode>(input));
            RunScript();
            RunFrames(6);
            LetGo(std::get<SDL_Keycode>(input));
        }
        // The modifiers come up only after the input has, so the release also happens under them.
        for (const SDL_Keycode modifier : modifiers)
        {
            LetGo(modifier);
        }
        // Settling delivers the scripted releases before the probe is read, so a release the tool
        // leaves through is counted.
        Settle();
        return {camera->Presses() == 0, camera->Holds() == 0, camera->Releases() == 0};
    }

    // Any button but the left maps to Right.
    static Window::Button ButtonOf(Uint8 button) { return button == SDL_BUTTON_LEFT ? Window::Button::Left : Window::Button::Right; }
};

// For tools whose constructor takes only the model and the toolset.
template <class Mutator>
Tool Made(Model::IModel& model, const Editor::IEditorToolset& toolset)
{
    // The intrusive_ptr takes hold of the new tool, so the caller owns it through the returned
    // pointer.
    return new Mutator(&model, &toolset);
}

Tool GradientX(Model::IModel& model, const Editor::IEditorToolset& toolset)
{
    return new Editor::ChangeBrickGradientMutator(&model, &toolset, Editor::GradientKind::X);
}

// The select tool is built from the toolset alone.
Tool Select(Model::IModel&, const Editor::IEditorToolset& toolset)
{
    return new Editor::SelectBrickMutator(&toolset);
}

TEST_F(ToolBindings, EachToolTakesItsBoundInputsUnderItsExactModifiersAndNothingElse)
{
    constexpr Uint8 Left = SDL_BUTTON_LEFT;
    constexpr Uint8 Right = SDL_BUTTON_RIGHT;
    // Example row: "sample" keeps only the press, so its hold and release reach the camera. The
    // two shade rows and the three gradient rows share one factory and differ only in input.
    const std::vector<Binding> bindings{
        {"paint", Made<Editor::SetBrickColorMutator>, Left, false, {true, true, true}},
        {"sample", Made<Editor::SampleColorMutator>, Left, false, {true, false, false}},
        {"shade darker", Made<Editor::ChangeBrickShadeMutator>, Left, false, {true, true, true}},
        {"shade lighter", Made<Editor::ChangeBrickShadeMutator>, Right, false, {true, true, true}},
        {"gradient down", GradientX, Left, false, {true, false, false}},
        {"gradient up", GradientX, Right, false, {true, false, false}},
        {"gradient reset", GradientX, static_cast<SDL_Keycode>(SDLK_DELETE), false, {true, false, false}},
        {"select", Select, Left, false, {true, false, true}},
        {"select extending", Select, Left, true, {true, false, true}},
        {"rotate", Made<Editor::RotateBrickYMutator>, Left, false, {true, false, false}},
    };
    Open({8, 8, 8});
    SculptorTest::UseAsDefaultPalette(EditorTest::FiveShades());
    {
        // The middle red, so that shading and gradients have room both ways.
        Place({4, 0, 3}, {120, 0, 0});
        // The pointer rests over the placed brick, so every tool has a hovered brick to act on.
        MoveTo(Top({4, 0, 3}));
        Settle();
        for (const Binding& binding : bindings)
        {
            SCOPED_TRACE(binding.name);
            // A fresh tool for each row, alive only until the reset below.
            Tool tool = binding.make(TheModel(), Toolset());
            std::vector<SDL_Keycode> modifiers;
            if (binding.leftControl)
            {
                modifiers.push_back(SDLK_LCTRL);
            }
            EXPECT_EQ(Try(binding.input, modifiers), binding.taken);
            // Left Shift is added on top of left Control where the row holds it, so the modifiers
            // are never the exact ones.
            modifiers.push_back(SDLK_LSHIFT);
            EXPECT_EQ(Try(binding.input, modifiers), Taken{});
            // The test gives up its reference, so the third Try shows the camera input gets
            // everything once the tool is dropped.
            tool.reset();
            EXPECT_EQ(Try(binding.input, {}), Taken{});
        }
    }
    // Close comes before ShutDown, as the stage needs.
    Close();
    ShutDown();
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}
// Building each tool reads one highlight setting; a value of two numbers where the good ones have
// three must fail the making with an application error naming the key.
TEST_F(ToolBindings, AHighlightSettingThatDoesNotReadEndsTheToolsMaking)
{
    using Make = std::function<Tool(Model::IModel&, const Editor::IEditorToolset&)>;
    const struct
    {
        const char* tool;
        Make make;
        const char* key;
        const char* good;
    } cases[] = {
        {"paint", Made<Editor::SetBrickColorMutator>, "Editor/BrickSelectedHighlightMargin", "{0.02,0.02,0.02}"},
        {"sample", Made<Editor::SampleColorMutator>, "Editor/BrickHoverHighlightColor", "{0,255,127}"},
        {"shade", Made<Editor::ChangeBrickShadeMutator>, "Editor/BrickSelectedHighlightMargin", "{0.02,0.02,0.02}"},
        {"gradient", GradientX, "Editor/BrickHoverHighlightColor", "{0,255,127}"},
        {"select", Select, "Editor/BrickHoverHighlightMargin", "{0.05,0.05,0.05}"},
        {"rotate", Made<Editor::RotateBrickYMutator>, "Editor/BrickSelectedHighlightMargin", "{0.02,0.02,0.02}"},
    };
    Open({8, 8, 8});
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.tool);
        Config().Set(each.key, "{1,2}");
        ::Test::ExpectApplicationError([&] { each.make(TheModel(), Toolset()); },
                                       "Failed to read configuration key: " + std::string(each.key) + ".");
        // The good value goes back before the next case, so each case breaks exactly one key.
        Config().Set(each.key, each.good);
        // Made again once the setting reads.
        EXPECT_TRUE(each.make(TheModel(), Toolset()));
    }
    Close();
    ShutDown();
}
} // namespace
