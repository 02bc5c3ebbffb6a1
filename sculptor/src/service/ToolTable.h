#pragma once
// The one place where the editing tools are made: the tool behind each tool button, and the paste
// tool behind the menu's paste option. Main thread only.
#include "tools/Mutator.h"
#include "windows/ToolsMutatorButtons.h"

#include <boost/intrusive_ptr.hpp>

namespace Model
{
class IModel;
}

namespace Editor
{
class IEditorToolset;

// The tool of the button, working on the model through the editor's view.
boost::intrusive_ptr<IMutator> MakeTool(ToolButton button, Model::IModel& model, const IEditorToolset& toolset);
// Places the clipboard's bricks.
boost::intrusive_ptr<IMutator> MakePasteTool(Model::IModel& model, const IEditorToolset& toolset);
} // namespace Editor
