/*
 * Act copies the clicked brick's RGB into the tools window's selection with the fourth byte 255.
 * It declines the click when no tools window exists, and the model pointer is unused.
 */
#include "tools/SampleColorMutator.h"

#include "base/EditorToolset.h"
#include "windows/ToolsWindow.h"

namespace Editor
{
SampleColorMutator::SampleColorMutator(Model::IModel*, const IEditorToolset* toolset) : BrickClickMutator(toolset)
{
}

bool SampleColorMutator::Act(Model::IBrick& brick)
{
    ToolsWindow* tools = Toolset().GetToolsWindow();
    if (tools == nullptr)
    {
        return false;
    }
    const Common::Rgb color = brick.GetColor();
    tools->SelectColor({color.m_r, color.m_g, color.m_b, 255});
    return true;
}
} // namespace Editor
