#pragma once
// The studio as sprites see it. While one lives, the world holds the model's bricks, each in its
// own look whatever the floor and the ceiling, on the solid background, and nothing the editor
// shows its user: the sun's direction arrow, the coordinate arrows and the whole display of the
// edit limits are hidden, and the editor's refresh and update leave the studio alone, so nothing
// shows them again meanwhile. The editor's wire boxes (the selection's, the select drag's, the
// paste preview's, the hovered brick's and the shell highlights) are lines, which a sprite's frame
// does not draw. Going, it puts each thing back as it was, the sun's turn included, which every
// view sets; each on its own, so that one that fails is logged and the others still run, and it
// never throws. Made around one sprite run, with a document; main thread only.
#include "service/SculptorImpl.h"

#include <prism/Instance.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <vector>

namespace Editor
{
class SculptorImpl::StudioForSprites
{
public:
    explicit StudioForSprites(SculptorImpl& editor);
    ~StudioForSprites();
    StudioForSprites(const StudioForSprites&) = delete;
    StudioForSprites& operator=(const StudioForSprites&) = delete;

private:
    SculptorImpl& m_editor;
    std::int32_t m_background;
    bool m_arrowsShown;
    bool m_sunDirectionShown;
    float m_sunRotation;
    // Those of the limits' drawables that were shown.
    std::vector<boost::intrusive_ptr<Vulkan::IInstance>> m_limitsShown;
};
} // namespace Editor
