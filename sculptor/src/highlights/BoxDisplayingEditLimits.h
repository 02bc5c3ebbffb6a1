#pragma once
// Edit limits that also draw the model's box: an axis-coloured extent box, a grid on each of the
// six sides with an arrow pointing in through it, and rims where the floor and the ceiling cut
// into the model. Its instances have fixed names, so only one display may live at a time: whoever
// replaces it drops the old one before building the new one. Main thread only.
#include "highlights/EditLimits.h"

#include <common/Coordinates.h>
#include <prism/Instance.h>

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace Common
{
struct Rgb;
}

namespace Tools
{
class IRenderableFactory;
}

namespace Editor
{
class BoxDisplayingEditLimits final : public IEditLimits
{
public:
    // Builds the whole display for the box; the whole height is editable and both rims hidden.
    explicit BoxDisplayingEditLimits(const Common::AlignedBox<int>& box);

    Common::AlignedBox<int> GetBox() const override { return m_box; }
    std::uint16_t GetCeiling() const override { return static_cast<std::uint16_t>(m_ceiling); }
    void SetCeiling(std::uint16_t ceiling) override;
    std::uint16_t GetTopRow() const override { return static_cast<std::uint16_t>(m_box.m_max.m_y); }
    std::uint16_t GetFloor() const override { return static_cast<std::uint16_t>(m_floor); }
    void SetFloor(std::uint16_t floor) override;
    std::uint16_t GetBottomRow() const override { return static_cast<std::uint16_t>(m_box.m_min.m_y); }
    std::uint32_t GetMode() const override { return m_mode; }
    void SetMode(std::uint32_t mode) override { m_mode = mode; }

    // The editor's per-frame step: in mode 2 everything is hidden; otherwise the extent box shows,
    // and each side shows its grid while the camera is on the model's side of it, its arrow
    // otherwise. Only visibilities change; the rims are left as the limits set them.
    void Refresh();
    // Everything the display draws (extent box, grids, arrows, rims), for whoever must hide it
    // all for a moment and put back exactly what was shown.
    std::vector<Vulkan::IInstance*> Drawables() const;

private:
    using Instance = boost::intrusive_ptr<Vulkan::IInstance>;

    void AddPlane(Tools::IRenderableFactory& factory, const Common::Rgb& gridColor, std::size_t index);
    void ApplyLimits();

    Instance m_extentBox;
    Common::AlignedBox<int> m_box;
    int m_floor;
    int m_ceiling;
    Vyko::three_dimensional_coordinate<float> m_size;
    Instance m_floorRim;
    Instance m_ceilingRim;
    // In the order of the sides' table; null where the renderer refused a shape.
    std::vector<Instance> m_planes;
    std::vector<Instance> m_arrows;
    std::uint32_t m_mode = 1;
};
} // namespace Editor
