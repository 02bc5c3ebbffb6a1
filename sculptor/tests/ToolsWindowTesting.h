#pragma once
// What the tools window's tests share: palettes they make themselves, the window's contents
// looked up by name, and edit limits that record what the window writes. Header code, on the
// asset tools and widget services a stage registers.
#include "highlights/EditLimits.h"

#include <artkit/Palette.h>
#include <artkit/Tools.h>
#include <toolbelt/SharedPath.h>
#include <toolbelt/Singleton.h>
#include <trellis/Rectangular.h>
#include <trellis/Widget.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace EditorTest
{
// Each ramp dark to light.
using Ramps = std::vector<std::vector<Tools::Color>>;

inline constexpr Tools::Color Terminator{255, 0, 255, 255};

// Thirteen ramps of three to six shades, every colour of its own.
inline Ramps ThirteenRamps()
{
    Ramps ramps;
    for (int ramp = 0; ramp < 13; ++ramp)
    {
        std::vector<Tools::Color> shades;
        for (int shade = 0; shade < 3 + ramp % 4; ++shade)
        {
            shades.push_back({static_cast<unsigned char>(10 + 18 * ramp), static_cast<unsigned char>(30 + 40 * shade),
                              static_cast<unsigned char>(200 - 12 * ramp), 255});
        }
        ramps.push_back(std::move(shades));
    }
    return ramps;
}

// Red in five shades (40, 0, 0) to (200, 0, 0), blue in three (0, 0, 40) to (0, 0, 120), green in
// four (0, 40, 0) to (0, 160, 0).
inline Ramps FiveShades()
{
    Ramps ramps(3);
    for (unsigned char step = 1; step <= 5; ++step)
    {
        const auto level = static_cast<unsigned char>(40 * step);
        ramps[0].push_back({level, 0, 0, 255});
        if (step <= 3)
        {
            ramps[1].push_back({0, 0, level, 255});
        }
        if (step <= 4)
        {
            ramps[2].push_back({0, level, 0, 255});
        }
    }
    return ramps;
}

// A new palette of the asset tools holding the ramps. Any file but a PNG image reads as a palette
// without ramps, so the palette starts from one of those.
inline boost::intrusive_ptr<Tools::IPalette> MakePalette(const std::filesystem::path& folder, const Ramps& ramps)
{
    const auto blank = folder / "blank.palette";
    std::ofstream(blank) << '\n';
    auto palette = Vyko::Singleton<Tools::Content::STools>::Instance()->GetPalette(Vyko::SharedPath::NewWrapped(std::filesystem::path(blank)));
    palette->SetTerminatorColor(Terminator);
    for (std::size_t ramp = 0; ramp < ramps.size(); ++ramp)
    {
        palette->SetRamp({static_cast<unsigned char>(ramp), ramps[ramp]});
    }
    return palette;
}

// The ramps written as a palette image, row 0 the terminator and one ramp per row, by the
// palette's own Save into the installation's content/palettes, and read back as the editor reads
// a palette file.
inline boost::intrusive_ptr<Tools::IPalette> SavedPalette(const std::filesystem::path& installation, const std::string& name,
                                                          const Ramps& ramps)
{
    const auto folder = installation / "content" / "palettes";
    const auto path = Vyko::SharedPath::NewWrapped(std::filesystem::path(folder / name));
    MakePalette(folder, ramps)->Save(path);
    return Vyko::Singleton<Tools::Content::STools>::Instance()->GetPalette(path);
}

// The window's contents, in the window's order; a content's own parts are not among them.
inline std::vector<Ui::IWidget*> Contents(const Ui::IWidget& window)
{
    auto children = window.GetChildren();
    // The title bar and the background come first.
    children.erase(children.begin(), children.begin() + 2);
    return children;
}

// Throws when no content has the name.
template <class Widget = Ui::IWidget>
Widget& Content(const Ui::IWidget& window, const std::string& name)
{
    for (Ui::IWidget* content : Contents(window))
    {
        if (content->GetName() == name)
        {
            if (auto* widget = dynamic_cast<Widget*>(content))
            {
                return *widget;
            }
        }
    }
    throw std::runtime_error("The window holds no content named " + name + ".");
}

// Where a content stands relative to the window's corner.
inline Ui::Pixels PlaceOf(const Ui::IWidget& window, const Ui::IWidget& content)
{
    const auto corner = dynamic_cast<const Ui::IRectangular&>(window).GetPosition();
    const auto at = dynamic_cast<const Ui::IRectangular&>(content).GetPosition();
    return {static_cast<unsigned short>(at.m_x - corner.m_x), static_cast<unsigned short>(at.m_y - corner.m_y)};
}

// Limits of a model nine rows high that note every floor and ceiling written to them.
class RecordingLimits final : public Editor::IEditLimits
{
public:
    Common::AlignedBox<int> GetBox() const override { return {{0, 0, 0}, {3, 8, 3}}; }
    std::uint16_t GetCeiling() const override { return m_ceiling; }
    void SetCeiling(std::uint16_t ceiling) override
    {
        m_ceiling = ceiling;
        m_writes.push_back("ceiling " + std::to_string(ceiling));
    }
    std::uint16_t GetTopRow() const override { return 8; }
    std::uint16_t GetFloor() const override { return m_floor; }
    void SetFloor(std::uint16_t floor) override
    {
        m_floor = floor;
        m_writes.push_back("floor " + std::to_string(floor));
    }
    std::uint16_t GetBottomRow() const override { return 0; }
    std::uint32_t GetMode() const override { return 1; }
    void SetMode(std::uint32_t) override {}

    std::uint16_t m_floor = 0;
    std::uint16_t m_ceiling = 9;
    std::vector<std::string> m_writes;
};
} // namespace EditorTest
