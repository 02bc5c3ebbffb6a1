#pragma once
// Where the paste tool's bricks would land: a box per clipboard brick, in the new-brick colour
// over a free cell, the replace colour over a brick it would erase, and a colour of its own where
// the brick would stick out of the model and be left out. Drawn again only when the position
// moves. Held by value by the paste tool. Main thread only.
#include "BoxHighlight.h"
#include "PooledBoxes.h"

#include <blueprint/Model.h>
#include <common/Coordinates.h>

#include <cstdint>
#include <vector>

namespace Editor
{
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
    void ReleaseAll();

    const IEditorToolset* m_toolset;
    Model::IModel* m_model;
    std::vector<BoxHighlight*> m_shown;
    // No position a placement can reach in a model, so the first Place always draws.
    static constexpr Position Unplaced{65535, 65535, 65535};

    Position m_lastPosition = Unplaced;
    PooledBoxes m_newCells;
    PooledBoxes m_replacedCells;
    PooledBoxes m_outOfModel;
};
} // namespace Editor
