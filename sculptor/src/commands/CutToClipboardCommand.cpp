#include "commands/CutToClipboardCommand.h"

#include "base/EditorToolset.h"
#include "commands/CopyToClipboardCommand.h"
#include "commands/EraseBrickCommand.h"
#include "highlights/Selection.h"

namespace Editor
{
CutToClipboardCommand::CutToClipboardCommand(const IEditorToolset& toolset, Model::IModel& model)
    : PreparingCommand(2), m_toolset(toolset), m_model(model)
{
}

void CutToClipboardCommand::Prepare()
{
    Inner(Copy) = MakeCopyToClipboardCommand(m_toolset);
    // Read now: the copy empties the selection when it runs.
    Inner(Erase) = MakeEraseBricksCommand(m_toolset.GetSelection()->Bricks(), m_model);
}

void CutToClipboardCommand::Perform()
{
    Inner(Copy)->Execute();
    Inner(Erase)->Execute();
}

void CutToClipboardCommand::Undo()
{
    Inner(Erase)->Undo();
    Inner(Copy)->Undo();
}
} // namespace Editor
