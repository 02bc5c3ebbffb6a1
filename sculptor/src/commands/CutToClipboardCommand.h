#pragma once
// Copies the selected bricks to the clipboard and erases them; undo brings them back selected and
// empties the clipboard. With nothing selected it only empties the clipboard. Main thread only.
#include "commands/PreparingCommand.h"

#include <blueprint/Model.h>

namespace Editor
{
class IEditorToolset;

class CutToClipboardCommand final : public PreparingCommand
{
public:
    // The editor and the model outlive the command.
    CutToClipboardCommand(const IEditorToolset& toolset, Model::IModel& model);

    void Undo() override;

private:
    enum Step : std::size_t
    {
        Copy,
        Erase,
    };

    void Prepare() override;
    void Perform() override;

    const IEditorToolset& m_toolset;
    Model::IModel& m_model;
};
} // namespace Editor
