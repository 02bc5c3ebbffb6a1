#include "base/EditorToolset.h"

#include <blueprint/Model.h>

#include <type_traits>
#include <utility>

namespace
{
// The toolset names the index without including the model; it must be the very type a model hands out.
static_assert(std::is_same_v<decltype(std::declval<const Editor::IEditorToolset&>().GetSpatialIndex()),
                             decltype(std::declval<const Model::IModel&>().GetSpatialIndex())>);
} // namespace
