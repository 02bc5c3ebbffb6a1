/*
 * Gives the place tool two placements, each a highlight and a left-button binding, and routes both
 * presses to Place. Target chooses the cells: in replace mode it uses the hovered brick's box when
 * there is one, and otherwise the brick query's placement cell. A per-frame reactor shows the
 * highlight of the current kind and hides the other. Place repeats the same inside-the-model
 * check, then files an add-brick command at the target's minimum corner.
 */
#include "tools/AddBrickMutator.h"

#include "base/EditorSettings.h"
#include "base/EditorToolset.h"
#include "commands/AddBrickCommand.h"
#include "query/BrickQuery.h"
#include "tools/MutatorSupport.h"


namespace Editor
{
namespace
{
// Per placement kind: the highlight's name, its colour and margin settings, and the modifier keys
// its binding needs.
struct PlacementSetup
{
    const char* name;
    const Common::Config::KeyWithDefault<Common::Rgb>& color;
    const Common::Config::KeyWithDefault<BoxHighlight::Margin>& margin;
    Window::ModeSet modes;
};

const PlacementSetup& SetupOf(PlacementKind kind)
{
    static const PlacementSetup top{"TopPlacement", Settings::PositionHighlightColor, Settings::PositionHighlightMargin,
                                    {}};
    static const PlacementSetup replace{"Replace", Settings::ReplaceHighlightColor, Settings::ReplaceHighlightMargin,
                                        {Window::Mode::LeftControl}};
    // Any kind other than top placement gets the replace setup.
    return kind == PlacementKind::TopPlacement ? top : replace;
}

// Place checks that the box lies inside the model's box before calling this, so the minimum corner
// fits the unsigned cast.
Model::IModel::Cell CornerOf(const Common::AlignedBox<int>& box)
{
    return {static_cast<unsigned short>(box.m_min.m_x), static_cast<unsigned short>(box.m_min.m_y),
            static_cast<unsigned short>(box.m_min.m_z)};
}
} // namespace

AddBrickMutator::AddBrickMutator(Model::BrickKind kind, Model::IModel* model, const IEditorToolset* toolset)
    : m_kind(kind), m_model(model), m_toolset(toolset),
      m_refreshReactor(MakeRefreshReactor([this](std::uint64_t frameNumber) { UpdateHover(frameNumber); }))
{
    for (const PlacementKind placementKind : {PlacementKind::TopPlacement, PlacementKind::Replace})
    {
        const PlacementSetup& setup = SetupOf(placementKind);
        Placement& placement = m_placements[placementKind];
        placement.highlight = MakeHighlight(setup.color, setup.margin, setup.name);
        // Top placement binds the plain left button and replace binds left button with left Ctrl,
        // following the setup's modes.
        placement.binding = new UniversalReactor(std::nullopt, Window::Button::Left, setup.modes);
        placement.binding->SetOnPressed([this] { return Place(); });
    }
}

bool AddBrickMutator::Place()
{
    CatchUpWithPointer(*m_toolset);
    const auto target = Target();
    if (!target || !m_model->GetBox().Contains(*target))
    {
        return false;
    }
    return ExecuteCommand(*m_toolset, MakeAddBrickCommand(CornerOf(*target), CurrentColor(*m_toolset), m_kind, *m_model));
}

std::optional<Common::AlignedBox<int>> AddBrickMutator::Target() const
{
    const BrickQuery* query = m_toolset->GetBrickQuery();
    if (query == nullptr)
    {
        return std::nullopt;
    }
    // With nothing hovered, replace falls back to the placement cell, so the click adds rather
    // than replaces.
    if (CurrentKind() == PlacementKind::Replace)
    {
        if (const Model::IBrick* hovered = FreshHoveredBrick(*m_toolset))
        {
            return hovered->GetBox();
        }
    }
    return query->GetPlacementCell();
}

PlacementKind AddBrickMutator::CurrentKind()
{
    return LeftControlHeld() ? PlacementKind::Replace : PlacementKind::TopPlacement;
}

void AddBrickMutator::UpdateHover(std::uint64_t)
{
    const PlacementKind kind = CurrentKind();
    BoxHighlight& current = *m_placements.at(kind).highlight;
    // The query offers cells around the model too; a highlight there would promise a brick that a
    // click does not place.
    const auto target = Target();
    if (target && m_model->GetBox().Contains(*target))
    {
        current.SetBox(*target);
        current.Show();
    }
    else
    {
        current.Hide();
    }
    // The other kind's highlight is always hidden, so at most one shows at a time.
    m_placements.at(kind == PlacementKind::Replace ? PlacementKind::TopPlacement : PlacementKind::Replace).highlight->Hide();
}
} // namespace Editor
