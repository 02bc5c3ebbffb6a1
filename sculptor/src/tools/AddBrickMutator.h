#pragma once
// The place tool: each left click puts one new brick of the tool's kind, in the current colour,
// into the free cell the brick query offers under the cursor (top placement), or with left Ctrl
// held in place of the brick under the cursor (replace). A highlight shows where the next click
// places. Main thread only.
#include "base/UniversalReactor.h"
#include "highlights/BoxHighlight.h"
#include "tools/Mutator.h"

#include <bedrock/FrameUtility.h>
#include <blueprint/BrickKind.h>
#include <blueprint/Model.h>
#include <common/AlignedBox.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <map>
#include <optional>

namespace Editor
{
class IEditorToolset;

enum class PlacementKind : std::int32_t
{
    TopPlacement = 0,
    Replace = 1,
};

class AddBrickMutator final : public IMutator
{
public:
    // Neither pointer is owned: the editor drops the tool before either. Throws
    // Common::ApplicationErrorException on a highlight setting that does not parse.
    AddBrickMutator(Model::BrickKind kind, Model::IModel* model, const IEditorToolset* toolset);

    // The press of either binding; false, leaving the click to the camera, without a target inside
    // the model.
    bool Place();
    // The cells the next placement aims at under the current placement kind.
    std::optional<Common::AlignedBox<int>> Target() const;

private:
    struct Placement
    {
        boost::intrusive_ptr<UniversalReactor> binding;
        boost::intrusive_ptr<BoxHighlight> highlight;
    };

    // Replace exactly while left Ctrl is held, however the tool was made.
    static PlacementKind CurrentKind();
    void UpdateHover(std::uint64_t frameNumber);

    Model::BrickKind m_kind;
    Model::IModel* m_model;
    const IEditorToolset* m_toolset;
    boost::intrusive_ptr<Common::IFrameReactor> m_refreshReactor;
    std::map<PlacementKind, Placement> m_placements;
};
} // namespace Editor
