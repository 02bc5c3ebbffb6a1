#pragma once
// Copies the selected bricks to the clipboard, in place of what it held, and empties the
// selection. Undo selects the bricks again and empties the clipboard: what it held before is not
// brought back. Main thread only.
#include "commands/PreparingCommand.h"

#include <blueprint/Brick.h>

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace Editor
{
class IEditorToolset;

class CopyToClipboardCommand final : public PreparingCommand
{
public:
    // The editor outlives the command; the selection and clipboard are asked of it at each step.
    explicit CopyToClipboardCommand(const IEditorToolset& toolset);
    // For a caller that read the selection itself just before the first run (the cut), so the
    // first run does not read it again.
    CopyToClipboardCommand(const IEditorToolset& toolset, std::vector<Model::IBrick*> selected);

    void Undo() override;

private:
    void Prepare() override;
    void Perform() override;

    const IEditorToolset& m_toolset;
    // The bricks selected at the first run; they are in the model whenever the command runs.
    std::vector<Model::IBrick*> m_copied;
};

boost::intrusive_ptr<Vyko::ICommand> MakeCopyToClipboardCommand(const IEditorToolset& toolset);
} // namespace Editor
