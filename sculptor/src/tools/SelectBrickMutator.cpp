/*
 * Two left-button bindings, one without modes and one with left Ctrl, share the same press, hold
 * and release handlers and differ only in the selection kind they pass on release. A press on a
 * brick starts a drag and clears the refresh reactor, which stops the per-frame hover update. Each
 * hold moves the drag's end onto the hovered brick and brings the pooled drag highlights up to
 * date with the box. The release applies the box's bricks to the selection, gives the hover update
 * back to the refresh reactor and returns the pooled boxes. m_marked records the box, model and
 * revision the highlights were built for, so a hold that changes nothing does no work.
 */
#include "tools/SelectBrickMutator.h"

#include "base/BoxOperations.h"
#include "base/EditorSettings.h"
#include "base/EditorToolset.h"
#include "highlights/Selection.h"
#include "query/DragReach.h"
#include "tools/MutatorSupport.h"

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
    // Index 0 must be the plain button and index 1 the Ctrl one, because the attach calls below
    // pick them by index for Replace and Extend.
    m_bindings.push_back(new UniversalReactor(std::nullopt, Window::Button::Left, {}));
    m_bindings.push_back(new UniversalReactor(std::nullopt, Window::Button::Left, {Window::Mode::LeftControl}));
    const auto attach = [this](UniversalReactor& binding, SelectionKind kind) {
        binding.SetOnPressed([this] { return BeginDrag(); });
        binding.SetOnHold([this] { return UpdateDrag(); });
        // Only the release handler needs the kind, so it alone captures kind, by value; the press
        // and hold handlers are the same for both bindings.
        binding.SetOnReleased([this, kind] { return OnCommit(kind); });
    };
    attach(*m_bindings[0], SelectionKind::Replace);
    attach(*m_bindings[1], SelectionKind::Extend);
    m_hoverHighlight = m_pool.Acquire();
    m_hoverHighlight->Hide();
    // Until a press clears it, this runs UpdateHover every frame so the hover highlight follows
    // the cursor.
    m_refreshReactor = MakeRefreshReactor([this](std::uint64_t frameNumber) { UpdateHover(frameNumber); });
}

bool SelectBrickMutator::BeginDrag()
{
    const Model::IBrick* brick = HoveredBrickAtPress(*m_toolset);
    if (brick == nullptr)
    {
        return false;
    }
    m_dragging = true;
    // Start and end are both the pressed brick, so a click without any movement gives a box of
    // that one brick's cell.
    m_dragStart = m_dragEnd = brick->GetPosition();
    // The hover highlight stays where the drag began; the drag's own highlights take over.
    m_refreshReactor->Clear();
    return true;
}

SelectBrickMutator::Box SelectBrickMutator::DragBox() const
{
    return UprightBox(
        {{m_dragStart.m_x, m_dragStart.m_y, m_dragStart.m_z}, {m_dragEnd.m_x, m_dragEnd.m_y, m_dragEnd.m_z}});
}

std::vector<Model::IBrick*> SelectBrickMutator::BricksInDrag() const
{
    const Model::SpatialIndex* index = m_toolset->GetSpatialIndex();
    // Without a spatial index the result is empty, so a release then selects nothing.
    return index == nullptr ? std::vector<Model::IBrick*>{} : BricksReached(*index, DragBox());
}

bool SelectBrickMutator::UpdateDrag()
{
    if (!m_dragging)
    {
        return false;
    }
    // When the cursor is off every brick, the end keeps its last position, so the box does not
    // collapse.
    if (const Model::IBrick* hovered = FreshHoveredBrick(*m_toolset))
    {
        m_dragEnd = hovered->GetPosition();
    }
    // This runs even when the end did not move, so an edit that bumps the model's revision is
    // still caught.
    MarkBricksInDrag();
    return false;
}

void SelectBrickMutator::MarkBricksInDrag()
{
    const Model::IModel* model = m_toolset->GetModel();
    // Without a model the revision is 0, so the comparison rests on the box and the null model
    // pointer alone.
    const Marked now{DragBox(), model, model != nullptr ? model->GetRevision() : 0};
    if (m_marked == now)
    {
        return;
    }
    // The update is incremental only for the same model at the same revision. For example, if the
    // end moves from x=2 to x=3, only bricks in the new x=3 slice enter.
    if (model != nullptr && m_marked && m_marked->model == model && m_marked->revision == now.revision)
    {
        // Only bricks that entered or left the box change; the others keep their highlights.
        const ReachChange change = ChangeOfReach(*model->GetSpatialIndex(), m_marked->drag, now.drag);
        for (const Model::IBrick* brick : change.left)
        {
            Unmark(*brick);
        }
        for (const Model::IBrick* brick : change.entered)
        {
            Mark(*brick);
        }
    }
    else
    {
        // An edit during the drag (an undo, a delete) may have taken bricks out of the box or put
        // them in, and the old marks may name bricks that are gone: every brick is marked anew.
        UnmarkAll();
        if (model != nullptr)
        {
            for (const Model::IBrick* brick : BricksReached(*model->GetSpatialIndex(), now.drag))
            {
                Mark(*brick);
            }
        }
    }
    m_marked = now;
}

void SelectBrickMutator::Mark(const Model::IBrick& brick)
{
    const Box& box = brick.GetBox();
    // The map is keyed by the cell box, not by the brick, so a second brick with the same box adds
    // no second highlight.
    const auto [entry, added] = m_dragHighlights.try_emplace(box, nullptr);
    if (!added)
    {
        return;
    }
    // Boxes given back by the steps before are taken again first.
    entry->second = m_pool.Acquire();
    entry->second->SetBox(box);
    entry->second->Show();
}

void SelectBrickMutator::Unmark(const Model::IBrick& brick)
{
    const auto entry = m_dragHighlights.find(brick.GetBox());
    if (entry == m_dragHighlights.end())
    {
        return;
    }
    // The highlight goes back to the pool before the map entry that holds it is erased.
    m_pool.Release(entry->second);
    m_dragHighlights.erase(entry);
}

void SelectBrickMutator::UnmarkAll()
{
    for (const auto& [box, highlight] : m_dragHighlights)
    {
        m_pool.Release(highlight);
    }
    m_dragHighlights.clear();
}

bool SelectBrickMutator::OnCommit(SelectionKind kind)
{
    if (!m_dragging)
    {
        return false;
    }
    // Takes in the brick under the cursor at the release, which no hold may have seen yet.
    UpdateDrag();
    // This is cleared only after UpdateDrag, which would otherwise return at once without taking
    // in the last hovered brick.
    m_dragging = false;
    if (Selection* selection = m_toolset->GetSelection())
    {
        if (kind == SelectionKind::Replace)
        {
            selection->Clear();
        }
        selection->SetMultipleSelectionMode(1);
        // The bricks are queried again from the index rather than read from the marks. After
        // Replace has cleared the selection, each toggle selects its brick; with Extend, each
        // toggle flips that brick's state.
        for (Model::IBrick* brick : BricksInDrag())
        {
            selection->Toggle(brick);
        }
    }
    m_refreshReactor->SetCallback([this](std::uint64_t frameNumber) { UpdateHover(frameNumber); });
    // The map is cleared without releasing its entries one by one, because ReleaseAll below
    // returns them all together. Resetting m_marked makes the next drag's first step mark every
    // brick from scratch.
    m_dragHighlights.clear();
    m_marked.reset();
    m_pool.ReleaseAll();
    return true;
}

void SelectBrickMutator::UpdateHover(std::uint64_t)
{
    ShowOnBrick(*m_hoverHighlight, FreshHoveredBrick(*m_toolset));
}
} // namespace Editor
