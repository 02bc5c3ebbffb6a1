#pragma once
// One brick's erase as the undo history keeps it: which cell it names, the brick it took out and
// where that brick stood. The erase commands run it, one brick or many at once. Main thread only.
#include <blueprint/Brick.h>
#include <blueprint/Model.h>

#include <boost/intrusive_ptr.hpp>

#include <optional>

namespace Editor
{
class BrickErasure
{
public:
    explicit BrickErasure(const Model::IModel::Cell& cell) : m_cell(cell) {}

    // A run comes in two halves, between which the caller takes the held brick out of the model
    // at GetCell(), alone or with others. Hold finds the brick this run erases and holds it; false
    // when there is none. A cell without a brick at the first run erases nothing, then and on
    // every redo. `command` names the erase in the error of a history that no longer matches.
    bool Hold(Model::IModel& model, const char* command);
    // After the model let go of the held brick: its look goes too.
    void Dropped();
    // The brick goes back to the position it had, whichever of its cells the erase names.
    void Undo(Model::IModel& model);

    const Model::IModel::Cell& GetCell() const { return m_cell; }

private:
    Model::IModel::Cell m_cell;
    // Held only while the erase is done: the model owns the brick otherwise.
    boost::intrusive_ptr<Model::IBrick> m_held;
    Model::IModel::Cell m_position;
    // Whether the first run found a brick to erase; unset before it.
    std::optional<bool> m_erases;
};
} // namespace Editor
