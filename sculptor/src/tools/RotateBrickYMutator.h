#pragma once
// The rotate tool: each left click turns the brick under the cursor a quarter about the vertical
// axis, one undo step per click. Main thread only.
#include "tools/BrickClickMutator.h"

#include <blueprint/Model.h>

namespace Editor
{
class RotateBrickYMutator final : public BrickClickMutator
{
public:
    // Neither pointer is owned: the editor drops the tool before either. Throws
    // Common::ApplicationErrorException on a highlight setting that does not parse.
    RotateBrickYMutator(Model::IModel* model, const IEditorToolset* toolset);

    // False, leaving the click to the camera, without a brick under the cursor.
    bool RotateHovered() { return ClickHovered(); }

private:
    bool Act(Model::IBrick& brick) override;

    Model::IModel* m_model;
};
} // namespace Editor
