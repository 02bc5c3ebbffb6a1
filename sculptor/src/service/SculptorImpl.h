#pragma once
// The editor's working state: the open document with its decorations (edit limits, hover query,
// selection, clipboard, highlights, key bindings), the current editing tool, the one undo history,
// the windows and the main menu, and what binds them to the user's input. The host drives it
// through SSculptor; tools and commands see it through IEditorToolset. Main thread only.
#include "base/EditorToolset.h"
#include "base/UniversalReactor.h"
#include "commands/Clipboard.h"
#include "document/Document.h"
#include "highlights/BoxDisplayingEditLimits.h"
#include "highlights/Selection.h"
#include "highlights/ShellHighlight.h"
#include "query/BrickQuery.h"
#include "tools/Mutator.h"
#include "windows/MainMenu.h"
#include "windows/RosettaWindow.h"
#include "windows/StudioWindow.h"
#include "windows/ToolsMutatorButtons.h"
#include "windows/ToolsWindow.h"

#include <artkit/CoordinateSystemArrows.h>
#include <bedrock/FrameUtility.h>
#include <gizmos/Background.h>
#include <portal/KeyReactor.h>
#include <sculptor/Sculptor.h>
#include <toolbelt/CommandExecutor.h>
#include <trellis/UiLink.h>

#include <boost/intrusive_ptr.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

namespace Editor
{
class SculptorImpl final : public SSculptor, public IEditorToolset
{
public:
    // One option link each, and a second for the three window switches' release.
    static constexpr std::size_t UiLinkCount = 19;

    SculptorImpl();
    ~SculptorImpl() override;
    SculptorImpl(const SculptorImpl&) = delete;
    SculptorImpl& operator=(const SculptorImpl&) = delete;

    void Activate() override;
    void Update() override;
    void Deactivate() override;
    void SelfTest() override {}
    void OpenDocument(const Vyko::SharedPath& path) override;
    void EndWithoutAnswer() override;

    BrickQuery* GetBrickQuery() const override { return m_brickQuery.get(); }
    Vyko::CommandExecutor* GetCommandExecutor() const override { return m_executorView; }
    ToolsWindow* GetToolsWindow() const override { return m_toolsWindow.get(); }
    Selection* GetSelection() const override { return m_selection.get(); }
    Clipboard* GetClipboard() const override { return m_clipboard.get(); }
    IEditLimits* GetEditLimits() const override { return m_editLimits.get(); }
    const Model::SpatialIndex* GetSpatialIndex() const override;
    const Model::IModel* GetModel() const override;

    // The menu's actions, also reached through their buttons' shortcuts.
    void OnNewModel();
    void OnOpenModel();
    void OnSaveModel();
    void OnSaveModelAs();
    void OnModelProperties();
    void OnMakeSprites();
    void OnPaste();

    // True when there was a tool to drop; the paste option and every tool button are released.
    bool DropTool();
    bool OnEraseSelection();
    bool OnSelectionClick();
    void ToggleBackground();
    void ToggleArrows();
    // Lit (true) or unlit (false) model; nothing without a document. A switch that changes a
    // brick's effect marks the model changed, also when a document opens.
    void SetLightModel(bool lit);

    // Keeps the menu's states, the window switches and the per-document objects in step; does
    // nothing while sprites render.
    void RefreshUi();
    // The studio readied for one sprite run, and put back as it was when it goes
    // (service/StudioForSprites.h).
    class StudioForSprites;

    // The window's pad handlers; each does nothing without a document.
    bool OnTranslate(const Vyko::three_dimensional_coordinate<int>& step);
    bool OnRotate(const Vyko::three_dimensional_coordinate<int>& quarterTurns);
    bool OnScale(const Vyko::three_dimensional_coordinate<int>& step);

    // Read access for the editor's tests.
    Document* GetDocument() const { return m_document.get(); }
    IMutator* GetCurrentTool() const { return m_currentTool.get(); }
    MainMenu* GetMainMenu() const { return m_mainMenu.get(); }
    RosettaWindow* GetRosettaWindow() const { return m_rosettaWindow.get(); }
    StudioWindow* GetStudioWindow() const { return m_studioWindow.get(); }
    Tools::ICoordinateSystemArrows* GetCoordinateArrows() const { return m_coordinateArrows.get(); }
    BoxDisplayingEditLimits* GetLimitsDisplay() const { return m_editLimits.get(); }
    std::int32_t GetCurrentBackground() const { return m_currentBackground; }
    const std::map<std::int32_t, boost::intrusive_ptr<Tools::IBackground>>& GetBackgrounds() const { return m_backgrounds; }

private:
    // The keys of the backgrounds.
    static constexpr std::int32_t EditBackground = 0;
    static constexpr std::int32_t SolidBackground = 1;

