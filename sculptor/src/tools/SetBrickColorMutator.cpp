/*
 * A press on a brick opens a stroke in the toolset's command executor and paints at once. Each
 * hold asks the pace for a brick, passes over bricks already in m_painted or already in the
 * current colour, and runs one colour command through the stroke. Letting go ends the stroke,
 * which gives the hover update back to the refresh reactor.
 */
#include "tools/SetBrickColorMutator.h"

#include "base/EditorSettings.h"
#include "base/EditorToolset.h"
#include "commands/SetBrickColorCommand.h"
#include "tools/MutatorSupport.h"

#include <portal/Button.h>

#include <optional>

namespace Editor
{
SetBrickColorMutator::SetBrickColorMutator(Model::IModel* model, const IEditorToolset* toolset)
    : m_model(model), m_toolset(toolset),
      m_refreshReactor(MakeRefreshReactor([this](std::uint64_t frameNumber) { UpdateHover(frameNumber); })),
      m_stroke(*m_refreshReactor, [this](std::uint64_t frameNumber) { UpdateHover(frameNumber); }),
      m_binding(new UniversalReactor(std::nullopt, Window::Button::Left, {})),
      m_highlight(MakeHighlight(Settings::BrickHoverHighlightColor, Settings::BrickSelectedHighlightMargin, "Sample"))
{
    m_binding->SetOnPressed([this] { return Start(); });
    m_binding->SetOnHold([this] { return PaintHovered(); });
    m_binding->SetOnLetGo([this] { return Release(); });
}

bool SetBrickColorMutator::Start()
{
    // A second press while a stroke is running is refused and left to the camera.
    if (m_stroke.IsActive() || HoveredBrickAtPress(*m_toolset) == nullptr)
    {
        return false;
    }
    m_painted.clear();
    m_stroke.Begin(*m_toolset->GetCommandExecutor());
    PaintHovered();
    return true;
}

bool SetBrickColorMutator::PaintHovered()
{
    if (!m_stroke.IsActive())
    {
        // A hold that finds no stroke running, for example after the executor ended it, returns
        // false.
        return Stop();
    }
    Model::IBrick* brick = m_pace.NextBrick(*m_highlight, *m_toolset);
    if (brick == nullptr)
    {
        return true;
    }
    // The position is recorded before the colour check, so a brick that already had the colour is
    // not looked at again in this stroke.
    if (!m_painted.insert(brick->GetPosition()).second)
    {
        return true;
    }
    const Common::Rgb color = CurrentColor(*m_toolset);
    if (brick->GetColor() == color)
    {
        return true;
    }
    m_stroke.Run(new SetBrickColorCommand(*brick, *m_model, color));
    // The pace starts skipping holds only after a brick has actually changed.
    m_pace.Changed();
    return true;
}

bool SetBrickColorMutator::Release()
{
    if (!m_stroke.IsActive())
    {
        return false;
    }
    Stop();
    return true;
}

bool SetBrickColorMutator::Stop()
{
    m_stroke.End();
    return false;
}

void SetBrickColorMutator::UpdateHover(std::uint64_t)
{
    ShowOnBrick(*m_highlight, FreshHoveredBrick(*m_toolset));
}
} // namespace Editor
