#pragma once
// The select tool: a drag with the left button from one brick to another marks every brick the
// box between them reaches; on release they become the selection, or, with left Ctrl held at the
// release, are toggled in it. The camera input still sees the button held during a drag. Main
// thread only.
#include "base/CellOrder.h"
#include "base/UniversalReactor.h"
#include "highlights/BoxHighlight.h"
#include "highlights/PooledBoxes.h"
#include "tools/Mutator.h"

#include <bedrock/FrameUtility.h>
#include <blueprint/Brick.h>
#include <blueprint/Model.h>
#include <blueprint/SpatialIndex.h>
#include <common/AlignedBox.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace Editor
{
class IEditorToolset;

enum class SelectionKind : std::int32_t
{
    // The selection is emptied first, so every dragged brick ends up selected.
    Replace = 0,
    // Dragged bricks already selected leave the selection, the others join it.
    Extend = 1,
};

class SelectBrickMutator final : public IMutator
{
public:
    // The toolset is not owned: the editor drops the tool before it. Throws
    // Common::ApplicationErrorException on a highlight setting that does not parse.
    explicit SelectBrickMutator(const IEditorToolset* toolset);

    // Starts a drag on the brick under the cursor; false, leaving the press to the camera, without
    // one.
    bool BeginDrag();
    // Follows the cursor onto another brick, marking every brick the drag now reaches, also when
    // the model has changed under a drag that stands still. Always false: the camera input keeps
    // seeing the held button.
    bool UpdateDrag();
    // Ends the drag and hands the marked bricks to the selection. False when no drag runs.
    bool OnCommit(SelectionKind kind);
    // The bricks whose cells meet the box from the drag's start to its end, both cells included,
    // in the spatial index's order; none without a document.
    std::vector<Model::IBrick*> BricksInDrag() const;

private:
    using Box = Common::AlignedBox<int>;

    void UpdateHover(std::uint64_t frameNumber);
    Box DragBox() const;
    // The marks brought up to the drag box and the model as they are now.
    void MarkBricksInDrag();
    // A highlight on the brick's cells, unless its box has one already.
    void Mark(const Model::IBrick& brick);
    void Unmark(const Model::IBrick& brick);
    void UnmarkAll();

    const IEditorToolset* m_toolset;
    Model::IBrick::Position m_dragStart{};
    Model::IBrick::Position m_dragEnd{};
    // One highlight per distinct cell box the drag reaches; the pool owns them.
    std::map<Box, BoxHighlight*, BoxOrder> m_dragHighlights;
    // What the highlights show: the drag box and the model as it was when they were set; none
    // before the first step of a drag, which marks every brick it reaches.
    struct Marked
    {
        Box drag;
        const Model::IModel* model;
        std::uint64_t revision;

        friend bool operator==(const Marked&, const Marked&) = default;
    };
    std::optional<Marked> m_marked;
    // Left button alone, then with left Ctrl.
    std::vector<boost::intrusive_ptr<UniversalReactor>> m_bindings;
    // The pool's first box; between drags it marks the brick under the cursor.
    BoxHighlight* m_hoverHighlight = nullptr;
    PooledBoxes m_pool;
    bool m_dragging = false;
    boost::intrusive_ptr<Common::IFrameReactor> m_refreshReactor;
};
} // namespace Editor
