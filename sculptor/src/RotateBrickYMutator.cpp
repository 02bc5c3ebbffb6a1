/*
 * Each brick acted on gets a command that turns it a quarter turn about Y, and that command is run
 * through ExecuteCommand with the toolset.
 */
#include "RotateBrickYMutator.h"

#include "MutatorSupport.h"
#include "RotateBrickInteralsCommand.h"

namespace Editor
{
RotateBrickYMutator::RotateBrickYMutator(Model::IModel* model, const IEditorToolset* toolset)
    : BrickClickMutator(toolset), m_model(model)
{
}

bool RotateBrickYMutator::Act(Model::IBrick& brick)
{
    return ExecuteCommand(Toolset(), new RotateBrickInteralsCommand(brick, {0, 1, 0}, *m_model));
}
} // namespace Editor
