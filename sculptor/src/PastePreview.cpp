/*
 * Shows one pooled box per clipboard brick, shifted to the placement position. Each box's pool,
 * and so its colour, is chosen by whether it lies inside the model and whether a brick already
 * sits at its corner. Every redraw first hands all boxes back to their pools.
 */
#include "PastePreview.h"

#include "Clipboard.h"
#include "EditorSettings.h"
#include "EditorToolset.h"
#include "PasteOffset.h"

namespace Editor
{
PastePreview::PastePreview(const IEditorToolset* toolset, Model::IModel* model)
    : m_toolset(toolset), m_model(model),
      m_newCells(Settings::PositionHighlightMargin, Settings::PositionHighlightColor, "NewBrick"),
      m_replacedCells(Settings::ReplaceHighlightMargin, Settings::ReplaceHighlightColor, "ReplBrick"),
      m_outOfModel(Settings::OutOfModelHighlightMargin, Settings::OutOfModelHighlightColor, "OutOfModel")
{
}

void PastePreview::Place(const Position& position)
{
    // An unchanged position keeps the boxes already shown.
    if (position == m_lastPosition)
    {
        return;
    }
    // The old boxes go back before anything else, so an empty clipboard leaves nothing drawn and
    // keeps m_lastPosition, which makes the next call try again.
    ReleaseAll();
    const Clipboard* clipboard = m_toolset->GetClipboard();
    if (clipboard == nullptr || !clipboard->GetBox())
    {
        return;
    }
    const PasteOffset offset = OffsetOf(position, *clipboard->GetBox());
    const Common::AlignedBox<int> modelBox = m_model->GetBox();
    for (const auto& brick : clipboard->Clones())
    {
        const Common::AlignedBox<int> moved = Moved(brick->GetBox(), offset);
        // A box starts as out of the model; only a box wholly inside the model's box is checked
        // for a brick at its minimum corner.
        PooledBoxes* pool = &m_outOfModel;
        if (modelBox.Contains(moved))
        {
            const Model::IModel::Cell corner{static_cast<unsigned short>(moved.m_min.m_x),
                                             static_cast<unsigned short>(moved.m_min.m_y),
                                             static_cast<unsigned short>(moved.m_min.m_z)};
            pool = m_model->BrickAt(corner) != nullptr ? &m_replacedCells : &m_newCells;
        }
        BoxHighlight* box = pool->Acquire();
        box->SetBox(moved);
        m_shown.push_back(box);
    }
    // Boxes are shown only once every one of them has its place.
    for (BoxHighlight* box : m_shown)
    {
        box->Show();
    }
    m_lastPosition = position;
}

void PastePreview::Clear()
{
    ReleaseAll();
    m_lastPosition = Unplaced;
}

void PastePreview::ReleaseAll()
{
    m_newCells.ReleaseAll();
    m_replacedCells.ReleaseAll();
    m_outOfModel.ReleaseAll();
    m_shown.clear();
}
} // namespace Editor
