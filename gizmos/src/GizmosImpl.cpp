/*
 * Each factory method allocates a new aid and returns it in an intrusive pointer: the cage waits
 * for Show to reach the renderer, while both backgrounds are visible once made.
 */
#include "GizmosImpl.h"

#include "Backgrounds.h"
#include "CageImpl.h"

namespace Tools
{
boost::intrusive_ptr<ICage> GizmosImpl::CreateCage(float spacing, float girderLength, std::uint32_t lineCount,
                                                   std::uint32_t layerCount)
{
    return new CageImpl(spacing, girderLength, lineCount, layerCount);
}

boost::intrusive_ptr<IBackground> GizmosImpl::CreateEditBackground()
{
    return new EditBackground();
}

boost::intrusive_ptr<IBackground> GizmosImpl::CreateSolidBackground(const Common::Rgb& color)
{
    return new SolidBackground(color);
}
} // namespace Tools
