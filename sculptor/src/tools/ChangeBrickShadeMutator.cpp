/*
 * Runs the shade tool's strokes. A press with a brick under the cursor begins a Stroke on the
 * command executor, and each hold of the same button shades the next brick that StrokePace yields.
 * The release, or a hold of the other button, ends the stroke. Bricks shaded so far are remembered
 * by position and cleared at each start, so each changes at most once per stroke. ShadeOf steps
 * one entry along the brick's colour's ramp in the default palette, and only when that ramp is
 * also the current colour's.
 */
#include "tools/ChangeBrickShadeMutator.h"

#include "base/EditorSettings.h"
#include "base/EditorToolset.h"
#include "commands/SetBrickColorCommand.h"
#include "tools/MutatorSupport.h"
#include "tools/PaletteSteps.h"

#include <portal/Button.h>

namespace Editor
{
ChangeBrickShadeMutator::ChangeBrickShadeMutator(Model::IModel* model, const IEditorToolset* toolset)
    : m_model(model), m_toolset(toolset),
      m_refreshReactor(MakeRefreshReactor([this](std::uint64_t frameNumber) { UpdateHover(frameNumber); })),
      m_stroke(*m_refreshReactor, [this](std::uint64_t frameNumber) { UpdateHover(frameNumber); }),
      m_leftBinding(new UniversalReactor(std::nullopt, Window::Button::Left, {})),
      m_rightBinding(new UniversalReactor(std::nullopt, Window::Button::Right, {})),
      m_highlight(MakeHighlight(Settings::BrickHoverHighlightColor, Settings::BrickSelectedHighlightMargin, "Shade")),
      m_palette(DefaultPalette())
{
    // Both buttons get the same three handlers and differ only in the direction they pass.
    const auto attach = [this](UniversalReactor& binding, ShadeDirection direction) {
        binding.SetOnHold([this, direction] { return ShadeHovered(direction); });
        binding.SetOnPressed([this, direction] { return Start(direction); });
        binding.SetOnLetGo([this, direction] { return Release(direction); });
    };
    attach(*m_rightBinding, ShadeDirection::Lighter);
    attach(*m_leftBinding, ShadeDirection::Darker);
}

bool ChangeBrickShadeMutator::Start(ShadeDirection direction)
{
    // The direction is the stroke's: a stroke ended from outside the tool (an undo, a change of
    // tool) leaves it behind.
    if (m_stroke.IsActive() || HoveredBrickAtPress(*m_toolset) == nullptr)
    {
        return false;
    }
    m_direction = direction;
    // Each stroke starts with no bricks marked, so a brick shaded in the last stroke can be shaded
    // again.
    m_shaded.clear();
    m_stroke.Begin(*m_toolset->GetCommandExecutor());
    // The press itself shades the hovered brick, before any hold arrives.
    ShadeHovered(direction);
    return true;
}

bool ChangeBrickShadeMutator::ShadeHovered(ShadeDirection direction)
{
    if (!m_stroke.IsActive() || direction != m_direction)
    {
        return Stop();
    }
    Model::IBrick* brick = m_pace.NextBrick(*m_highlight, *m_toolset);
    if (brick == nullptr)
    {
        // A null brick leaves the stroke running with nothing shaded this time.
        return true;
    }
    // Keyed by position: a stroke dragged back and forth over the same bricks darkens each of them
    // by one step only.
    if (m_shaded.contains(brick->GetPosition()))
    {
        return true;
    }
    const auto shade = ShadeOf(*brick, direction);
    if (!shade)
    {
        return true;
    }
    m_shaded.insert(brick->GetPosition());
    m_stroke.Run(new SetBrickColorCommand(*brick, *m_model, *shade));
    m_pace.Changed();
    return true;
}

std::optional<Common::Rgb> ChangeBrickShadeMutator::ShadeOf(const Model::IBrick& brick, ShadeDirection direction) const
{
    const Tools::PaletteEntry current = m_palette->FindNearest(CurrentPaletteColor(*m_toolset));
    const Tools::PaletteEntry own = m_palette->FindNearest(PaletteColorOf(brick));
    // Both colours are matched to their nearest palette entries, and a brick in a different ramp
    // from the current colour is left alone.
    if (own.m_ramp != current.m_ramp)
    {
        return std::nullopt;
    }
    Tools::PaletteEntry shade = own;
    if (direction == ShadeDirection::Darker)
    {
        // Position 0 is the darkest entry. In a ramp of length 6 the lightest is 5, so position 5
        // refuses Lighter.
        if (own.m_position == 0)
        {
            return std::nullopt;
        }
        --shade.m_position;
    }
    else
    {
        if (own.m_position + 1 >= own.m_length)
        {
            return std::nullopt;
        }
        ++shade.m_position;
    }
    return RgbOf(m_palette->GetColor(shade));
}

bool ChangeBrickShadeMutator::Release(ShadeDirection direction)
{
    if (!m_stroke.IsActive() || m_direction != direction)
    {
        return false;
    }
    Stop();
    return true;
}

bool ChangeBrickShadeMutator::Stop()
{
    // Resetting to None makes later holds and releases of either button find no stroke of theirs.
    m_direction = ShadeDirection::None;
    m_stroke.End();
    return false;
}

void ChangeBrickShadeMutator::UpdateHover(std::uint64_t)
{
    ShowOnBrick(*m_highlight, FreshHoveredBrick(*m_toolset));
}
} // namespace Editor
