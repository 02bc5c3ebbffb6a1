#include "RotateBrickYMutator.h"

#include "EditorSettings.h"
#include "EditorToolset.h"
#include "MutatorSupport.h"
#include "RotateBrickInteralsCommand.h"

#include <portal/Button.h>

#include <optional>

namespace Editor
{
RotateBrickYMutator::RotateBrickYMutator(Model::IModel* model, const IEditorToolset* toolset)
    : m_model(model), m_toolset(toolset), m_refreshReactor(MakeRefreshReactor(nullptr)),
      m_binding(new UniversalReactor(std::nullopt, Window::Button::Left, {})),
      m_highlight(MakeHighlight(Settings::BrickHoverHighlightColor, Settings::BrickSelectedHighlightMargin, "Sample"))
{
    m_binding->SetOnPressed([this] { return RotateHovered(); });
    m_refreshReactor->SetCallback([this](std::uint64_t frameNumber) { UpdateHover(frameNumber); });
}

bool RotateBrickYMutator::RotateHovered()
{
    Model::IBrick* brick = FreshHoveredBrick(*m_toolset);
    if (brick == nullptr)
    {
        return false;
    }
    return ExecuteCommand(*m_toolset, new RotateBrickInteralsCommand(*brick, {0, 1, 0}, *m_model));
}

void RotateBrickYMutator::UpdateHover(std::uint64_t)
{
    ShowOnBrick(*m_highlight, FreshHoveredBrick(*m_toolset));
}
} // namespace Editor