    void MakeUiLinks();
    // Every option but new, open and exit: they need a document.
    void SetDocumentOptionsState(std::uint32_t state);
    void LinkMenu();
    void LinkTools();
    // Empties the selection without a command, releases the paste option and makes the tool.
    bool ChooseTool(ToolButton tool);
    void ShowBricksAgainstLimits();
    // Bricks from the ceiling up are hidden, bricks that start below the floor shown in the
    // shadow look, and bricks walled in on every side hidden unless the ceiling bares them.
    void ShowBricksBetween(int floor, int ceiling);
    void ShowToolsWindow();
    void HideToolsWindow();
    void ShowRosettaWindow();
    void HideRosettaWindow();
    void ShowStudioWindow();
    void HideStudioWindow();
    void RefreshWithoutDocument();
    void FollowModelBox();
    void FollowWindowSwitches();
    void ReleaseToolButtons();
    // Runs an action that may swap the document's model (double resolution, undo, redo); a
    // tool made for the old model must not outlive it.
    void DropToolIfModelSwapped(const std::function<void()>& action);
    void ShowBackground(std::int32_t key);

    // The steps of the editor's end run while the host ends, also while an error unwinds: each step
    // that fails is logged and the later steps still run.
    static void ShutDownStep(std::string_view step, const std::function<void()>& action) noexcept;

    // Document handling.
    // Asks only with unsaved changes, and saves on yes. True when the changes are safe: none,
    // saved, or given up by the user's no. A question closed without an answer, or a save that
    // failed or was cancelled, is false: the caller must not drop the document.
    bool AskSaveChanges();
    // At shut-down, when the changes are not safe: the model is kept as a copy beside the autosaves,
    // once for each state of it, with the stroke under way when it can be filed and without it
    // when it cannot. A state the user answered no to is not kept.
    void KeepUnsavedChanges();
    // Shows the dialog that follows a No to the question about unsaved changes (New's, Open's)
    // and returns its answer. The No holds while the dialog is shown: an end that begins meanwhile
    // (EndWithoutAnswer from inside its loop) keeps no copy, and stays settled when the loop
    // unwinds. However the dialog ends, the changes are the user's again after it: if they are not
    // replaced, every later end keeps them, as does an end that a dialog failing before it is
    // shown brings.
    template <typename Dialog>
    auto AfterTheNo(const Dialog& dialog);
    // Save and Save as; true when the file is in place. A failure is shown as well as logged.
    bool SaveDocument();
    bool SaveDocumentAs();
    void SetTitleFromPath();
    // Loads first; only a successful load replaces the document. A failure is logged and shown.
    void ReplaceByFile(const Vyko::SharedPath& path);
    void PostDocumentLoadedDecorate();
    void DecorateWithoutDocument();

    bool m_linksMade = false;
    boost::intrusive_ptr<MainMenu> m_mainMenu;
    std::array<boost::intrusive_ptr<Ui::IUiLink>, UiLinkCount> m_uiLinks;
    boost::intrusive_ptr<UniversalReactor> m_escapeReactor;
    boost::intrusive_ptr<UniversalReactor> m_deleteReactor;
    boost::intrusive_ptr<UniversalReactor> m_clickReactor;
    boost::intrusive_ptr<IMutator> m_currentTool;
    boost::intrusive_ptr<Document> m_document;
    boost::intrusive_ptr<Tools::ICoordinateSystemArrows> m_coordinateArrows;
    boost::intrusive_ptr<BoxDisplayingEditLimits> m_editLimits;
    boost::intrusive_ptr<Common::IFrameReactor> m_uiRefreshReactor;
    boost::intrusive_ptr<Window::IKeyReactor> m_arrowsKeyReactor;
    boost::intrusive_ptr<Window::IKeyReactor> m_backgroundKeyReactor;
    std::map<std::int32_t, boost::intrusive_ptr<Tools::IBackground>> m_backgrounds;
    std::int32_t m_currentBackground = 0;
    boost::intrusive_ptr<BrickQuery> m_brickQuery;
    Vyko::CommandExecutor m_executor;
    Vyko::CommandExecutor* m_executorView = &m_executor;
    boost::intrusive_ptr<StudioWindow> m_studioWindow;
    boost::intrusive_ptr<ToolsWindow> m_toolsWindow;
    boost::intrusive_ptr<RosettaWindow> m_rosettaWindow;
    boost::intrusive_ptr<Selection> m_selection;
    boost::intrusive_ptr<Clipboard> m_clipboard;
    boost::intrusive_ptr<ShellHighlight> m_shellHighlight;

    // A second Activate does nothing.
    bool m_activated = false;
    // While sprites render, nothing may show what the studio hid for them.
    bool m_renderingSprites = false;
    // Set by EndWithoutAnswer: the question is not asked any more.
    bool m_endingWithoutAnswer = false;
    // The model revision whose fate at shut-down is settled: kept as a copy, or let go by a No.
    std::optional<std::uint64_t> m_settledRevision;
    // The model revision the user answered no to, while the dialog after the question is shown:
    // those changes are not kept as a copy.
    std::optional<std::uint64_t> m_declinedRevision;
};
} // namespace Editor
