/*
 * Selects bricks by dragging over them with the left button. Plain left replaces the selection and
 * Ctrl+left extends it. A press starts the drag on the hovered brick and stops hover tracking.
 * Each hold moves the drag's far end to the hovered brick and reuses highlights from one pool for
 * the boxes it reaches. The release toggles every brick in the final drag box into the selection,
 * then resumes hover tracking.
 */
#include "SelectBrickMutator.h"

#include "BoxOperations.h"
#include "EditorSettings.h"
#include "EditorToolset.h"
#include "MutatorSupport.h"
#include "Selection.h"

#include <blueprint/SpatialIndex.h>
#include <portal/Button.h>
#include <portal/Mode.h>

#include <optional>
#include <utility>

namespace Editor
{
SelectBrickMutator::SelectBrickMutator(const IEditorToolset* toolset)
    : m_toolset(toolset),
      m_pool(Settings::BrickHoverHighlightMargin, Settings::BrickHoverHighlightColor, "HoveredBrick")
{
    // The first binding is plain left, the second is left with left Control; attach below gives
    // them Replace and Extend.
    m_bindings.push_back(new UniversalReactor(std::nullopt, Window::Button::Left, {}));
    m_bindings.push_back(new UniversalReactor(std::nullopt, Window::Button::Left, {Window::Mode::LeftControl}));
    const auto attach = [this](UniversalReactor& binding, SelectionKind kind) {
        binding.SetOnPressed([this] { return BeginDrag(); });
        binding.SetOnHold([this] { return UpdateDrag(); });
        binding.SetOnReleased([this, kind] { return OnCommit(kind); });
    };
    attach(*m_bindings[0], SelectionKind::Replace);
    attach(*m_bindings[1], SelectionKind::Extend);
    // The hover highlight comes from the same pool as the drag highlights and starts hidden.
    m_hoverHighlight = m_pool.Acquire();
    m_hoverHighlight->Hide();
    m_refreshReactor = MakeRefreshReactor([this](std::uint64_t frameNumber) { UpdateHover(frameNumber); });
}

bool SelectBrickMutator::BeginDrag()
{
    CatchUpWithPointer(*m_toolset);
    const Model::IBrick* brick = FreshHoveredBrick(*m_toolset);
    if (brick == nullptr)
    {
        return false;
    }
    m_dragging = true;
    // Both ends start at the pressed brick, so a click without movement selects just that brick.
    m_dragStart = m_dragEnd = brick->GetPosition();
    // The hover highlight stays where the drag began; the drag's own highlights take over.
    m_refreshReactor->Clear();
    return true;
}

std::vector<Model::IBrick*> SelectBrickMutator::BricksInDrag() const
{
    const Model::SpatialIndex* index = m_toolset->GetSpatialIndex();
    if (index == nullptr)
    {
        return {};
    }
    // The box is built from the two drag ends and serves both the index query and the exact test
    // below.
    const Box drag = UprightBox({{m_dragStart.m_x, m_dragStart.m_y, m_dragStart.m_z},
                                 {m_dragEnd.m_x, m_dragEnd.m_y, m_dragEnd.m_z}});
    // Integer cells become float ranges that cover the whole last cell: cells 3 to 5 query 3.0 to
    // 6.0.
    const auto low = [](int cell) { return static_cast<float>(cell); };
    const auto high = [](int cell) { return static_cast<float>(cell) + 1.0f; };
    const Model::SpatialIndex::Box query{{low(drag.m_min.m_x), low(drag.m_min.m_y), low(drag.m_min.m_z)},
                                         {high(drag.m_max.m_x), high(drag.m_max.m_y), high(drag.m_max.m_z)}};
    std::vector<Model::IBrick*> bricks = index->QueryBox(query);
    // Only bricks whose own box meets the drag box are kept, whatever the index returned.
    std::erase_if(bricks, [&drag](const Model::IBrick* brick) { return !IntersectBoxes(brick->GetBox(), drag); });
    return bricks;
}

bool SelectBrickMutator::UpdateDrag()
{
    if (!m_dragging)
    {
        return false;
    }
    const Model::IBrick* hovered = FreshHoveredBrick(*m_toolset);
    // Nothing is redrawn without a hovered brick or when the far end stays on the same brick
    // position.
    if (hovered == nullptr || hovered->GetPosition() == m_dragEnd)
    {
        return false;
    }
    m_dragEnd = hovered->GetPosition();

    // Keyed by box, so two bricks with the same box share one highlight.
    std::map<Box, BoxHighlight*, BoxOrder> highlights;
    for (const Model::IBrick* brick : BricksInDrag())
    {
        highlights.emplace(brick->GetBox(), nullptr);
    }
    // A box still reached keeps its highlight, so only what changed is redrawn.
    for (auto& [box, highlight] : highlights)
    {
        if (const auto kept = m_dragHighlights.find(box); kept != m_dragHighlights.end())
        {
            highlight = kept->second;
            m_dragHighlights.erase(kept);
        }
    }
    for (auto& [box, highlight] : highlights)
    {
        if (highlight != nullptr)
        {
            continue;
        }
        // A highlight from the last hold that is no longer needed is reused before a new one is
        // taken from the pool.
        if (m_dragHighlights.empty())
        {
            highlight = m_pool.Acquire();
        }
        else
        {
            highlight = m_dragHighlights.begin()->second;
            m_dragHighlights.erase(m_dragHighlights.begin());
        }
    }
    for (const auto& [box, highlight] : highlights)
    {
        highlight->SetBox(box);
        highlight->Show();
    }
    // Highlights left over in the old map are hidden and returned to the pool's free list.
    for (const auto& [box, highlight] : m_dragHighlights)
    {
        m_pool.FreeBoxes().push_back(highlight);
        highlight->Hide();
    }
    m_dragHighlights = std::move(highlights);
    return false;
}

bool SelectBrickMutator::OnCommit(SelectionKind kind)
{
    if (!m_dragging)
    {
        return false;
    }
    // Takes in the brick under the cursor at the release, which no hold may have seen yet.
    UpdateDrag();
    m_dragging = false;
    // Without a selection the drag still ends and its highlights are released.
    if (Selection* selection = m_toolset->GetSelection())
    {
        // Replace clears first; Extend keeps the current selection and toggles the dragged bricks
        // into it.
        if (kind == SelectionKind::Replace)
        {
            selection->Clear();
        }
        selection->SetMultipleSelectionMode(1);
        for (Model::IBrick* brick : BricksInDrag())
        {
            selection->Toggle(brick);
        }
    }
    // Hover tracking resumes, since BeginDrag cleared it.
    m_refreshReactor->SetCallback([this](std::uint64_t frameNumber) { UpdateHover(frameNumber); });
    m_dragHighlights.clear();
    m_pool.ReleaseAll();
    return true;
}

void SelectBrickMutator::UpdateHover(std::uint64_t)
{
    ShowOnBrick(*m_hoverHighlight, FreshHoveredBrick(*m_toolset));
}
} // namespace Editor
