#pragma once
// The paste tool: a left click puts copies of the clipboard's bricks into the model, the
// clipboard's box moved so that its minimum corner stands at the cell under the cursor, or with
// left Ctrl held at the hovered brick's minimum corner. Copies that would stick out of the model
// are left out; each click is one undo step. A preview shows where the bricks would land. Main
// thread only.
#include "base/UniversalReactor.h"
#include "tools/Mutator.h"
#include "tools/PastePreview.h"

#include <bedrock/FrameUtility.h>
#include <blueprint/Model.h>
#include <common/AlignedBox.h>

#include <boost/intrusive_ptr.hpp>

#include <array>
#include <cstdint>
#include <optional>

namespace Editor
{
class IEditorToolset;

class PasteBricksMutator final : public IMutator
{
public:
    // Neither pointer is owned: the editor drops the tool before either. Throws
    // Common::ApplicationErrorException on a highlight setting that does not parse.
    PasteBricksMutator(const IEditorToolset* toolset, Model::IModel* model);

    // The press of either binding; false, leaving the click to the camera, without a target. An
    // empty clipboard still makes an (empty) undo step.
    bool Paste();

private:
    using Target = std::optional<Common::AlignedBox<int>>;

    void UpdateTargets(std::uint64_t frameNumber);
    // The target left Ctrl picks now.
    const Target& CurrentTarget() const;

    const IEditorToolset* m_toolset;
    Model::IModel* m_model;
    PastePreview m_preview;
    boost::intrusive_ptr<Common::IFrameReactor> m_refreshReactor;
    // 0: the cursor's cell; 1, with left Ctrl held: the fresh hovered brick's cells.
    std::array<Target, 2> m_targets;
    boost::intrusive_ptr<UniversalReactor> m_plainBinding;
    boost::intrusive_ptr<UniversalReactor> m_controlBinding;
};
} // namespace Editor
