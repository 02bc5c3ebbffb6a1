/*
 * Lets one axis's gradient tool step or reset a component of the hovered brick's gradient through
 * undoable commands. Left and right presses call StepGradient with -1 and +1, and Delete calls
 * ResetGradient. Each reads the brick at the press, edits a copy of its gradient and hands that to
 * SetGradient, which files a command only when the copy differs. The component is treated as an
 * offset from the brick's colour's entry in the default palette ramp, and a step keeps it inside
 * that ramp.
 */
#include "tools/ChangeBrickGradientMutator.h"

#include "base/EditorSettings.h"
#include "base/EditorToolset.h"
#include "commands/SetBrickGradientCommand.h"
#include "tools/MutatorSupport.h"
#include "tools/PaletteSteps.h"

#include <portal/Button.h>
#include <portal/Key.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace Editor
{
namespace
{
// Any value other than X and Y reaches the z component.
int& ComponentOf(Model::IBrick::Gradient& gradient, GradientKind kind)
{
    switch (kind)
    {
    case GradientKind::X:
        return gradient.m_x;
    case GradientKind::Y:
        return gradient.m_y;
    case GradientKind::Z:
        break;
    }
    return gradient.m_z;
}
} // namespace

ChangeBrickGradientMutator::ChangeBrickGradientMutator(boost::intrusive_ptr<Model::IModel> model,
                                                       const IEditorToolset* toolset, GradientKind kind)
    : m_model(std::move(model)), m_toolset(toolset), m_kind(kind),
      m_refreshReactor(MakeRefreshReactor([this](std::uint64_t frameNumber) { UpdateHover(frameNumber); })),
      m_leftBinding(new UniversalReactor(std::nullopt, Window::Button::Left, {})),
      m_rightBinding(new UniversalReactor(std::nullopt, Window::Button::Right, {})),
      m_resetBinding(new UniversalReactor(Window::Key::Delete, std::nullopt, {})),
      m_highlight(MakeHighlight(Settings::BrickHoverHighlightColor, Settings::BrickSelectedHighlightMargin, "Gradient")),
      m_palette(DefaultPalette())
{
    m_rightBinding->SetOnPressed([this] { return StepGradient(1); });
    m_leftBinding->SetOnPressed([this] { return StepGradient(-1); });
    m_resetBinding->SetOnPressed([this] { return ResetGradient(); });
}

bool ChangeBrickGradientMutator::StepGradient(std::int32_t step)
{
    // Limits the step's size, so step plus component is computed in 64 bits below.
    if (step <= -StepLimit || step >= StepLimit)
    {
        return false;
    }
    Model::IBrick* brick = HoveredBrickAtPress(*m_toolset);
    if (brick == nullptr)
    {
        return false;
    }
    const Tools::PaletteEntry entry = m_palette->FindNearest(PaletteColorOf(*brick));
    const std::int64_t position = entry.m_position;
    // A ramp of length 8 has positions 0 to 7; length 0 makes last -1.
    const std::int64_t last = std::int64_t{entry.m_length} - 1;
    Model::IBrick::Gradient gradient = brick->GetGradient();
    int& component = ComponentOf(gradient, m_kind);
    // Counted wide: a gradient read from a file may hold any int.
    const std::int64_t shift = std::int64_t{step} + component;
    // A palette without colours has no ramp to step along.
    if (last < 0 || (position == 0 && shift < 0) || (position == last && shift > 0))
    {
        return true;
    }
    // The offset is clamped so that position plus offset stays on the ramp. At position 3 of a
    // length-8 ramp, component 2 plus step 1 becomes 3. Component 5 plus 1 would reach 9, clamps
    // to 7, and leaves 4.
    component = static_cast<int>(std::clamp(position + shift, std::int64_t{0}, last) - position);
    SetGradient(*brick, gradient);
    return true;
}

bool ChangeBrickGradientMutator::ResetGradient()
{
    Model::IBrick* brick = HoveredBrickAtPress(*m_toolset);
    if (brick == nullptr)
    {
        return false;
    }
    Model::IBrick::Gradient gradient = brick->GetGradient();
    // Only the tool's own axis is zeroed; the other two components keep their values.
    ComponentOf(gradient, m_kind) = 0;
    SetGradient(*brick, gradient);
    return true;
}

void ChangeBrickGradientMutator::SetGradient(Model::IBrick& brick, const Model::IBrick::Gradient& gradient)
{
    // A click at the ramp's end, or a reset of a component already 0, changes nothing: it is taken
    // all the same, but files no undo step and leaves the model unchanged.
    if (gradient != brick.GetGradient())
    {
        ExecuteCommand(*m_toolset, MakeSetBrickGradientCommand(gradient, brick, *m_model));
    }
}

void ChangeBrickGradientMutator::UpdateHover(std::uint64_t)
{
    ShowOnBrick(*m_highlight, FreshHoveredBrick(*m_toolset));
}
} // namespace Editor
