// The main menu's shortcuts in the running program: each presses its option only while exactly
// its modifiers are held.
#include "windows/MainMenu.h"

#include <testsupport/SystemStage.h>
#include <trellis/UiLink.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace
{
namespace Entry = Editor::MainMenuEntry;
using Window::Mode;

// Runs without the editor, on the fake clock, in a 700×700 window, so the menu is built and driven
// on its own.
class MainMenuKeys : public Test::SystemStage
{
protected:
    MainMenuKeys()
        : SystemStage({.deliverable = "sculptor",
                       .rows = WithFakeClock(WithoutEditor(SystemRows())),
                       .userSettings = "Window/Resolution = {700,700}"})
    {
    }
};

TEST_F(MainMenuKeys, PressTheirOptionsOnlyWithExactlyTheirModifiers)
{
    {
        // The menu and its links live inside the inner block, so they are gone before ShutDown.
        const auto menu = Editor::MakeMainMenu();
        menu->GetBar().Show();
        std::vector<int> pressed;
        std::vector<boost::intrusive_ptr<Ui::IUiLink>> links;
        for (const auto& [entry, option] : menu->GetOptions())
        {
            // Each link is kept in the vector for the whole block, so the callbacks below stay
            // set.
            links.push_back(option->OnPressed());
            // The init-capture copies the entry into each callback, so it does not depend on the
            // loop's binding.
            links.back()->SetCallback([&pressed, entry = entry](std::uint64_t) { pressed.push_back(entry); });
        }

        struct Stroke
        {
            SDL_Keycode key;
            Window::ModeSet modes;
            std::vector<int> pressed;
        };
        // Right Control on Z and Shift+Control on V press nothing: a modifier on the wrong side or
        // an extra one misses.
        const Stroke strokes[] = {
            {SDLK_z, {Mode::LeftControl}, {Entry::Undo}},
            {SDLK_z, {Mode::LeftShift, Mode::LeftControl}, {Entry::Redo}},
            {SDLK_z, {Mode::RightControl}, {}},
            {SDLK_a, {Mode::LeftControl}, {Entry::SaveAs}},
            {SDLK_s, {Mode::LeftControl}, {Entry::Save}},
            {SDLK_c, {Mode::LeftControl}, {Entry::Copy}},
            {SDLK_x, {Mode::LeftControl}, {Entry::Cut}},
            {SDLK_v, {Mode::LeftShift, Mode::LeftControl}, {}},
            {SDLK_v, {Mode::LeftControl}, {Entry::Paste}},
        };
        for (const auto& [key, modes, expected] : strokes)
        {
            // Cleared for each stroke, so every stroke is judged only on what it pressed.
            pressed.clear();
            Key(key, modes);
            RunScript();
            EXPECT_EQ(pressed, expected) << SDL_GetKeyName(key) << " with " << modes.size() << " modifiers";
            // The keys are up again: every push option has let go, the paste toggle stays down.
            for (const auto& [entry, option] : menu->GetOptions())
            {
                // Only a plain Control+V leaves an option down: the paste toggle. Every other
                // option must read as released.
                const bool heldDown = entry == Entry::Paste && expected == std::vector<int>{Entry::Paste};
                EXPECT_EQ(option->IsReleased(), !heldDown) << "option " << entry << " after " << SDL_GetKeyName(key);
            }
        }
    }
    ShutDown();
    EXPECT_THAT(Log().Errors(), testing::IsEmpty());
}
} // namespace
