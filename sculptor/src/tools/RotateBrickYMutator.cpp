/*
 * Act turns the given brick about the axis {0,1,0} through a RotateBrickInternalsCommand, which
 * goes to the editor's executor as its own undo step.
 */
#include "tools/RotateBrickYMutator.h"

#include "commands/RotateBrickInternalsCommand.h"
#include "tools/MutatorSupport.h"

namespace Editor
{
RotateBrickYMutator::RotateBrickYMutator(Model::IModel* model, const IEditorToolset* toolset)
    : BrickClickMutator(toolset), m_model(model)
{
}

bool RotateBrickYMutator::Act(Model::IBrick& brick)
{
    return ExecuteCommand(Toolset(), new RotateBrickInternalsCommand(brick, {0, 1, 0}, *m_model));
}
} // namespace Editor
