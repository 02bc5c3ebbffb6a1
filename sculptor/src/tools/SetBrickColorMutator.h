#pragma once
// The paint tool: while the left button is held, every brick the cursor passes over takes the
// current colour, once per stroke; the whole stroke is one undo step. Main thread only.
#include "base/UniversalReactor.h"
#include "highlights/BoxHighlight.h"
#include "tools/Mutator.h"
#include "tools/Stroke.h"
#include "tools/StrokePace.h"

#include <bedrock/FrameUtility.h>
#include <blueprint/Model.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Editor
{
class IEditorToolset;

class SetBrickColorMutator final : public IMutator
{
public:
    // Neither pointer is owned: the editor drops the tool before either. Throws
    // Common::ApplicationErrorException on a highlight setting that does not parse.
    SetBrickColorMutator(Model::IModel* model, const IEditorToolset* toolset);

    // The hold: paints the hovered brick unless the stroke has handled it, it already has the
    // current colour or the pace says wait. True within a stroke (the hold is the stroke's).
    bool PaintHovered();
    // Ends the stroke, filing what it changed as one undo step. Always false.
    bool Stop();

private:
    bool Start();
    bool Release();
    void UpdateHover(std::uint64_t frameNumber);

    Model::IModel* m_model;
    const IEditorToolset* m_toolset;
    StrokePace m_pace;
    StrokeBricks m_painted;
    boost::intrusive_ptr<Common::IFrameReactor> m_refreshReactor;
    Stroke m_stroke;
    boost::intrusive_ptr<UniversalReactor> m_binding;
    boost::intrusive_ptr<BoxHighlight> m_highlight;
};
} // namespace Editor
