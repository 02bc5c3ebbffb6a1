#pragma once
// The whole program with its editor, driven by injected input: the menu's options by their
// buttons, the dialogs by their widgets. With fake dialogs the file dialogs and the question
// answer from the test's queues (::Test::FakeUiWindowFactory) and show nothing; with real ones the
// panes stand-in shows its windows.
#include "CellPoints.h"
#include "commands/AddBrickCommand.h"
#include "service/ButtonStates.h"
#include "service/SculptorImpl.h"
#include "windows/HueButton.h"
#include "windows/MainMenu.h"
#include "windows/ToolsWindow.h"

#include <bedrock/MessageTotem.h>
#include <blueprint/Model.h>
#include <panes/UiWindowFactory.h>
#include <testsupport/FakeUiWindowFactory.h>
#include <testsupport/SystemStage.h>
#include <toolbelt/SharedPath.h>
#include <toolbelt/Singleton.h>

#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace EditorTest
{
// A path as a file dialog gives it back.
inline Vyko::SharedPath PathOf(const std::string& text)
{
    return Vyko::SharedPath::NewWrapped(std::filesystem::path(text));
}

// The program window's title.
inline std::string WindowTitle()
{
    for (Uint32 id = 1; id < 16; ++id)
    {
        if (SDL_Window* window = SDL_GetWindowFromID(id))
        {
            return SDL_GetWindowTitle(window);
        }
    }
    return {};
}

// The names of the folder's entries, sorted.
inline std::vector<std::string> FilesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

enum class Dialogs
{
    Fake,
    Real,
};

// The fake clock moves one input poll period at every frame (Test::SystemStage).
enum class Clock
{
    Real,
    Fake,
};

class EditorStage : public ::Test::SystemStage
{
public:
    // The program's own editor.
    static Editor::SculptorImpl& TheEditor()
    {
        return static_cast<Editor::SculptorImpl&>(*Vyko::Singleton<Editor::SSculptor>::Instance());
    }

    static Model::IModel* TheModel()
    {
        const auto* document = TheEditor().GetDocument();
        return document ? document->GetModel().get() : nullptr;
    }

    // A cube placed as the place tool places it: one command through the editor's history.
    static void PlaceCube(unsigned short x, unsigned short y, unsigned short z, const Common::Rgb& color = {200, 40, 40})
    {
        TheEditor().GetCommandExecutor()->Execute(Editor::MakeAddBrickCommand({x, y, z}, color, Model::BrickKind::Cube, *TheModel()));
    }

    static Ui::IButton& Option(std::int32_t entry) { return TheEditor().GetMainMenu()->Option(entry); }

    static Model::IBrick* BrickAt(const Model::IModel::Cell& cell) { return TheModel()->BrickAt(cell); }

    static constexpr auto Top = CellPoints::Top;
    static constexpr auto Floor = CellPoints::Floor;

    // The tools window's current colour, as the colour tools use it.
    static Common::Rgb CurrentColor() { return Editor::RgbOf(TheEditor().GetToolsWindow()->GetCurrentColor()); }

    // Closes the shown window of that name as its title bar's close button would; false when
    // none is shown. For a step that looks whether a dialog followed and must not leave it open.
    static bool CloseIfShown(const std::string& window)
    {
        Ui::IWidget* shown = FindShownWidget(window);
        if (shown == nullptr)
        {
            return false;
        }
        Windows().Close(shown->GetId());
        return true;
    }

protected:
    // What else a scenario puts in place of the program's rows (a fake service).
    using RowsChange = Rows (*)(Rows);

    explicit EditorStage(Dialogs dialogs = Dialogs::Fake, const std::string& userSettings = {}, Clock clock = Clock::Real,
                         RowsChange change = [](Rows rows) { return rows; })
        : SystemStage({.deliverable = "sculptor",
                       .rows = change(WithClock(clock, dialogs == Dialogs::Fake ? WithFakeDialogs(SystemRows()) : SystemRows())),
                       .userSettings = "Window/Resolution = {800,700}\n" + userSettings})
    {
    }

    static Rows WithClock(Clock clock, Rows rows) { return clock == Clock::Fake ? WithFakeClock(std::move(rows)) : rows; }

    static Rows WithFakeDialogs(Rows rows)
    {
        return Replaced(std::move(rows),
                        &Core::Environment::Service<UiWindows::SUiWindowFactory, &UiWindows::ManufactureUiWindowFactory>,
                        RowOf<UiWindows::SUiWindowFactory, ::Test::FakeUiWindowFactory>);
    }

    // Only with fake dialogs.
    static ::Test::FakeUiWindowFactory& FakeDialogs()
    {
        return static_cast<::Test::FakeUiWindowFactory&>(*Vyko::Singleton<UiWindows::SUiWindowFactory>::Instance());
    }

    static std::string OptionName(std::int32_t entry) { return "Editor/MainMenu/Button" + std::to_string(entry); }
    // A push option stays pressed for a moment after a click and takes no second click until it
    // has let go.
    void ClickOption(std::int32_t entry)
    {
        if (!Option(entry).IsReleased() && entry != Editor::MainMenuEntry::Paste && entry != Editor::MainMenuEntry::ToolsWindow &&
            entry != Editor::MainMenuEntry::Rosetta && entry != Editor::MainMenuEntry::StudioWindow)
        {
            RunUntil([entry] { return Option(entry).IsReleased(); });
        }
        Click(OptionName(entry));
    }

    // Scripts the new-model dialog: the name typed over the default one, the three sizes, OK.
    void ScriptNewModel(const std::string& name, int x, int y, int z)
    {
        ClickOption(Editor::MainMenuEntry::NewModel);
        FillNewModelDialog(name, x, y, z);
    }

    // The same once the dialog is shown (after the question about unsaved changes).
    void FillNewModelDialog(const std::string& name, int x, int y, int z)
    {
        ReplaceField("NewModelDialog/ModelName/Edit", name);
        ReplaceField("NewModelDialog/SizeX/UpDown/Panel", std::to_string(x));
        ReplaceField("NewModelDialog/SizeY/UpDown/Panel", std::to_string(y));
        ReplaceField("NewModelDialog/SizeZ/UpDown/Panel", std::to_string(z));
        Click("NewModelDialog/Decision/Ok");
    }

    void NewModel(const std::string& name, int x, int y, int z)
    {
        ScriptNewModel(name, x, y, z);
        RunScript();
        ASSERT_NE(TheModel(), nullptr);
    }

    // The field takes the focus by a click and loses what it held, up to so many characters.
    void EmptyField(const std::string& field, int held = 12)
    {
        Click(field);
        for (int stroke = 0; stroke < held; ++stroke)
        {
            Key(SDLK_BACKSPACE);
        }
    }
    void ReplaceField(const std::string& field, const std::string& text, int held = 12)
    {
        EmptyField(field, held);
        Type(text);
    }

    // Refreshes run on their own period; these let a few pass. On a loaded machine one frame can
    // outlast the whole span, so a last frame starts after it: by then a refresh is due.
    void RunRefreshes()
    {
        RunFor(std::chrono::milliseconds(120));
        Frame();
    }

    // Looks down at the model from its near (z = 0) side, over the tools window's right edge.
    void AimAtModel()
    {
        const auto size = TheModel()->GetSize();
        const float across = 2.2f * static_cast<float>(std::max({size.m_x, size.m_y, size.m_z}));
        ::Test::AimCamera(Renderer(), {size.m_x / 2.0f - 1.5f, 0.0f, size.m_z / 2.0f}, 0.0f, 0.7f, across, 800.0f / 700.0f);
    }

    // By its button in the tools window ("/Erase", "/Newvoxel", ...).
    void ChooseTool(const std::string& button)
    {
        Click("ToolsWindow" + button);
        RunScript();
    }

    // Pointer there, the hover refreshed, then a click.
    void ClickWorld(const WorldPoint& point)
    {
        MoveTo(point);
        RunScript();
        RunRefreshes();
        Press();
        Release();
        RunScript();
        RunRefreshes();
    }

    // The menu follows the document on the refresh period, and a disabled option takes neither its
    // click nor its key: a new document, or a change made by a direct call, shows on the options
    // only a refresh later.
    void RunUntilOptionIs(std::int32_t entry, std::uint32_t state)
    {
        EXPECT_TRUE(RunUntil([entry, state] { return Option(entry).GetState() == state; })) << OptionName(entry);
    }
};
} // namespace EditorTest
