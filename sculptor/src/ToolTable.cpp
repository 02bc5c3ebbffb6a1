#include "ToolTable.h"

// The editing tools join here as they are built.
namespace Editor
{
boost::intrusive_ptr<IMutator> MakeTool(ToolButton, Model::IModel&, const IEditorToolset&)
{
    return nullptr;
}

boost::intrusive_ptr<IMutator> MakePasteTool(Model::IModel&, const IEditorToolset&)
{
    return nullptr;
}
} // namespace Editor
