#pragma once
// Erases, undoably, every brick with a cell in a box of the model; a brick reaching out of the
// box goes whole. Main thread only.
#include "commands/PreparingCommand.h"

#include <blueprint/Brick.h>
#include <blueprint/Model.h>
#include <common/AlignedBox.h>

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace Editor
{
class ClearBoxCommand final : public PreparingCommand
{
public:
    // The corners are included; the minimum is not above the maximum on any axis.
    ClearBoxCommand(const Model::IModel::Cell& min, const Model::IModel::Cell& max, Model::IModel& model);

    void Undo() override;

private:
    void Prepare() override;
    void Perform() override;

    Model::IModel::Cell m_min;
    Model::IModel::Cell m_max;
    Model::IModel& m_model;
};

// A null command when the box shares no cell with the model's box (whose inverted axes are
// taken the right way round).
boost::intrusive_ptr<Vyko::ICommand> MakeClearBoxCommand(const Common::AlignedBox<int>& box, Model::IModel& model);

// The distinct bricks with at least one cell in the box, ordered by position (x, then y, then z).
std::vector<Model::IBrick*> BricksTouching(const Common::AlignedBox<int>& box, Model::IModel& model);
} // namespace Editor
