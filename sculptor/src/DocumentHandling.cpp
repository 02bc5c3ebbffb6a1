// How the editor replaces, opens and saves its document, the question about unsaved changes, and
// the decoration every new document gets.
#include "SculptorImpl.h"

#include "ButtonStates.h"
#include "ModelInfoDialog.h"

#include <bedrock/MessageLog.h>
#include <bedrock/MessageTotem.h>
#include <common/ContentPaths.h>
#include <common/FileKind.h>
#include <panes/UiWindowFactory.h>
#include <portal/InputCollector.h>
#include <portal/Window.h>
#include <prism/Camera.h>
#include <prism/Positioner.h>
#include <prism/Prism.h>
#include <prism/RootPositioner.h>
#include <prism/Studio.h>
#include <prism/Sun.h>
#include <toolbelt/Singleton.h>
#include <toolbelt/Utf8.h>
#include <trellis/Strings.h>
#include <trellis/UiFactory.h>
#include <trellis/WindowManager.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Editor
{
namespace
{
using Vyko::Get;

// The window factory service, looked up on each call.
UiWindows::SUiWindowFactory& Dialogs()
{
    return Get<UiWindows::SUiWindowFactory>();
}

// Shows the file dialog modally, with a callback that does nothing; the result is the chosen path,
// or none.
std::optional<Vyko::SharedPath> AskForPath(int mode, const Vyko::SharedPath& start, const std::vector<std::string>& extensions)
{
    return Dialogs().CreateFileDialog(mode, start, extensions, [](const Vyko::SharedPath&) {})->ShowModal();
}

void ShowNotice(const std::string& text)
{
    // The notice runs until it is dismissed while it is made; nothing else is done with it.
    Dialogs().CreateMessageBox(UiWindows::Notice, Vyko::DecodeUtf8(text), [](UiWindows::IMessageBox::Answer) {});
}

// The file name of the path, narrow in the file system's own encoding.
std::string FileNameOf(const Vyko::SharedPath& path)
{
    // The name is split at the last slash or backslash, so "C:\models/a.lum_brk" gives
    // "a.lum_brk", and a path without either separator is kept whole.
    const std::wstring wide = path.WString();
    const auto separator = wide.find_last_of(L"\\/");
    return std::filesystem::path(separator == std::wstring::npos ? wide : wide.substr(separator + 1)).string();
}

// B toggles the background and K toggles the coordinate arrows, bound while a document is open.
constexpr Window::Key BackgroundKey = Window::Key::B;
constexpr Window::Key ArrowsKey = Window::Key::K;
} // namespace

// Gives none without a document or without changes; otherwise gives the question's answer. A Yes
// saves before returning, and the result of that save is not passed on.
std::optional<std::int32_t> SculptorImpl::AskSaveChanges()
{
    if (!m_document || !m_document->IsChanged())
    {
        return std::nullopt;
    }
    const std::wstring text = Get<Ui::SUiFactory>().GetStrings()->ModelModified(m_document->GetWideName());
    const auto question = Dialogs().CreateMessageBox(UiWindows::Question, text, [](UiWindows::IMessageBox::Answer) {});
    const std::int32_t answer = question->ShowModal();
    if (answer == UiWindows::IMessageBox::Yes)
    {
        m_document->Save();
    }
    return answer;
}

void SculptorImpl::AskSaveChangesAtShutDown()
{
    // Only NotAnswered goes on. No document, no changes, Yes and No all return here, because none
    // compares equal to NotAnswered.
    if (AskSaveChanges() != UiWindows::IMessageBox::NotAnswered)
    {
        return;
    }
    // Nobody said no to these changes: they are kept where the user looks for lost work.
    if (const auto copy = KeepCopy(m_document->GetModel()))
    {
        // Logged only when KeepCopy gives a path, and that path is named so the user can find the
        // copy.
        Get<Common::Log::SMessageLog>().Warning("Unsaved changes of model " + m_document->GetModel()->GetName() +
                                                " were kept in " + copy->String() + ".");
    }
}

void SculptorImpl::OnNewModel()
{
    AskSaveChanges();
    DropTool();
    const auto info = ShowNewModelDialog(Get<Ui::SUiFactory>().GetStrings()->NewModel(),
                                         [](const std::optional<ModelInfo>&) { return true; });
    // A dialog closed without an answer gives no document, and decorating then disables the
    // document options.
    m_document = Document::New(info);
    PostDocumentLoadedDecorate();
}

void SculptorImpl::OnOpenModel()
{
    AskSaveChanges();
    DropTool();
    // Brick-model files are opened directly; voxel, PNG and layer files are imported.
    const std::vector<std::string> extensions = {Common::ExtensionOf(Common::FileKind::BrickModel),
                                                 Common::ExtensionOf(Common::FileKind::Voxels),
                                                 Common::ExtensionOf(Common::FileKind::Png),
                                                 Common::ExtensionOf(Common::FileKind::Layers)};
    const auto modelsFolder = Vyko::SharedPath::NewWrapped(std::filesystem::path(Common::Paths::ModelsFolder));
    const auto path = AskForPath(UiWindows::OpenDialog, modelsFolder, extensions);
    // The error_code form keeps is_regular_file from throwing. A cancelled dialog, a missing path
    // or a folder returns here, after the question and DropTool have already run.
    std::error_code error;
    if (!path || !path->Exists() || !std::filesystem::is_regular_file(path->Path(), error))
    {
        return;
    }
    ReplaceByFile(*path);
}

// The same steps as opening from the menu, without the dialog.
void SculptorImpl::OpenDocument(const Vyko::SharedPath& path)
{
    AskSaveChanges();
    DropTool();
    ReplaceByFile(path);
}

void SculptorImpl::ReplaceByFile(const Vyko::SharedPath& path)
{
    std::string failure;
    auto document = Document::Open(path, failure);
    if (!document)
    {
        // The document, its decorations and its history stay as they were.
        ShowNotice(failure);
        return;
    }
    // The old document is replaced only after the new one was made.
    m_document = std::move(document);
    PostDocumentLoadedDecorate();
}

void SculptorImpl::OnSaveModel()
{
    if (!m_document)
    {
        return;
    }
    // A document without a path goes through Save As.
    if (m_document->GetPath().String().empty())
    {
        OnSaveModelAs();
        return;
    }
    m_document->Save();
}

void SculptorImpl::OnSaveModelAs()
{
    if (!m_document)
    {
        return;
    }
    const auto chosen =
        AskForPath(UiWindows::SaveDialog, m_document->GetPath(), {Common::ExtensionOf(Common::FileKind::BrickModel)});
    if (!chosen)
    {
        return;
    }
    // Save writes to the document's own path, so the chosen path is set first. If the save fails,
    // the previous path comes back, so a later Save still aims at the old file.
    const Vyko::SharedPath previous = m_document->GetPath();
    // A chosen "x.png" is saved as "x.lum_brk".
    m_document->SetPath(Document::ForceBrickExtension(*chosen));
    if (m_document->Save())
    {
        SetTitleFromPath();
    }
    else
    {
        m_document->SetPath(previous);
    }
}

void SculptorImpl::SetTitleFromPath()
{
    // The title suffix is empty without a document.
    Get<Vulkan::SPrism>().GetWindow()->SetTitleSuffix(m_document ? FileNameOf(m_document->GetPath()) : std::string());
}

void SculptorImpl::PostDocumentLoadedDecorate()
{
    // m_executor is cleared first, also on the way to the state without a document.
    m_executor.Clear();
    if (!m_document)
    {
        DecorateWithoutDocument();
        return;
    }
    auto& input = Get<Window::SInputCollector>();
    // Assigning new reactors replaces the ones from the previous document; both press callbacks
    // report the key as handled.
    m_backgroundKeyReactor = input.CreateKeyReactor(BackgroundKey, UniversalReactor::Priority);
    m_backgroundKeyReactor->SetPressCallback([this](Window::ModeSet) {
        ToggleBackground();
        return true;
    });
    m_arrowsKeyReactor = input.CreateKeyReactor(ArrowsKey, UniversalReactor::Priority);
    m_arrowsKeyReactor->SetPressCallback([this](Window::ModeSet) {
        ToggleArrows();
        return true;
    });

    const auto& model = *m_document->GetModel();
    // The display's instances have fixed names: the old one goes before the new one is built.
    m_editLimits = nullptr;
    m_editLimits = new BoxDisplayingEditLimits(model.GetBox());

    const auto size = model.GetSize();
    // The recall point is the centre of the model's x–z footprint at height 0: a model of size 32
    // × h × 16 gives (16, 0, 8).
    const Vyko::three_dimensional_coordinate<float> recallPoint{static_cast<float>(size.m_x) * 0.5f, 0.0f,
                                                                static_cast<float>(size.m_z) * 0.5f};
    auto& studio = *Get<Vulkan::SPrism>().GetStudio();
    auto& positioner = *studio.GetCamera(0)->GetPositioner();
    // Camera 0 goes back to its defaults and is moved to the recall point, the sun's Y rotation is
    // zeroed, and the point is published through the message totem.
    positioner.ResetToDefaults();
    positioner.GetRootPositioner()->SetPosition(recallPoint);
    studio.GetSun()->SetRotationY(0.0f);
    Get<Common::SMessageTotem>().RecallPosition.Write(recallPoint);

    // The brick query and clipboard are made again for each document, so earlier clipboard
    // contents are gone.
    m_brickQuery = new BrickQuery(m_document.get(), m_editLimits.get());
    m_clipboard = new Clipboard();
    // Follows the document's current model, which double resolution swaps.
    m_selection = new Selection([this] { return m_document ? m_document->GetModel().get() : nullptr; });

    SetDocumentOptionsState(ButtonState::Normal);
    ShowToolsWindow();
    ShowRosettaWindow();
    m_coordinateArrows->Show();
    m_editLimits->Refresh();
    // The shell highlight is built for the new model after the edit limits were refreshed.
    m_shellHighlight = new ShellHighlight(m_document->GetModel());
    SetTitleFromPath();
    // The check box, not the stored setting: the setting is written only when the editor closes.
    SetLightModel(!m_studioWindow->LightBox().IsReleased());
}

void SculptorImpl::DecorateWithoutDocument()
{
    // The tools window keeps no pointer to limits that are gone.
    m_toolsWindow->AttachEditLimits(nullptr);
    // The tools window is hidden while there is no document.
    m_toolsWindow->GetWidget()->Hide();
    m_brickQuery = nullptr;
    m_editLimits = nullptr;
    // Releasing the key reactors means B and K do nothing without a document.
    m_arrowsKeyReactor = nullptr;
    m_backgroundKeyReactor = nullptr;
    SetDocumentOptionsState(ButtonState::Disabled);
    SetTitleFromPath();
}
} // namespace Editor
