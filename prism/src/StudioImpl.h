#pragma once
// The studio: the default camera, the cameras stored by id, one of them current, the sun and the
// ambient colour.
#include "CameraImpl.h"
#include "SunImpl.h"

#include <prism/Studio.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <map>

namespace Vulkan
{
class StudioImpl final : public IStudio
{
public:
    // The default camera gets the window's aspect ratio. Reads the studio's configuration keys; a
    // value that does not parse throws.
    explicit StudioImpl(float aspectRatio);

    ICamera* GetCamera(std::uint64_t id) override;
    void RemoveCamera(std::uint64_t id) override;
    void SelectCamera(std::uint64_t id) override;
    ISun* GetSun() override;
    Common::Rgb GetAmbientColor() override;
    void SetAmbientColor(const Common::Rgb& color) override;
    Vyko::four_dimensional_coordinate<float> GetAmbientLight() override;

private:
    // Never dangling: it is the default camera or one held in m_cameras.
    ICamera* m_current;
    boost::intrusive_ptr<ICamera> m_default;
    std::map<std::uint64_t, boost::intrusive_ptr<ICamera>> m_cameras;
    boost::intrusive_ptr<ISun> m_sun;
    Common::Rgb m_ambient;
};
} // namespace Vulkan
