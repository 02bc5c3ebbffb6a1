#pragma once
// The sample tool: a left click on a brick makes its colour the tools window's current colour.
// Sampling changes no brick and is not undoable. Main thread only.
#include "tools/BrickClickMutator.h"

#include <blueprint/Model.h>

namespace Editor
{
class SampleColorMutator final : public BrickClickMutator
{
public:
    // Made as every tool is, from the model and the toolset; sampling reads only the brick. The
    // toolset is not owned. Throws Common::ApplicationErrorException on a highlight setting that
    // does not parse.
    SampleColorMutator(Model::IModel* model, const IEditorToolset* toolset);

    // False, leaving the click to the camera, without a brick under the cursor or a tools window.
    bool SampleHovered() { return ClickHovered(); }

private:
    bool Act(Model::IBrick& brick) override;
};
} // namespace Editor
