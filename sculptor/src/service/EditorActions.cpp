// What the user triggers in the editor: the menu's options, the tool buttons, the editor's keys
// and mouse button, the pad's and the studio window's callbacks, and the periodic refresh that
// keeps the menu and the window switches in step with the editor.
#include "service/SculptorImpl.h"

#include "base/EditorSettings.h"
#include "base/RefreshPeriod.h"
#include "commands/ChangeModelNameCommand.h"
#include "commands/ChangeModelSizeCommand.h"
#include "commands/ClearSelectionCommand.h"
#include "commands/CopyToClipboardCommand.h"
#include "commands/CutToClipboardCommand.h"
#include "commands/DoubleResolutionCommand.h"
#include "commands/EraseSelectedBricksCommand.h"
#include "commands/RotateBrickInternalsCommand.h"
#include "commands/ScaleBrickCommand.h"
#include "commands/TranslateBrickCommand.h"
#include "service/ButtonStates.h"
#include "service/StudioForSprites.h"
#include "service/ToolTable.h"
#include "sprites/MakeSprites.h"
#include "sprites/SpriteMakerDialog.h"
#include "tools/MutatorSupport.h"
#include "windows/ModelInfoDialog.h"
#include "windows/Notice.h"

#include <bedrock/FrameUtility.h>
#include <blueprint/Brick.h>
#include <flourish/EffectKind.h>
#include <helm/UserInput.h>
#include <prism/Prism.h>
#include <prism/Studio.h>
#include <prism/Sun.h>
#include <toolbelt/Command.h>
#include <toolbelt/Singleton.h>
#include <toolbelt/TextHelpers.h>
#include <trellis/Strings.h>
#include <trellis/UiFactory.h>
#include <trellis/WindowManager.h>

#include <algorithm>
#include <vector>

