#include "highlights/Selection.h"

#include "base/BoxOperations.h"
#include "base/EditorSettings.h"

#include <common/ConfigKeys.h>

#include <cstdint>
#include <utility>

namespace Editor
{
namespace
{
PooledBoxes SelectedBrickBoxes()
{
    const BoxHighlight::Margin margin = Common::Config::ReadKey(Settings::BrickSelectedHighlightMargin);
    return PooledBoxes(margin, Common::Config::ReadKey(Settings::BrickSelectedHighlightColor), "SelBrc");
}
} // namespace

Selection::Selection(ModelSource model) : m_boxes(SelectedBrickBoxes()), m_model(std::move(model))
{
}

void Selection::Add(Model::IBrick* brick)
{
    if (m_multipleSelectionMode == 0)
    {
        Clear();
    }
    // A brick selected again keeps its highlight, moved to where the brick is now. Bricks mostly
    // come in ascending order (a box query's, an undo's), which the hint takes without a search.
    Entry& entry = m_entries.try_emplace(m_entries.end(), brick)->second;
    if (entry.highlight == nullptr)
    {
        entry.brick = brick;
        entry.highlight = m_boxes.Acquire();
    }
    const Box& cells = brick->GetBox();
    entry.highlight->SetBox(cells);
    // A box taken up again was hidden when let go.
    entry.highlight->Show();
    m_highlightsToShow = true;
    m_box = m_box ? UniteBoxes(*m_box, cells) : cells;
    // While the last check still holds, one from outside the model forces the next. Once the model
    // has changed, the next check looks at every entry anyway, this one too: an undo that brings
    // back a hundred thousand bricks and selects them again would check each one twice.
    Model::IModel* model = CurrentModel();
    if (CheckedAgainst(model) && !Holds(model, brick))
    {
        m_checkedModel = nullptr;
    }
}

void Selection::Toggle(Model::IBrick* brick)
{
    const auto found = m_entries.find(brick);
    if (found == m_entries.end())
    {
        Add(brick);
        return;
    }
    const Box removed = brick->GetBox();
    m_boxes.Release(found->second.highlight);
    m_entries.erase(found);
    ShrinkBox(removed);
}

void Selection::Clear()
{
    // Every box handed out is an entry's or given back already.
    m_boxes.ReleaseAll();
    m_entries.clear();
    m_entryBlocks.release();
    m_box.reset();
}

std::vector<Model::IBrick*> Selection::Bricks()
{
    DropBricksGone();
    std::vector<Model::IBrick*> bricks;
    bricks.reserve(m_entries.size());
    for (const auto& [brick, entry] : m_entries)
    {
        bricks.push_back(brick);
    }
    return bricks;
}

bool Selection::IsEmpty()
{
    DropBricksGone();
    return m_entries.empty();
}

std::size_t Selection::Count()
{
    DropBricksGone();
    return m_entries.size();
}

std::optional<Selection::Box> Selection::GetBox()
{
    DropBricksGone();
    return m_box;
}

void Selection::ShowHighlights()
{
    DropBricksGone();
    if (!m_highlightsToShow)
    {
        return;
    }
    m_highlightsToShow = false;
    for (auto& [brick, entry] : m_entries)
    {
        entry.highlight->Show();
    }
}

void Selection::ShrinkBox(const Box& removed)
{
    if (!m_box)
    {
        return;
    }
    // Only whole corners count: a removed brick on a face of the box but at neither of its corners
    // leaves the box as it is, however much smaller the rest would allow.
    if (m_box->Contains(removed) && removed.m_min != m_box->m_min && removed.m_max != m_box->m_max)
    {
        return;
    }
    RecomputeBox();
}

void Selection::RecomputeBox()
{
    m_box.reset();
    for (const auto& [brick, entry] : m_entries)
    {
        m_box = m_box ? UniteBoxes(*m_box, brick->GetBox()) : brick->GetBox();
    }
}

// The model's index tells where it filed the brick. Asking the model for the brick at a cell
// would first run its pending enclosure tests, which the answer does not need: after an undo
// brought back a hundred thousand bricks, selecting them again would run every test there, not
// in the frame's update that runs them anyway.
bool Selection::Holds(Model::IModel* model, Model::IBrick* brick) const
{
    if (model == nullptr)
    {
        return false;
    }
    const auto filed = model->GetSpatialIndex()->CellsOf(brick);
    const Model::IBrick::Position& position = brick->GetPosition();
    return filed && filed->m_min == Vyko::three_dimensional_coordinate<std::int64_t>{position.m_x, position.m_y, position.m_z};
}

Model::IModel* Selection::CurrentModel() const
{
    return m_model ? m_model() : nullptr;
}

// The version is a clock time, shared by edits within one tick and settable; the revision is not,
// and it is never reused by another model.
bool Selection::CheckedAgainst(Model::IModel* model) const
{
    return model != nullptr && model == m_checkedModel && model->GetRevision() == m_checkedRevision;
}

void Selection::DropBricksGone()
{
    Model::IModel* model = CurrentModel();
    if (CheckedAgainst(model))
    {
        return;
    }
    bool erased = false;
    for (auto entry = m_entries.begin(); entry != m_entries.end();)
    {
        if (Holds(model, entry->first))
        {
            ++entry;
            continue;
        }
        m_boxes.Release(entry->second.highlight);
        entry = m_entries.erase(entry);
        erased = true;
    }
    if (erased)
    {
        RecomputeBox();
    }
    m_checkedModel = model;
    m_checkedRevision = model != nullptr ? model->GetRevision() : 0;
}
} // namespace Editor
