/*
 * Wires the erase tool's left-button binding to a stroke. The press runs Start, each hold dispatch
 * runs EraseHovered, and the release runs OnCommit. Every erase goes into the same Stroke as a
 * command, and the stroke is closed only on release. Separately, the refresh reactor, which the
 * stroke also drives, moves the highlight to the fresh hovered brick each refresh. The erase delay
 * is read once at construction and is not reread while the tool lives.
 */
#include "tools/EraseBrickMutator.h"

#include "base/EditorSettings.h"
#include "base/EditorToolset.h"
#include "commands/EraseBrickCommand.h"
#include "tools/MutatorSupport.h"

#include <bedrock/TimeProvider.h>
#include <toolbelt/Singleton.h>

#include <algorithm>

namespace Editor
{
namespace
{
// A negative setting is taken as a huge unsigned one, so it gives the longest delay.
std::uint64_t ReadEraseDelay()
{
    const auto milliseconds = static_cast<std::uint64_t>(static_cast<std::int64_t>(Common::Config::ReadKey(Settings::EraseBrickDelayMs)));
    // For example, a setting of 5 is clamped to 10 ms and stored as 10000 µs.
    return std::clamp<std::uint64_t>(milliseconds, 10, 10'000) * 1000;
}

// Looked up at every use: the clock may be replaced while the tool lives.
std::uint64_t Now()
{
    return Vyko::Singleton<Common::STimeProvider>::Instance()->Now();
}
} // namespace

EraseBrickMutator::EraseBrickMutator(Model::IModel* model, const IEditorToolset* toolset)
    : m_model(model), m_toolset(toolset),
      m_refreshReactor(MakeRefreshReactor([this](std::uint64_t frameNumber) { UpdateHover(frameNumber); })),
      m_binding(new UniversalReactor(std::nullopt, Window::Button::Left, {})),
      m_highlight(MakeHighlight(Settings::EraseHighlightColor, Settings::EraseHighlightMargin, "Erase")),
      m_eraseDelay(ReadEraseDelay()),
      m_stroke(*m_refreshReactor, [this](std::uint64_t frameNumber) { UpdateHover(frameNumber); })
{
    m_binding->SetOnPressed([this] { return Start(); });
    m_binding->SetOnHold([this] { return EraseHovered(); });
    m_binding->SetOnLetGo([this] { return OnCommit(); });
}

bool EraseBrickMutator::Start()
{
    // A second press during a stroke, or a press with nothing under the freshly caught-up pointer,
    // starts nothing.
    if (m_stroke.IsActive() || HoveredBrickAtPress(*m_toolset) == nullptr)
    {
        return false;
    }
    m_stroke.Begin(*m_toolset->GetCommandExecutor());
    // Zeroing the time lets the delay check measure from the clock's zero, so the previous
    // stroke's last erase cannot hold back this press's step.
    m_lastEraseTime = 0;
    EraseHovered();
    return true;
}

bool EraseBrickMutator::EraseHovered()
{
    // Every hold dispatch reaches this check, and it spaces erases at least m_eraseDelay
    // microseconds apart.
    if (!m_stroke.IsActive() || Now() - m_lastEraseTime < m_eraseDelay)
    {
        return false;
    }
    const Model::IBrick* brick = FreshHoveredBrick(*m_toolset);
    if (brick == nullptr)
    {
        return false;
    }
    // The time is stamped only once a brick is found, so hovering over empty space does not
    // restart the delay.
    m_lastEraseTime = Now();
    ShowOnBrick(*m_highlight, brick);
    // The command joins the open stroke rather than becoming its own undo step.
    m_stroke.Run(MakeEraseBrickCommand(*brick, *m_model));
    return true;
}

bool EraseBrickMutator::OnCommit()
{
    if (!m_stroke.IsActive())
    {
        return false;
    }
    // The last step runs while the stroke is still open, so a brick reached in the final moment
    // joins the same undo step.
    EraseHovered();
    m_lastEraseTime = 0;
    m_stroke.End();
    return true;
}

void EraseBrickMutator::UpdateHover(std::uint64_t)
{
    // The frame number is ignored. A null brick hides the highlight.
    ShowOnBrick(*m_highlight, FreshHoveredBrick(*m_toolset));
}
} // namespace Editor
