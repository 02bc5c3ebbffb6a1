// How the editor replaces, opens and saves its document, the question about unsaved changes, and
// the decoration every new document gets.
#include "service/SculptorImpl.h"

#include "document/SamePlace.h"
#include "service/ButtonStates.h"
#include "windows/ModelInfoDialog.h"
#include "windows/Notice.h"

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

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace Editor
{
namespace
{
using Vyko::Get;

UiWindows::SUiWindowFactory& Dialogs()
{
    return Get<UiWindows::SUiWindowFactory>();
}

std::optional<Vyko::SharedPath> AskForPath(int mode, const Vyko::SharedPath& start, const std::vector<std::string>& extensions)
{
    return Dialogs().CreateFileDialog(mode, start, extensions, [](const Vyko::SharedPath&) {})->ShowModal();
}

// One line for each problem, as the log holds them, up to as many as a notice has room for.
std::string ProblemsNotice(const Vyko::SharedPath& path, const std::vector<std::string>& problems)
{
    constexpr std::size_t Shown = 8;
    std::string text = "Parts of " + path.String() + " could not be read; the model was opened without them:";
    for (std::size_t i = 0; i < std::min(problems.size(), Shown); ++i)
    {
        text += "\n" + problems[i];
    }
    if (problems.size() > Shown)
    {
        text += "\n... and " + std::to_string(problems.size() - Shown) + " more in the log.";
    }
    return text;
}

// The file name of the path as the user reads it: taken from the stored narrow path, which is
// UTF-8 here, with bytes that are not UTF-8 shown as U+FFFD. No conversion through the locale,
// which fails on the first non-ASCII byte.
std::wstring ShownFileName(const Vyko::SharedPath& path)
{
    const std::string text = path.String();
    const auto separator = text.find_last_of("\\/");
    return Vyko::DecodeUtf8(separator == std::string::npos ? text : text.substr(separator + 1));
}

// Something stands at the path already: a file, a folder or a link.
bool Occupied(const Vyko::SharedPath& path)
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path.Path(), error));
}

bool AllowedToReplace(const Vyko::SharedPath& path)
{
    const std::wstring text = L"File " + ShownFileName(path) + L" already exists. Do you want to replace it?";
    return Dialogs().CreateMessageBox(UiWindows::Question, text, [](UiWindows::IMessageBox::Answer) {})->ShowModal() ==
           UiWindows::IMessageBox::Yes;
}

constexpr Window::Key BackgroundKey = Window::Key::B;
constexpr Window::Key ArrowsKey = Window::Key::K;
} // namespace

bool SculptorImpl::AskSaveChanges()
{
    // A stroke under way is part of the model the question is about.
    m_executor.EndOpenStep();
    if (!m_document || !m_document->IsChanged())
    {
        return true;
    }
    const std::wstring text = Get<Ui::SUiFactory>().GetStrings()->ModelModified(m_document->GetWideName());
    const auto question = Dialogs().CreateMessageBox(UiWindows::Question, text, [](UiWindows::IMessageBox::Answer) {});
    const std::int32_t answer = question->ShowModal();
    if (answer == UiWindows::IMessageBox::Yes)
    {
        return SaveDocument();
    }
    if (answer == UiWindows::IMessageBox::No)
    {
        // The run may still end while New's dialog or Open's is shown (a close request, a signal,
        // a lost window, an error in a frame), with the model as it stands: the user let these
        // changes go, so no copy may bring them back. The host says so from inside the dialog's
        // loop (EndWithoutAnswer); the caller forgets the No once that dialog is gone (AfterTheNo).
        m_declinedRevision = m_document->GetModel()->GetRevision();
        return true;
    }
    // Closed by its title bar, or the program ends: nobody said no to the changes.
    return false;
}

void SculptorImpl::KeepUnsavedChanges()
{
    // A stroke that fails to be filed must not take the copy with it.
    ShutDownStep("open stroke", [this] { m_executor.EndOpenStep(); });
    // Changes nobody said no to are kept where the user looks for lost work.
    if (!m_document || !m_document->IsChanged())
    {
        return;
    }
    const std::uint64_t revision = m_document->GetModel()->GetRevision();
    if (revision == m_settledRevision)
    {
        return;
    }
    if (revision != m_declinedRevision)
    {
        KeepCopy(m_document->GetModel(), m_document->GetPath());
    }
    // A No that held when the end began holds to the end, though the dialog it covered goes after.
    m_settledRevision = revision;
}

template <typename Dialog>
auto SculptorImpl::AfterTheNo(const Dialog& dialog)
{
    struct Forget
    {
        std::optional<std::uint64_t>& declined;
        ~Forget() { declined.reset(); }
    } forget{m_declinedRevision};
    return dialog();
}

void SculptorImpl::OnNewModel()
{
    if (!AskSaveChanges())
    {
        return;
    }
    DropTool();
    const auto info = AfterTheNo([] {
        return ShowNewModelDialog(Get<Ui::SUiFactory>().GetStrings()->NewModel(),
                                  [](const std::optional<ModelInfo>&) { return true; });
    });
    m_document = Document::New(info);
    PostDocumentLoadedDecorate();
}

