#pragma once
// The rotate tool: each left click turns the brick under the cursor a quarter about the vertical
// axis, one undo step per click. Main thread only.
#include "BoxHighlight.h"
#include "Mutator.h"
#include "UniversalReactor.h"

#include <bedrock/FrameUtility.h>
#include <blueprint/Model.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Editor
{
class IEditorToolset;

class RotateBrickYMutator final : public IMutator
{
public:
    // Neither pointer is owned: the editor drops the tool before either. Throws
    // Common::ApplicationErrorException on a highlight setting that does not parse.
    RotateBrickYMutator(Model::IModel* model, const IEditorToolset* toolset);

    // False, leaving the click to the camera, without a brick under the cursor.
    bool RotateHovered();

private:
    void UpdateHover(std::uint64_t frameNumber);

    Model::IModel* m_model;
    const IEditorToolset* m_toolset;
    boost::intrusive_ptr<Common::IFrameReactor> m_refreshReactor;
    boost::intrusive_ptr<UniversalReactor> m_binding;
    boost::intrusive_ptr<BoxHighlight> m_highlight;
};
} // namespace Editor
