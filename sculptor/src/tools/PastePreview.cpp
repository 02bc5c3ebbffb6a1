/*
 * Draws the paste preview, one pooled box per clipboard brick, coloured by class. Place chooses
 * between two paths. A full Redraw releases every box and classifies each brick against the model.
 * A cheap Move applies when the clipboard version, model revision and model box match the last
 * drawing: it shifts all boxes through the shared placement translation and swaps only the boxes
 * whose class changed. m_bricks, m_classes and m_shown stay index-aligned in clipboard order.
 * m_corners, built when the clipboard is taken, lets Move reuse earlier classifications instead of
 * asking the model.
 */
#include "tools/PastePreview.h"

#include "base/EditorSettings.h"
#include "base/EditorToolset.h"
#include "commands/Clipboard.h"

#include <utility>

namespace Editor
{
PastePreview::PastePreview(const IEditorToolset* toolset, Model::IModel* model)
    : m_toolset(toolset), m_model(model),
      m_newCells(Settings::PositionHighlightMargin, Settings::PositionHighlightColor, "NewBrick"),
      m_replacedCells(Settings::ReplaceHighlightMargin, Settings::ReplaceHighlightColor, "ReplBrick"),
      m_outOfModel(Settings::OutOfModelHighlightMargin, Settings::OutOfModelHighlightColor, "OutOfModel")
{
    // The translate op set here is the one that Redraw and Move later overwrite at index 0.
    m_placement.SetOp({Vulkan::TransformOpKind::Translate});
}

void PastePreview::Place(const Position& position)
{
    // Repeated refreshes at the same position do no work.
    if (position == m_lastPosition)
    {
        return;
    }
    const Clipboard* clipboard = m_toolset->GetClipboard();
    if (clipboard == nullptr || !clipboard->GetBox())
    {
        // ReleaseAll also drops m_source, so the next Place with a clipboard goes through Redraw.
        ReleaseAll();
        return;
    }
    const PasteOffset offset = OffsetOf(position, *clipboard->GetBox());
    const Source source{clipboard->GetVersion(), m_model->GetRevision(), m_model->GetBox()};
    // Any change to the model revision or box voids the stored occupancy, so only an identical
    // source may take the incremental path.
    if (m_source == source)
    {
        Move(offset);
    }
    else
    {
        // A changed model alone reuses the copied brick boxes and corner table. Only a new
        // clipboard version copies them again.
        if (m_takenVersion != source.clipboardVersion)
        {
            TakeClipboard(*clipboard);
        }
        Redraw(offset);
    }
    m_source = source;
    m_offset = offset;
    m_lastPosition = position;
}

void PastePreview::Clear()
{
    ReleaseAll();
    // Unplaced matches no reachable position, so the next Place is not skipped as a repeat.
    m_lastPosition = Unplaced;
}

void PastePreview::TakeClipboard(const Clipboard& clipboard)
{
    m_bricks.clear();
    m_bricks.reserve(clipboard.Clones().size());
    for (const auto& brick : clipboard.Clones())
    {
        m_bricks.push_back(brick->GetBox());
    }
    // The table spans the clipboard's own box, so Move's corner look-ups use clipboard
    // coordinates.
    m_corners.Build(m_bricks, *clipboard.GetBox());
    m_takenVersion = clipboard.GetVersion();
}

void PastePreview::Redraw(const PasteOffset& offset)
{
    ReleaseAll();
    m_drawnOffset = offset;
    // A zero translation makes the boxes' own cells, set at m_drawnOffset, their shown place.
    m_placement.SetOp({Vulkan::TransformOpKind::Translate}, 0);
    const Box modelBox = m_model->GetBox();
    m_classes.resize(m_bricks.size());
    for (std::size_t index = 0; index < m_bricks.size(); ++index)
    {
        const Box moved = Moved(m_bricks[index], offset);
        m_classes[index] = Classify(moved, modelBox, [this, &moved] { return Occupied(moved); });
        // ReleaseAll emptied m_shown, so push_back keeps it aligned with m_bricks by index.
        m_shown.push_back(Take(m_classes[index], index));
    }
    for (BoxHighlight* box : m_shown)
    {
        box->Show();
    }
}

void PastePreview::Move(const PasteOffset& offset)
{
    const Box modelBox = m_model->GetBox();
    // A brick now lands on the cell where the brick this far ahead of it in the clipboard landed
    // before, whose occupant is known already.
    const PasteOffset step{offset.m_x - m_offset.m_x, offset.m_y - m_offset.m_y, offset.m_z - m_offset.m_z};
    m_nextClasses.resize(m_bricks.size());
    for (std::size_t index = 0; index < m_bricks.size(); ++index)
    {
        const Box moved = Moved(m_bricks[index], offset);
        m_nextClasses[index] = Classify(moved, modelBox, [&] {
            const Box& own = m_bricks[index];
            const std::int32_t before =
                m_corners.At({own.m_min.m_x + step.m_x, own.m_min.m_y + step.m_y, own.m_min.m_z + step.m_z});
            // An OutOfModel class holds no occupancy, because Occupied was never asked for it, so
            // that case falls through to the model.
            if (before != ClipboardCorners::None && m_classes[static_cast<std::size_t>(before)] != CellClass::OutOfModel)
            {
                return m_classes[static_cast<std::size_t>(before)] == CellClass::Replaced;
            }
            return Occupied(moved);
        });
    }
    // Boxes keep the cells they were drawn at, so the placement translates by the current offset
    // minus the drawn one. For example, drawn at (4,0,0) and now at (5,0,0), the translation is
    // (1,0,0).
    m_placement.SetOp({Vulkan::TransformOpKind::Translate, static_cast<float>(offset.m_x - m_drawnOffset.m_x),
                       static_cast<float>(offset.m_y - m_drawnOffset.m_y), static_cast<float>(offset.m_z - m_drawnOffset.m_z)},
                      0);
    for (std::size_t index = 0; index < m_bricks.size(); ++index)
    {
        if (m_nextClasses[index] != m_classes[index])
        {
            BoxHighlight*& box = m_shown[index];
            PoolOf(m_classes[index]).Release(box);
            // Take places the new box at the drawn offset too, so the placement moves it along
            // with the rest.
            box = Take(m_nextClasses[index], index);
            box->Show();
        }
    }
    // Swapping keeps the current classes in m_classes and reuses the other vector's storage next
    // time.
    std::swap(m_classes, m_nextClasses);
}

BoxHighlight* PastePreview::Take(CellClass cellClass, std::size_t brick)
{
    BoxHighlight* box = PoolOf(cellClass).Acquire();
    // Parenting to the placement is what lets one translation move every box.
    box->SetParent(&m_placement);
    box->SetBox(Moved(m_bricks[brick], m_drawnOffset));
    return box;
}

template <class IsOccupied>
PastePreview::CellClass PastePreview::Classify(const Box& moved, const Box& modelBox, IsOccupied&& occupied) const
{
    // The containment check comes first, so Occupied is never asked about a box outside the model.
    if (!modelBox.Contains(moved))
    {
        return CellClass::OutOfModel;
    }
    return occupied() ? CellClass::Replaced : CellClass::New;
}

bool PastePreview::Occupied(const Box& moved) const
{
    // Only the minimum-corner cell is looked up, matching the corner-based reuse in Move.
    return m_model->BrickAt({static_cast<unsigned short>(moved.m_min.m_x), static_cast<unsigned short>(moved.m_min.m_y),
                             static_cast<unsigned short>(moved.m_min.m_z)}) != nullptr;
}

PooledBoxes& PastePreview::PoolOf(CellClass cellClass)
{
    switch (cellClass)
    {
    case CellClass::New:
        return m_newCells;
    case CellClass::Replaced:
        return m_replacedCells;
    case CellClass::OutOfModel:
        // OutOfModel falls through to the pool returned after the switch.
        break;
    }
    return m_outOfModel;
}

void PastePreview::ReleaseAll()
{
    m_newCells.ReleaseAll();
    m_replacedCells.ReleaseAll();
    m_outOfModel.ReleaseAll();
    m_shown.clear();
    // Dropping the source forces the next Place through Redraw.
    m_source.reset();
}
} // namespace Editor
