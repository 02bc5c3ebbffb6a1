/*
 * On a left press, copies the hovered brick's colour into the tools window as the selected colour.
 * Each frame's refresh moves the highlight onto the brick under the cursor.
 */
#include "SampleColorMutator.h"

#include "EditorSettings.h"
#include "EditorToolset.h"
#include "MutatorSupport.h"
#include "ToolsWindow.h"

#include <portal/Button.h>

#include <optional>

namespace Editor
{
SampleColorMutator::SampleColorMutator(Model::IModel* model, const IEditorToolset* toolset)
    : m_model(model), m_toolset(toolset), m_refreshReactor(MakeRefreshReactor(nullptr)),
      m_binding(new UniversalReactor(std::nullopt, Window::Button::Left, {})),
      m_highlight(MakeHighlight(Settings::BrickHoverHighlightColor, Settings::BrickSelectedHighlightMargin, "Sample"))
{
    m_binding->SetOnPressed([this] { return SampleHovered(); });
    m_refreshReactor->SetCallback([this](std::uint64_t frameNumber) { UpdateHover(frameNumber); });
}

bool SampleColorMutator::SampleHovered()
{
    const Model::IBrick* brick = FreshHoveredBrick(*m_toolset);
    ToolsWindow* tools = m_toolset->GetToolsWindow();
    // Returning false leaves the press unhandled when there is no brick under the cursor or no
    // tools window.
    if (brick == nullptr || tools == nullptr)
    {
        return false;
    }
    const Common::Rgb color = brick->GetColor();
    // The brick's colour has no alpha, so the selection gets full opacity.
    tools->SelectColor({color.m_r, color.m_g, color.m_b, 255});
    return true;
}

void SampleColorMutator::UpdateHover(std::uint64_t)
{
    ShowOnBrick(*m_highlight, FreshHoveredBrick(*m_toolset));
}
} // namespace Editor
