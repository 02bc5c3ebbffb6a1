#pragma once
// The bricks the user has selected in the open document, each marked by a box highlight, and the
// bounding box of their cells. Made with the document and held reference counted by the editor;
// tools and commands keep plain pointers. It keeps each selected brick alive and never hands out
// one that has left the document's model: an undo followed by a new command can drop a selected
// brick from the model. That check walks the selection only when the model (or its revision)
// differs from the last check, so the per-frame and per-refresh questions cost nothing while nothing
// changes. A box let go is hidden and kept for the next brick selected, so the selection holds as
// many boxes as it ever marked at once, until it goes. Main thread only.
#include "highlights/PooledBoxes.h"

#include <blueprint/Brick.h>
#include <blueprint/Model.h>
#include <common/AlignedBox.h>
#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory_resource>
#include <optional>
#include <vector>

namespace Editor
{
class Selection : public Vyko::Intrudable
{
public:
    using Box = Common::AlignedBox<int>;
    // The document's current model, asked at every check (the document may swap its model);
    // null counts as a model holding no brick.
    using ModelSource = std::function<Model::IModel*()>;

    // Reads the highlight margin, then the highlight colour.
    explicit Selection(ModelSource model);

    // In mode 0 the selection is emptied first. A brick already selected keeps its highlight,
    // which moves to the brick's current cells.
    void Add(Model::IBrick* brick);
    // Removes a selected brick, adds any other.
    void Toggle(Model::IBrick* brick);
    // Keeps the mode.
    void Clear();

    // In ascending address order; a copy, so ask IsEmpty or Count where that is all you need.
    std::vector<Model::IBrick*> Bricks();
    bool IsEmpty();
    std::size_t Count();
    // Empty exactly when nothing is selected. After a removal it may stay larger than the
    // remaining bricks need.
    std::optional<Box> GetBox();
    // The editor's per-frame step: each selected brick's highlight applies its visibility. Only
    // highlights made or moved since the last call can need it (nothing else shows or hides
    // them), so a frame without an Add walks nothing.
    void ShowHighlights();

    // 0: every Add replaces the selection; any other value: adds accumulate. 0 when made; the
    // select tool sets it and nothing sets it back.
    std::uint32_t GetMultipleSelectionMode() const { return m_multipleSelectionMode; }
    void SetMultipleSelectionMode(std::uint32_t mode) { m_multipleSelectionMode = mode; }

private:
    struct Entry
    {
        boost::intrusive_ptr<Model::IBrick> brick;
        // Null only while the entry is being made.
        BoxHighlight* highlight = nullptr;
    };

    void ShrinkBox(const Box& removed);
    void RecomputeBox();
    // Drops every entry whose brick the model no longer holds at the brick's own position, when
    // the model has changed since the last time.
    void DropBricksGone();
    Model::IModel* CurrentModel() const;
    // True when the entries were last checked against this model as it is now.
    bool CheckedAgainst(Model::IModel* model) const;
    bool Holds(Model::IModel* model, Model::IBrick* brick) const;

    // Every copy, cut and delete empties a selection that may hold a hundred thousand bricks, and
    // the undo of a copy or cut selects them all again. Kept, the boxes need no drawable made or
    // freed: taken up again in the order made, they are shown and moved where the bricks are. The
    // entries' nodes come from blocks of their own; filled in order, they lie in order, and
    // emptying the selection hands back the blocks instead of freeing a node per brick.
    PooledBoxes m_boxes;
    std::pmr::unsynchronized_pool_resource m_entryBlocks;
    std::pmr::map<Model::IBrick*, Entry> m_entries{&m_entryBlocks};
    std::uint32_t m_multipleSelectionMode = 0;
    std::optional<Box> m_box;
    ModelSource m_model;
    // What the entries were last checked against; null forces the next check.
    Model::IModel* m_checkedModel = nullptr;
    std::uint64_t m_checkedRevision = 0;
    bool m_highlightsToShow = false;
};
} // namespace Editor