namespace Editor
{
namespace
{
using Vyko::Get;

// The studio's sun, which RefreshUi asks to show its direction on every refresh that has a
// document.
Vulkan::ISun& Sun()
{
    return *Get<Vulkan::SPrism>().GetStudio()->GetSun();
}

// The widget library's strings, from which the properties dialog takes its title.
Ui::IStrings& Strings()
{
    return *Get<Ui::SUiFactory>().GetStrings();
}

// Largest model side for which doubling stays within what the editor can show and edit.
constexpr unsigned LargestDoublableSide = 124;
// The edit limits' mode while the coordinate arrows are hidden; ToggleArrows sets mode 1 when it
// shows them again.
constexpr std::uint32_t LimitsBoxHidden = 2;
} // namespace

// Links the menu and the tool buttons, then starts the periodic refresh with the period read from
// the settings. The flag makes a second call return at once, so no option or button gets its
// callback twice.
void SculptorImpl::MakeUiLinks()
{
    if (m_linksMade)
    {
        return;
    }
    m_linksMade = true;
    LinkMenu();
    LinkTools();
    m_uiRefreshReactor = Get<Common::SFrameUtility>().CreateReactor(ReadRefreshPeriod());
    m_uiRefreshReactor->SetCallback([this](std::uint64_t) { RefreshUi(); });
}

void SculptorImpl::LinkMenu()
{
    namespace Entry = MainMenuEntry;
    // Wraps a member function so that it runs only while a document is open; the window switches
    // use it.
    const auto withDocument = [this](void (SculptorImpl::*action)()) {
        return [this, action] {
            if (m_document)
            {
                (this->*action)();
            }
        };
    };
    // Each option here is later wrapped so that a stroke under way is filed before the action
    // runs. That is why Undo counts as possible when only an open step exists, as RefreshUi shows
    // it.
    const std::vector<std::pair<std::int32_t, std::function<void()>>> pressed = {
        {Entry::NewModel, [this] { OnNewModel(); }},
        {Entry::OpenModel, [this] { OnOpenModel(); }},
        {Entry::Save, [this] { OnSaveModel(); }},
        {Entry::SaveAs, [this] { OnSaveModelAs(); }},
        {Entry::ModelProperties, [this] { OnModelProperties(); }},
        {Entry::Undo,
         [this] {
             // Undo and redo can take the document back to a model that double resolution
             // replaced, so the tool is dropped when the model differs afterwards.
             if (m_document && m_executor.CanUndo())
             {
                 DropToolIfModelSwapped([this] { m_executor.Undo(); });
             }
         }},
        {Entry::Redo,
         [this] {
             if (m_document && m_executor.CanRedo())
             {
                 DropToolIfModelSwapped([this] { m_executor.Redo(); });
             }
         }},
        {Entry::Copy,
         [this] {
             if (m_document)
             {
                 m_executor.Execute(MakeCopyToClipboardCommand(*this));
             }
         }},
        {Entry::Cut,
         [this] {
             if (m_document)
             {
                 m_executor.Execute(new CutToClipboardCommand(*this, *m_document->GetModel()));
             }
         }},
        {Entry::Paste, [this] { OnPaste(); }},
        {Entry::DoubleResolution,
         [this] {
             // The selection is cleared before doubling, because its bricks belong to the model
             // that the command replaces.
             if (m_document)
             {
                 m_selection->Clear();
                 DropToolIfModelSwapped([this] { m_executor.Execute(MakeDoubleResolutionCommand(*m_document)); });
             }
         }},
        {Entry::MakeSprites, [this] { OnMakeSprites(); }},
        {Entry::Exit,
         [this] {
             // Deactivates the editor before posting the action to the user input.
             Deactivate();
             Get<Core::SUserInput>().PostAction(0);
         }},
    };
    // The window switches show and hide windows and nothing else; the refresh presses and releases
    // them itself to follow the windows.
    const std::vector<std::pair<std::int32_t, std::function<void()>>> switchPressed = {
        {Entry::ToolsWindow, withDocument(&SculptorImpl::ShowToolsWindow)},
        {Entry::Rosetta, withDocument(&SculptorImpl::ShowRosettaWindow)},
        {Entry::StudioWindow, withDocument(&SculptorImpl::ShowStudioWindow)},
    };
    // A switch's release hides its window; the refresh releases the option itself whenever that
    // window is found hidden.
    const std::vector<std::pair<std::int32_t, std::function<void()>>> switchReleased = {
        {Entry::ToolsWindow, withDocument(&SculptorImpl::HideToolsWindow)},
        {Entry::Rosetta, withDocument(&SculptorImpl::HideRosettaWindow)},
        {Entry::StudioWindow, withDocument(&SculptorImpl::HideStudioWindow)},
    };
    // Shared by all three loops: 13 pressed options, 3 switch presses and 3 switch releases fill
    // 19 slots in order. at throws std::out_of_range if m_uiLinks has fewer slots than that.
    std::size_t next = 0;
    const auto link = [this, &next](boost::intrusive_ptr<Ui::IUiLink> uiLink, std::function<void()> action) {
        // The frame value the link passes is ignored; only the action runs.
        uiLink->SetCallback([action = std::move(action)](std::uint64_t) { action(); });
        m_uiLinks.at(next++) = std::move(uiLink);
    };
    // Every other option changes the history or the document, or asks in a dialog, during which
    // the tool would not see its button come up: a stroke under way is filed first, as it stands.
    for (const auto& [entry, action] : pressed)
    {
        // The stroke is ended before the option's own action, so an undo, a save or a dialog sees
        // the model with the stroke in it.
        link(m_mainMenu->Option(entry).OnPressed(), [this, action] {
            m_executor.EndOpenStep();
            action();
        });
    }
    // Switches are not wrapped: showing or hiding a window leaves a stroke under way open.
    for (const auto& [entry, action] : switchPressed)
    {
        link(m_mainMenu->Option(entry).OnPressed(), action);
    }
    for (const auto& [entry, action] : switchReleased)
    {
        link(m_mainMenu->Option(entry).OnReleased(), action);
    }
}

void SculptorImpl::LinkTools()
{
    auto& reactor = m_toolsWindow->GetToolButtonsReactor();
    // Each index below ToolButtonCount stands for one tool button and is linked to ChooseTool,
    // which always reports the press as handled.
    for (std::size_t index = 0; index < ToolButtonCount; ++index)
    {
        const auto tool = static_cast<ToolButton>(index);
        reactor.Entry(tool).Link([this, tool] { return ChooseTool(tool); });
    }
}

// A tool and the paste tool exclude each other, so the Paste option comes up and the selection is
// emptied before the new tool is made. Without a document, no tool is made.
bool SculptorImpl::ChooseTool(ToolButton tool)
{
    if (m_selection)
    {
        m_selection->Clear();
    }
    m_mainMenu->Option(MainMenuEntry::Paste).Release();
    // The buttons can only be reached with the tools window shown, that is with a document.
    m_currentTool = m_document ? MakeTool(tool, *m_document->GetModel(), *this) : nullptr;
    return true;
}

// Compares the document's model pointer before and after the action. A different pointer, or a
// document that came or went, means the current tool works on a model that is no longer shown.
void SculptorImpl::DropToolIfModelSwapped(const std::function<void()>& action)
{
    const Model::IModel* before = m_document ? m_document->GetModel().get() : nullptr;
    action();
    const Model::IModel* after = m_document ? m_document->GetModel().get() : nullptr;
    if (before != after)
    {
        // Released even without a tool: no button may stay pressed over the other model.
        ReleaseToolButtons();
        m_currentTool = nullptr;
    }
}

// Returns whether there was a tool to drop; the buttons are released only in that case.
bool SculptorImpl::DropTool()
{
    if (!m_currentTool)
    {
        return false;
    }
    ReleaseToolButtons();
    m_currentTool = nullptr;
    return true;
}

// Releases the Paste option and every tool button, so that no button is shown pressed after the
// tool is gone.
void SculptorImpl::ReleaseToolButtons()
{
    m_mainMenu->Option(MainMenuEntry::Paste).Release();
    for (Ui::IButton* button : m_toolsWindow->GetToolButtons().All())
    {
        button->Release();
    }
}

// Returns whether an erase command was filed; nothing is filed without a document or without
// selected bricks.
bool SculptorImpl::OnEraseSelection()
{
    if (!m_document || !m_selection || m_selection->IsEmpty())
    {
        return false;
    }
    m_executor.Execute(new EraseSelectedBricksCommand(*m_selection, *m_document->GetModel()));
    return true;
}

// A click empties the selection only when it lands on no brick. A click on a brick returns false
// and leaves the selection as it is.
bool SculptorImpl::OnSelectionClick()
{
    if (!m_document || !m_selection || m_selection->IsEmpty())
    {
        return false;
    }
    if (HoveredBrickAtPress(*this) != nullptr)
    {
        return false;
    }
    m_executor.Execute(MakeClearSelectionCommand(*m_selection));
    return true;
}

// Switches between the two backgrounds. From any other key, including one never shown, it goes to
// EditBackground.
void SculptorImpl::ToggleBackground()
{
    ShowBackground(m_currentBackground == EditBackground ? SolidBackground : EditBackground);
}

// Shows the background stored under the key and hides every other one. A key missing from
// m_backgrounds hides them all, yet it is still recorded as the current one.
void SculptorImpl::ShowBackground(std::int32_t key)
{
    m_currentBackground = key;
    for (const auto& [backgroundKey, background] : m_backgrounds)
    {
        if (backgroundKey == key)
        {
            background->Show();
        }
        else
        {
            background->Hide();
        }
    }
}

// The edit limits can be absent without a document; the arrows are toggled either way.
void SculptorImpl::ToggleArrows()
{
    if (!m_coordinateArrows->IsVisible())
    {
        if (m_editLimits)
        {
            m_editLimits->SetMode(1);
        }
        m_coordinateArrows->Show();
    }
    else
    {
        if (m_editLimits)
        {
            m_editLimits->SetMode(LimitsBoxHidden);
        }
        m_coordinateArrows->Hide();
    }
}

// Compares each brick with the target before changing anything. Example: turning the light on
// while every brick already has NoEffect finds no difference, so Touch is skipped and the model
// does not count as changed.
void SculptorImpl::SetLightModel(bool lit)
{
    if (!m_document)
    {
        return;
    }
    auto& model = *m_document->GetModel();
    // The effect is saved with the bricks, so a switch that changes any brick changes the model
    // (the model leaves effects out of its version).
    const unsigned short effect = lit ? Model::IBrick::NoEffect : 1;
    const bool changes = std::ranges::any_of(model.Bricks(), [effect](const auto& brick) {
        return brick->GetEffect(Sfx::EffectKind::NoLight) != effect;
    });
    if (lit)
    {
        model.RemoveEffect(Sfx::EffectKind::NoLight);
    }
    else
    {
        model.SetEffect(Sfx::EffectKind::NoLight, 1);
    }
    if (changes)
    {
        model.Touch();
    }
}

// Always reports the step as handled. With a document, it relies on the selection that
// PostDocumentLoadedDecorate builds alongside it.
bool SculptorImpl::OnTranslate(const Vyko::three_dimensional_coordinate<int>& step)
{
    if (m_document)
    {
        m_executor.Execute(MakeTranslateCommand(*m_selection, step, *m_document->GetModel()));
    }
    return true;
}

// Only a single selected brick is rotated. With none, or with two or more, nothing is filed, yet
// true is still returned.
bool SculptorImpl::OnRotate(const Vyko::three_dimensional_coordinate<int>& quarterTurns)
{
    if (m_document)
    {
        if (m_selection->Count() == 1)
        {
            m_executor.Execute(
                new RotateBrickInternalsCommand(*m_selection->Bricks().front(), quarterTurns, *m_document->GetModel()));
        }
    }
    return true;
}

bool SculptorImpl::OnScale(const Vyko::three_dimensional_coordinate<int>& step)
{
    if (m_document)
    {
        m_executor.Execute(MakeScaleBrickCommand(*m_selection, step, *m_document->GetModel()));
    }
    return true;
}

// Unlike ReleaseToolButtons, this leaves the Paste option alone, since it is the one being
// pressed. The paste tool takes the place of any current tool.
void SculptorImpl::OnPaste()
{
    if (!m_document || !m_clipboard || m_clipboard->Clones().empty())
    {
        return;
    }
    m_selection->Clear();
    for (Ui::IButton* button : m_toolsWindow->GetToolButtons().All())
    {
        button->Release();
    }
    m_currentTool = MakePasteTool(*m_document->GetModel(), *this);
}

// Files a command only for what the dialog changed. A name and a size changed together go to the
// executor as one parent command; with neither changed, nothing is filed.
void SculptorImpl::OnModelProperties()
{
    if (!m_document)
    {
        return;
    }
    auto& model = *m_document->GetModel();
    const std::wstring name = m_document->GetWideName();
    const auto size = model.GetSize();
    const auto info = ShowModelInfoDialog(name, size, Strings().Properties(), [](const std::optional<ModelInfo>&) { return true; });
    if (!info)
    {
        return;
    }
    std::vector<boost::intrusive_ptr<Vyko::ICommand>> changes;
    if (info->name != name)
    {
        // The name is stored in ASCII, while the dialog edits it in wide characters.
        changes.push_back(new ChangeModelNameCommand(model, Vyko::ToAsciiString(info->name)));
    }
    if (info->size.m_x != size.m_x || info->size.m_y != size.m_y || info->size.m_z != size.m_z)
    {
        changes.push_back(new ChangeModelSizeCommand(model, info->size));
    }
    if (!changes.empty())
    {
        m_executor.Execute(new Vyko::ParentCommand(std::move(changes)));
    }
}

// While the dialog is open, its callback writes the sprite size overrides straight into the model.
// Cancelling returns before any sprite is made.
void SculptorImpl::OnMakeSprites()
{
    if (!m_document)
    {
        return;
    }
    auto& model = *m_document->GetModel();
    const auto settings = ShowSpriteMakerDialog(
        model.GetSize(), [&model](const Model::SpriteSizesOverride& sizes) { model.SetSpriteSizesOverride(sizes); },
        model.GetSpriteSizesOverride());
    if (!settings)
    {
        return;
    }
    // The sprite studio lives only while MakeSprites runs, and is gone before the notice is shown.
    const SpriteRunReport report = [&] {
        const StudioForSprites studio(*this);
        return MakeSprites(*settings, model.GetSize(), model.GetName());
    }();
    if (!report.AllWritten())
    {
        ShowNotice(report.Notice());
    }
}

// Attaching afterwards gives the tools window the current edit limits, which are null without a
// document.
void SculptorImpl::ShowToolsWindow()
{
    Get<Ui::SWindowManager>().Show(m_toolsWindow, 0);
    m_toolsWindow->AttachEditLimits(m_editLimits.get());
}

void SculptorImpl::HideToolsWindow()
{
    m_toolsWindow->GetWidget()->Hide();
    Get<Ui::SWindowManager>().Close(m_toolsWindow->GetWidget()->GetId());
}

void SculptorImpl::ShowRosettaWindow()
{
    Get<Ui::SWindowManager>().Show(m_rosettaWindow, 0);
    m_rosettaWindow->GetWidget()->Show();
}

void SculptorImpl::HideRosettaWindow()
{
    m_rosettaWindow->Hide();
    Get<Ui::SWindowManager>().Close(m_rosettaWindow->GetWidget()->GetId());
}

void SculptorImpl::ShowStudioWindow()
{
    Get<Ui::SWindowManager>().Show(m_studioWindow, 0);
    m_studioWindow->GetWidget()->Show();
}

void SculptorImpl::HideStudioWindow()
{
    m_studioWindow->GetWidget()->Hide();
    Get<Ui::SWindowManager>().Close(m_studioWindow->GetWidget()->GetId());
}

// Skipped while sprites are rendered. Without a document, it only hides the windows.
void SculptorImpl::RefreshUi()
{
    if (m_renderingSprites)
    {
        return;
    }
    if (!m_document)
    {
        RefreshWithoutDocument();
        return;
    }
    namespace Entry = MainMenuEntry;
    Sun().ShowDirection(true);
    FollowModelBox();

    const auto& model = *m_document->GetModel();
    const auto state = [](bool enabled) { return enabled ? ButtonState::Normal : ButtonState::Disabled; };
    // Raised is the state that marks unsaved changes; with none, Save is disabled.
    m_mainMenu->Option(Entry::Save).SetState(m_document->IsChanged() ? ButtonState::Raised : ButtonState::Disabled);
    m_mainMenu->Option(Entry::Paste).SetState(state(!m_clipboard->Clones().empty()));
    const bool selected = !m_selection->IsEmpty();
    m_mainMenu->Option(Entry::Copy).SetState(state(selected));
    m_mainMenu->Option(Entry::Cut).SetState(state(selected));
    m_mainMenu->Option(Entry::Redo).SetState(state(m_executor.CanRedo()));
    // A stroke under way is filed as the newest step before an undo, so it can be taken back.
    m_mainMenu->Option(Entry::Undo).SetState(state(m_executor.CanUndo() || m_executor.HasOpenStep()));
    FollowWindowSwitches();
    const auto size = model.GetSize();
    // Example: a model whose largest side is 124 can be doubled to 248, while one whose largest
    // side is 125 leaves the option disabled.
    m_mainMenu->Option(Entry::DoubleResolution)
        .SetState(state(std::max({size.m_x, size.m_y, size.m_z}) <= LargestDoublableSide));
    m_mainMenu->Centre();
    m_rosettaWindow->UpdateButtonStates(m_selection.get(), m_editLimits.get());

    // A tool ends once its button has come up: with neither Paste nor any tool button pressed, the
    // current tool is dropped.
    const bool anyToolButtonPressed = std::ranges::any_of(m_toolsWindow->GetToolButtons().All(),
                                                          [](const Ui::IButton* button) { return !button->IsReleased(); });
    if (m_mainMenu->Option(Entry::Paste).IsReleased() && !anyToolButtonPressed)
    {
        m_currentTool = nullptr;
    }
}

void SculptorImpl::RefreshWithoutDocument()
{
    m_rosettaWindow->Hide();
    m_toolsWindow->GetWidget()->Hide();
    m_studioWindow->GetWidget()->Hide();
    m_currentTool = nullptr;
    m_mainMenu->Centre();
}

// Runs on each refresh, for example after a size change. It rebuilds the edit limits only when the
// model's box differs from theirs, and carries over the mode the user chose.
void SculptorImpl::FollowModelBox()
{
    const auto box = m_document->GetModel()->GetBox();
    if (box == m_editLimits->GetBox())
    {
        return;
    }
    const std::uint32_t mode = m_editLimits->GetMode();
    // The display's instances have fixed names: the old one goes before the new one is built.
    m_editLimits = nullptr;
    m_editLimits = new BoxDisplayingEditLimits(box);
    m_editLimits->SetMode(mode);
    m_editLimits->Refresh();
    // Attaching the limits may show the tools window, so a window that was hidden before is hidden
    // again.
    const bool toolsShown = m_toolsWindow->GetWidget()->IsShown();
    m_toolsWindow->AttachEditLimits(m_editLimits.get());
    if (!toolsShown)
    {
        m_toolsWindow->GetWidget()->Hide();
    }
    // The brick query is built again over the new limits, since it was made with the ones just
    // replaced.
    m_brickQuery = new BrickQuery(m_document.get(), m_editLimits.get());
}

void SculptorImpl::FollowWindowSwitches()
{
    namespace Entry = MainMenuEntry;
    // Each menu switch is paired with the window it shows and hides.
    const std::pair<std::int32_t, Ui::IWidgetProvider*> switches[] = {
        {Entry::ToolsWindow, m_toolsWindow.get()},
        {Entry::Rosetta, m_rosettaWindow.get()},
        {Entry::StudioWindow, m_studioWindow.get()},
    };
    for (const auto& [entry, window] : switches)
    {
        Ui::IButton& option = m_mainMenu->Option(entry);
        const bool shown = window->GetWidget()->IsShown();
        // The option follows the window, whatever closed or opened it, so that a later press or
        // release does what the user expects.
        if (!shown && !option.IsReleased())
        {
            option.Release();
        }
        else if (shown && option.IsReleased())
        {
            option.Press();
        }
    }
}
} // namespace Editor
