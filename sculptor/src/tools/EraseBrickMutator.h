#pragma once
// The erase tool: while the left button is held it erases the brick under the cursor, one brick
// per erase delay ("Editor/EraseBrickDelayMs", 10 ms to 10 s), and files the whole sweep as one
// undo step when the button comes up. A highlight marks the brick the next step would erase,
// then each brick as it goes. Main thread only.
#include "base/UniversalReactor.h"
#include "highlights/BoxHighlight.h"
#include "tools/Mutator.h"
#include "tools/Stroke.h"

#include <bedrock/FrameUtility.h>
#include <blueprint/Model.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Editor
{
class IEditorToolset;

class EraseBrickMutator final : public IMutator
{
public:
    // Neither pointer is owned: the editor drops the tool before either. Throws
    // Common::ApplicationErrorException on a highlight setting that does not parse.
    EraseBrickMutator(Model::IModel* model, const IEditorToolset* toolset);

    // One step of the stroke, also at every dispatch while the button is held: erases the fresh
    // hovered brick once the delay since the last erase has passed. True when it erased.
    bool EraseHovered();
    // The release: one last step, then the stroke is filed for undo.
    bool OnCommit();

    // In microseconds.
    std::uint64_t EraseDelay() const { return m_eraseDelay; }

private:
    bool Start();
    void UpdateHover(std::uint64_t frameNumber);

    Model::IModel* m_model;
    const IEditorToolset* m_toolset;
    boost::intrusive_ptr<Common::IFrameReactor> m_refreshReactor;
    boost::intrusive_ptr<UniversalReactor> m_binding;
    boost::intrusive_ptr<BoxHighlight> m_highlight;
    std::uint64_t m_eraseDelay;
    // On the time provider's clock; 0 before the first erase of a stroke.
    std::uint64_t m_lastEraseTime = 0;
    // After the refresh reactor, which it clears and sets.
    Stroke m_stroke;
};
} // namespace Editor
