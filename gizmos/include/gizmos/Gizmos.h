#pragma once
// Editing aids placed in the renderer's studio: the girder cage and the edit and solid
// backgrounds. The host makes the service once and owns it; every aid it makes is a new counted
// object owned by the caller. Main thread only.
#include <common/Export.h>
#include <common/Rgb.h>
#include <gizmos/Background.h>
#include <gizmos/Cage.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Tools
{
class VYKO_API SGizmos
{
public:
    virtual ~SGizmos() = default;

    // Built at once (ICage::Rebuild with the same arguments), not shown.
    virtual boost::intrusive_ptr<ICage> CreateCage(float spacing, float girderLength, std::uint32_t lineCount,
                                                   std::uint32_t layerCount) = 0;
    // A four-colour gradient from "Tools/EditBackgroundColor1" to "4", visible until hidden. A
    // colour that does not parse throws "Failed to read configuration key: <key>." before the
    // later keys are read, and no background is made.
    virtual boost::intrusive_ptr<IBackground> CreateEditBackground() = 0;
    // One colour, visible until hidden. Backgrounds of one colour share a renderable.
    virtual boost::intrusive_ptr<IBackground> CreateSolidBackground(const Common::Rgb& color) = 0;
};

// One call per process, also counting a call that failed: a second call throws "Multiple
// instances of Gizmos!", a call without a registered renderer "Gizmos require Prism!". The caller
// owns the result.
VYKO_API SGizmos* ManufactureGizmos();
} // namespace Tools
