/*
 * A cut as two inner commands built from one reading of the selection: a copy of those bricks to
 * the clipboard and a batch erase of the same bricks.
 */
#include "commands/CutToClipboardCommand.h"

#include "base/EditorToolset.h"
#include "commands/CopyToClipboardCommand.h"
#include "commands/EraseBricksCommand.h"
#include "highlights/Selection.h"

#include <utility>
#include <vector>

namespace Editor
{
CutToClipboardCommand::CutToClipboardCommand(const IEditorToolset& toolset, Model::IModel& model)
    : PreparingCommand(2), m_toolset(toolset), m_model(model)
{
}

void CutToClipboardCommand::Prepare()
{
    // Read now, once for both: the copy empties the selection when it runs.
    std::vector<Model::IBrick*> selected = m_toolset.GetSelection()->Bricks();
    Inner(Erase) = MakeEraseBricksCommand(selected, m_model);
    Inner(Copy) = new CopyToClipboardCommand(m_toolset, std::move(selected));
}

void CutToClipboardCommand::Perform()
{
    // Copied first, while the bricks are still in the model to be cloned.
    Inner(Copy)->Execute();
    Inner(Erase)->Execute();
}

void CutToClipboardCommand::Undo()
{
    // The bricks go back into the model before the copy's undo selects them again.
    Inner(Erase)->Undo();
    Inner(Copy)->Undo();
}
} // namespace Editor
