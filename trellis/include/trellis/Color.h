#pragma once
// The colours of a rectangle, one per corner. A plain value.
#include <common/Rgb.h>

#include <array>

namespace Ui
{
struct Color
{
    // Top-left, top-right, bottom-right, bottom-left.
    std::array<Common::Rgb, 4> m_corners{};

    static Color Uniform(const Common::Rgb& color) { return {{color, color, color, color}}; }

    friend bool operator==(const Color&, const Color&) = default;
};
} // namespace Ui
