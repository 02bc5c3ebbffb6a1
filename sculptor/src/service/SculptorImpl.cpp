#include "service/SculptorImpl.h"

#include "base/EditorSettings.h"
#include "base/GuardedStep.h"
#include "service/ButtonStates.h"
#include "service/SettingsCheck.h"

#include <artkit/Tools.h>
#include <bedrock/MessageTotem.h>
#include <blueprint/Brick.h>
#include <common/ConfigKeys.h>
#include <gizmos/Gizmos.h>
#include <portal/Button.h>
#include <portal/Key.h>
#include <toolbelt/Singleton.h>
#include <trellis/WindowManager.h>

namespace Editor
{
namespace
{
using Vyko::Get;

// Set on a brick that other bricks wall in on every side: it cannot be seen unless the ceiling
// cuts away what lies above it.
constexpr std::uint32_t EnclosedFlag = 1u;
} // namespace

void SculptorImpl::ShutDownStep(std::string_view step, const std::function<void()>& action) noexcept
{
    GuardedStep("Editor shut-down", step, action);
}

SculptorImpl::SculptorImpl()
    : m_escapeReactor(new UniversalReactor(Window::Key::Escape, std::nullopt, {})),
      m_deleteReactor(new UniversalReactor(Window::Key::Delete, std::nullopt, {})),
      m_clickReactor(new UniversalReactor(std::nullopt, Window::Button::Left, {}))
{
}

SculptorImpl::~SculptorImpl() = default;

void SculptorImpl::Activate()
{
    // A second run would rebuild the windows and leave their buttons unbound.
    if (m_activated)
    {
        return;
    }
    m_activated = true;
    CheckSettingsReadLater();

    m_mainMenu = MakeMainMenu();
    SetDocumentOptionsState(ButtonState::Disabled);

    m_toolsWindow = MakeToolsWindow();
    m_rosettaWindow = MakeRosettaWindow([this](const Axis& step) { return OnTranslate(step); },
                                        [this](const Axis& turns) { return OnRotate(turns); },
                                        [this](const Axis& step) { return OnScale(step); });
    // The pad hides itself through its own show, so the window manager must hold it from the
    // start; it stays hidden until a document opens.
    Get<Ui::SWindowManager>().Show(m_rosettaWindow, 0);
    m_rosettaWindow->Hide();
    m_studioWindow = BuildStudioWindow([this](bool lit) { SetLightModel(lit); });
    m_coordinateArrows = Get<Tools::Content::STools>().CreateCoordinateSystemArrows();
    // They show the axes of a model: a new document's decoration shows them.
    m_coordinateArrows->Hide();

    auto& gizmos = Get<Tools::SGizmos>();
    const Common::Rgb solidColor = Common::Config::ReadKey(Settings::SolidBackgroundColor);
    m_backgrounds[0] = gizmos.CreateEditBackground();
    m_backgrounds[1] = gizmos.CreateSolidBackground(solidColor);
    ShowBackground(m_currentBackground);

    m_escapeReactor->SetOnPressed([this] { return DropTool(); });
    m_deleteReactor->SetOnPressed([this] { return OnEraseSelection(); });
    m_clickReactor->SetOnPressed([this] { return OnSelectionClick(); });

    MakeUiLinks();
}

void SculptorImpl::Update()
{
    m_mainMenu->GetBar().Show();
    if (!m_document || m_renderingSprites)
    {
        return;
    }
    if (Get<Common::SMessageTotem>().WindowResized.Read())
    {
        for (Ui::IWidgetProvider* window : {static_cast<Ui::IWidgetProvider*>(m_toolsWindow.get()),
                                            static_cast<Ui::IWidgetProvider*>(m_rosettaWindow.get()),
                                            static_cast<Ui::IWidgetProvider*>(m_studioWindow.get())})
        {
            if (!window->GetWidget()->IsShown())
            {
                window->GetWidget()->Refresh();
            }
        }
    }
    m_editLimits->Refresh();
    ShowBricksAgainstLimits();
    m_document->GetAutosave().Update();
    m_selection->ShowHighlights();
}

void SculptorImpl::ShowBricksAgainstLimits()
{
    ShowBricksBetween(m_editLimits->GetFloor(), m_editLimits->GetCeiling());
}

void SculptorImpl::ShowBricksBetween(int floor, int ceiling)
{
    for (const auto& brick : m_document->GetModel()->Bricks())
    {
        const auto& box = brick->GetBox();
        const bool enclosed = (brick->Flags() & EnclosedFlag) != 0;
        if ((enclosed && box.m_max.m_y < ceiling - 1) || box.m_max.m_y >= ceiling)
        {
            // The instances stay, so showing the brick again costs nothing.
            brick->Hide(false);
        }
        else
        {
            brick->Show(box.m_min.m_y < floor ? Model::BrickView::Shadow : Model::BrickView::Paletted);
        }
    }
}

void SculptorImpl::EndWithoutAnswer()
{
    m_endingWithoutAnswer = true;
    ShutDownStep("kept copy", [this] { KeepUnsavedChanges(); });
}

void SculptorImpl::Deactivate()
{
    // A question that cannot be asked, as when the frame it runs fails again, counts as not
    // answered: the changes are kept all the same.
    bool safe = false;
    if (!m_endingWithoutAnswer)
    {
        ShutDownStep("unsaved changes", [this, &safe] { safe = AskSaveChanges(); });
    }
    if (!safe)
    {
        ShutDownStep("kept copy", [this] { KeepUnsavedChanges(); });
    }
    ShutDownStep("decorations", [this] {
        m_shellHighlight = nullptr;
        m_currentTool = nullptr;
        // The commands point into the model and the selection, which go now: an undo reaching the
        // editor after its exit finds nothing to run.
        m_executor.Clear();
        if (m_mainMenu)
        {
            SetDocumentOptionsState(ButtonState::Disabled);
        }
        m_brickQuery = nullptr;
        if (m_toolsWindow)
        {
            m_toolsWindow->AttachEditLimits(nullptr);
        }
        m_editLimits = nullptr;
        m_selection = nullptr;
        m_clipboard = nullptr;
        m_arrowsKeyReactor = nullptr;
    });
    ShutDownStep("backgrounds", [this] {
        ShowBackground(0);
    });
    ShutDownStep("windows", [this] {
        if (m_coordinateArrows)
        {
            m_coordinateArrows->Hide();
        }
        if (m_toolsWindow)
        {
            m_toolsWindow->GetWidget()->Hide();
        }
        if (m_rosettaWindow)
        {
            m_rosettaWindow->Hide();
        }
        if (m_studioWindow)
        {
            m_studioWindow->GetWidget()->Hide();
        }
    });
    ShutDownStep("document", [this] { m_document = nullptr; });
}

void SculptorImpl::SetDocumentOptionsState(std::uint32_t state)
{
    for (const auto& [entry, option] : m_mainMenu->GetOptions())
    {
        if (entry != MainMenuEntry::NewModel && entry != MainMenuEntry::OpenModel && entry != MainMenuEntry::Exit)
        {
            option->SetState(state);
        }
    }
}

const Model::SpatialIndex* SculptorImpl::GetSpatialIndex() const
{
    const Model::IModel* model = GetModel();
    return model ? model->GetSpatialIndex() : nullptr;
}

const Model::IModel* SculptorImpl::GetModel() const
{
    return m_document ? m_document->GetModel().get() : nullptr;
}
} // namespace Editor
