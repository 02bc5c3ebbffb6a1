#pragma once
// Gives the model another size, erasing undoably the bricks the new box no longer holds; undo
// gives back the old size and then those bricks. Main thread only.
#include "commands/PreparingCommand.h"

#include <blueprint/Model.h>

namespace Editor
{
class ChangeModelSizeCommand final : public PreparingCommand
{
public:
    // Made only for a size that differs from the model's.
    ChangeModelSizeCommand(Model::IModel& model, const Model::IModel::Cell& newSize);

    void Undo() override;

private:
    void Prepare() override;
    void Perform() override;

    Model::IModel& m_model;
    Model::IModel::Cell m_newSize;
    Model::IModel::Cell m_sizeToRestore;
};
} // namespace Editor