void SculptorImpl::OnOpenModel()
{
    if (!AskSaveChanges())
    {
        return;
    }
    DropTool();
    const std::vector<std::string> extensions = {Common::ExtensionOf(Common::FileKind::BrickModel),
                                                 Common::ExtensionOf(Common::FileKind::Voxels),
                                                 Common::ExtensionOf(Common::FileKind::Png),
                                                 Common::ExtensionOf(Common::FileKind::Layers)};
    const auto modelsFolder = Vyko::SharedPath::NewWrapped(std::filesystem::path(Common::Paths::ModelsFolder));
    const auto path = AfterTheNo([&] { return AskForPath(UiWindows::OpenDialog, modelsFolder, extensions); });
    std::error_code error;
    if (!path || !path->Exists() || !std::filesystem::is_regular_file(path->Path(), error))
    {
        return;
    }
    ReplaceByFile(*path);
}

void SculptorImpl::OpenDocument(const Vyko::SharedPath& path)
{
    if (!AskSaveChanges())
    {
        return;
    }
    // No dialog follows: a file that cannot be read leaves the changes the user's.
    m_declinedRevision.reset();
    DropTool();
    ReplaceByFile(path);
}

void SculptorImpl::ReplaceByFile(const Vyko::SharedPath& path)
{
    Document::OpenReport report;
    auto document = Document::Open(path, report);
    if (!document)
    {
        // The document, its decorations and its history stay as they were.
        ShowNotice(report.failure);
        return;
    }
    m_document = std::move(document);
    PostDocumentLoadedDecorate();
    if (!report.problems.empty())
    {
        // The model lacks what the problems left out; the user decides whether it is worth keeping.
        ShowNotice(ProblemsNotice(path, report.problems));
    }
}

void SculptorImpl::OnSaveModel()
{
    if (m_document)
    {
        SaveDocument();
    }
}

void SculptorImpl::OnSaveModelAs()
{
    if (m_document)
    {
        SaveDocumentAs();
    }
}

bool SculptorImpl::SaveDocument()
{
    const Vyko::SharedPath& path = m_document->GetPath();
    // A new model's or an import's path may hold another model's file: the user says where.
    if (path.String().empty() || (!m_document->OwnsPath() && Occupied(path)))
    {
        return SaveDocumentAs();
    }
    std::string failure;
    if (!m_document->Save(failure))
    {
        ShowNotice(failure);
        return false;
    }
    return true;
}

bool SculptorImpl::SaveDocumentAs()
{
    const auto chosen =
        AskForPath(UiWindows::SaveDialog, m_document->GetPath(), {Common::ExtensionOf(Common::FileKind::BrickModel)});
    if (!chosen)
    {
        return false;
    }
    const Vyko::SharedPath target = Document::ForceBrickExtension(*chosen);
    const bool ownFile = m_document->OwnsPath() && SamePlace(target.Path(), m_document->GetPath().Path());
    if (!ownFile && Occupied(target) && !AllowedToReplace(target))
    {
        return false;
    }
    std::string failure;
    if (!m_document->SaveAs(target, failure))
    {
        ShowNotice(failure);
        return false;
    }
    SetTitleFromPath();
    return true;
}

void SculptorImpl::SetTitleFromPath()
{
    Get<Vulkan::SPrism>().GetWindow()->SetTitleSuffix(m_document ? Vyko::EncodeUtf8(ShownFileName(m_document->GetPath()))
                                                                 : std::string());
}

void SculptorImpl::PostDocumentLoadedDecorate()
{
    m_executor.Clear();
    if (!m_document)
    {
        DecorateWithoutDocument();
        return;
    }
    auto& input = Get<Window::SInputCollector>();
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
    const Vyko::three_dimensional_coordinate<float> recallPoint{static_cast<float>(size.m_x) * 0.5f, 0.0f,
                                                                static_cast<float>(size.m_z) * 0.5f};
    auto& studio = *Get<Vulkan::SPrism>().GetStudio();
    auto& positioner = *studio.GetCamera(0)->GetPositioner();
    positioner.ResetToDefaults();
    positioner.GetRootPositioner()->SetPosition(recallPoint);
    studio.GetSun()->SetRotationY(0.0f);
    Get<Common::SMessageTotem>().RecallPosition.Write(recallPoint);

    m_brickQuery = new BrickQuery(m_document.get(), m_editLimits.get());
    m_clipboard = new Clipboard();
    // Follows the document's current model, which double resolution swaps.
    m_selection = new Selection([this] { return m_document ? m_document->GetModel().get() : nullptr; });

    SetDocumentOptionsState(ButtonState::Normal);
    ShowToolsWindow();
    ShowRosettaWindow();
    m_coordinateArrows->Show();
    m_editLimits->Refresh();
    m_shellHighlight = new ShellHighlight(m_document->GetModel());
    SetTitleFromPath();
    // The check box, not the stored setting: the setting is written only when the editor closes.
    SetLightModel(!m_studioWindow->LightBox().IsReleased());
}

void SculptorImpl::DecorateWithoutDocument()
{
    // The tools window keeps no pointer to limits that are gone.
    m_toolsWindow->AttachEditLimits(nullptr);
    m_toolsWindow->GetWidget()->Hide();
    // The view shows nothing of the model that went: its bricks leave with the shell highlight,
    // which held the model last, and the selected bricks' boxes with the selection.
    m_shellHighlight = nullptr;
    m_selection = nullptr;
    m_coordinateArrows->Hide();
    Get<Vulkan::SPrism>().GetStudio()->GetSun()->ShowDirection(false);
    m_brickQuery = nullptr;
    m_editLimits = nullptr;
    m_arrowsKeyReactor = nullptr;
    m_backgroundKeyReactor = nullptr;
    SetDocumentOptionsState(ButtonState::Disabled);
    SetTitleFromPath();
}
} // namespace Editor
