/*
 * Holds what the click tools share: a left-button binding whose press runs the subclass's Act on
 * the brick under the cursor, and a per-frame reactor that keeps the highlight on the hovered
 * brick.
 */
#include "tools/BrickClickMutator.h"

#include "base/EditorSettings.h"
#include "tools/MutatorSupport.h"

#include <portal/Button.h>

#include <optional>

namespace Editor
{
BrickClickMutator::BrickClickMutator(const IEditorToolset* toolset)
    : m_toolset(toolset),
      m_refreshReactor(MakeRefreshReactor([this](std::uint64_t frameNumber) { UpdateHover(frameNumber); })),
      m_binding(new UniversalReactor(std::nullopt, Window::Button::Left, {})),
      m_highlight(MakeHighlight(Settings::BrickHoverHighlightColor, Settings::BrickSelectedHighlightMargin, "Sample"))
{
    m_binding->SetOnPressed([this] { return ClickHovered(); });
}

bool BrickClickMutator::ClickHovered()
{
    Model::IBrick* brick = HoveredBrickAtPress(*m_toolset);
    // Act runs only when a brick was under the cursor at the press; otherwise the click is passed
    // on.
    return brick != nullptr && Act(*brick);
}

void BrickClickMutator::UpdateHover(std::uint64_t)
{
    ShowOnBrick(*m_highlight, FreshHoveredBrick(*m_toolset));
}
} // namespace Editor
