#pragma once
// Where the paste tool's bricks would land: a box per clipboard brick, in the new-brick colour
// over a free cell, the replace colour over a brick it would erase, and a colour of its own where
// the brick would stick out of the model and be left out. Drawn again only when the position
// moves. Held by value by the paste tool. Main thread only.
//
// A large clipboard follows the cursor at the cost of its changes, not of its size: while the
// clipboard and the model stay as they were, a new position moves all boxes on show at once by
// their shared parent placement, looks up in the model only the cells the last position did not
// cover, and swaps a box for one of another colour only where a brick's class changed. The boxes'
// own cells are therefore where they stood when they were last drawn anew.
#include "highlights/BoxHighlight.h"
#include "highlights/PooledBoxes.h"
#include "tools/ClipboardCorners.h"
#include "tools/PasteOffset.h"

#include <blueprint/Model.h>
#include <common/AlignedBox.h>
#include <common/Coordinates.h>
#include <prism/Transformer.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace Editor
{
class Clipboard;
class IEditorToolset;

class PastePreview
{
public:
    using Position = Vyko::three_dimensional_coordinate<std::int32_t>;

    // Neither pointer is owned. Throws Common::ApplicationErrorException on a highlight setting
    // that does not parse.
    PastePreview(const IEditorToolset* toolset, Model::IModel* model);

    // The clipboard's box with its minimum corner at the position.
    void Place(const Position& position);
    // Hides every box and forgets the position, so the next Place draws even at the same one.
    void Clear();

private:
    using Box = Common::AlignedBox<int>;

    enum class CellClass : std::uint8_t
    {
        New,
        Replaced,
        OutOfModel,
    };

    // What the boxes on show were drawn from.
    struct Source
    {
        // Versions of clipboards never repeat, so the version names the contents.
        std::uint64_t clipboardVersion = 0;
        std::uint64_t modelRevision = 0;
        Box modelBox;

        bool operator==(const Source&) const = default;
    };

    void Redraw(const PasteOffset& offset);
    void Move(const PasteOffset& offset);
    void TakeClipboard(const Clipboard& clipboard);
    // The class of the moved brick; occupied tells whether a brick covers its minimum corner,
    // asked only when the box lies in the model.
    template <class IsOccupied>
    CellClass Classify(const Box& moved, const Box& modelBox, IsOccupied&& occupied) const;
    bool Occupied(const Box& moved) const;
    // A box of the class's pool on the brick's cells as drawn at the drawn offset.
    BoxHighlight* Take(CellClass cellClass, std::size_t brick);
    PooledBoxes& PoolOf(CellClass cellClass);
    void ReleaseAll();

    const IEditorToolset* m_toolset;
    Model::IModel* m_model;
    // One per clipboard brick, in clipboard order, beside the class it was shown in.
    std::vector<BoxHighlight*> m_shown;
    std::vector<CellClass> m_classes;
    std::vector<CellClass> m_nextClasses;
    // The clipboard as the boxes were drawn from it: its bricks' boxes, and where their corners lie.
    std::vector<Box> m_bricks;
    ClipboardCorners m_corners;
    std::uint64_t m_takenVersion = 0;
    std::optional<Source> m_source;
    PasteOffset m_offset;
    // The offset the boxes' own cells were drawn at, and the placement that moves them from
    // there to the current offset: their parent, so it outlives the pools below.
    PasteOffset m_drawnOffset;
    Vulkan::Transformer m_placement;
    // No position a placement can reach in a model, so the first Place always draws.
    static constexpr Position Unplaced{65535, 65535, 65535};

    Position m_lastPosition = Unplaced;
    PooledBoxes m_newCells;
    PooledBoxes m_replacedCells;
    PooledBoxes m_outOfModel;
};
} // namespace Editor
