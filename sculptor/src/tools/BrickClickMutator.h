#pragma once
// What the sample and rotate tools share: each left click acts on the brick under the cursor, and
// between clicks the "Sample" highlight marks that brick. Main thread only.
#include "base/UniversalReactor.h"
#include "highlights/BoxHighlight.h"
#include "tools/Mutator.h"

#include <bedrock/FrameUtility.h>
#include <blueprint/Brick.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Editor
{
class IEditorToolset;

class BrickClickMutator : public IMutator
{
protected:
    // The toolset is not owned: the editor drops the tool before it. Throws
    // Common::ApplicationErrorException on a highlight setting that does not parse.
    explicit BrickClickMutator(const IEditorToolset* toolset);

    // False, leaving the click to the camera, without a fresh brick under the cursor or when the
    // tool's work declines it.
    bool ClickHovered();
    const IEditorToolset& Toolset() const { return *m_toolset; }

private:
    // The click's work on the brick; false leaves the click to the camera.
    virtual bool Act(Model::IBrick& brick) = 0;
    void UpdateHover(std::uint64_t frameNumber);

    const IEditorToolset* m_toolset;
    boost::intrusive_ptr<Common::IFrameReactor> m_refreshReactor;
    boost::intrusive_ptr<UniversalReactor> m_binding;
    boost::intrusive_ptr<BoxHighlight> m_highlight;
};
} // namespace Editor
