/*
 * Reads the default palette from the tools singleton, reads the tools window's current colour,
 * falling back to NoColor without a window, and converts a brick's RGB into a palette colour.
 */
#include "tools/PaletteSteps.h"

#include "base/EditorToolset.h"
#include "windows/ToolsWindow.h"

#include <artkit/Tools.h>
#include <toolbelt/SharedPath.h>
#include <toolbelt/Singleton.h>

namespace Editor
{
boost::intrusive_ptr<Tools::IPalette> DefaultPalette()
{
    return Vyko::Singleton<Tools::Content::STools>::Instance()->GetPalette(Vyko::SharedPath());
}

PaletteColor CurrentPaletteColor(const IEditorToolset& toolset)
{
    const ToolsWindow* tools = toolset.GetToolsWindow();
    return tools == nullptr ? ToolsWindow::NoColor : tools->GetCurrentColor();
}

PaletteColor PaletteColorOf(const Model::IBrick& brick)
{
    const Common::Rgb color = brick.GetColor();
    return {color.m_r, color.m_g, color.m_b, 1};
}
} // namespace Editor
