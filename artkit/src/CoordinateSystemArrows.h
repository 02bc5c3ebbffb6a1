#pragma once
#include <artkit/CoordinateSystemArrows.h>
#include <artkit/RenderableFactory.h>
#include <prism/Instance.h>

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace Tools
{
class CoordinateSystemArrows final : public ICoordinateSystemArrows
{
public:
    // Names the three instances "/I" + n, n counting the objects made in this process from 1.
    // Throws Common::ApplicationErrorException naming an arrow the factory could not make.
    CoordinateSystemArrows();
    // The same, with the arrows from the given factory.
    explicit CoordinateSystemArrows(IRenderableFactory& factory);

    void Show() override;
    void Hide() override;
    bool IsVisible() const override;

private:
    // x, y, z
    std::vector<boost::intrusive_ptr<Vulkan::IInstance>> m_arrows;
};
} // namespace Tools
