#pragma once
// How a command of the undo history finds a brick again by its cell. Every later change has been
// undone before (and every earlier one redone), so the brick the command counts on stands there;
// when it does not, the history no longer matches the model. That is a fault: it is logged as an
// error naming the command and the cell, and the command's step does nothing rather than reach
// for a brick that is gone. Main thread only.
#include <blueprint/Model.h>

namespace Editor
{
// The brick covering the cell; null, with the error logged, when there is none.
Model::IBrick* FindBrickOfHistory(Model::IModel& model, const Model::IModel::Cell& cell, const char* command);
} // namespace Editor
