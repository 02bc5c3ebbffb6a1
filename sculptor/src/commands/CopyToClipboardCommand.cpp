/*
 * Copies a fixed list of bricks into the clipboard and clears the selection; undo reselects that
 * list and clears the clipboard. The list is fixed once, either by the cut's constructor or by the
 * first Execute, so every redo copies the same bricks.
 */
#include "commands/CopyToClipboardCommand.h"

#include "base/EditorToolset.h"
#include "commands/Clipboard.h"
#include "highlights/Selection.h"

#include <utility>

namespace Editor
{
CopyToClipboardCommand::CopyToClipboardCommand(const IEditorToolset& toolset) : m_toolset(toolset)
{
}

CopyToClipboardCommand::CopyToClipboardCommand(const IEditorToolset& toolset, std::vector<Model::IBrick*> selected)
    : m_toolset(toolset), m_copied(std::move(selected))
{
}

void CopyToClipboardCommand::Prepare()
{
    // A list given empty came from an empty selection, which reads empty again.
    if (m_copied.empty())
    {
        m_copied = m_toolset.GetSelection()->Bricks();
    }
}

void CopyToClipboardCommand::Perform()
{
    Clipboard& clipboard = *m_toolset.GetClipboard();
    // Cleared first so the clipboard holds just this list, not an addition to what was copied
    // before.
    clipboard.Clear();
    for (const Model::IBrick* brick : m_copied)
    {
        clipboard.Add(*brick);
    }
    m_toolset.GetSelection()->Clear();
}

void CopyToClipboardCommand::Undo()
{
    Selection& selection = *m_toolset.GetSelection();
    // Cleared before adding, so the selection ends as exactly the copied bricks, whatever was
    // picked since.
    selection.Clear();
    for (Model::IBrick* brick : m_copied)
    {
        selection.Add(brick);
    }
    m_toolset.GetClipboard()->Clear();
}

boost::intrusive_ptr<Vyko::ICommand> MakeCopyToClipboardCommand(const IEditorToolset& toolset)
{
    return new CopyToClipboardCommand(toolset);
}
} // namespace Editor
