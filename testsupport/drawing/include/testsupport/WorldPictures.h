#pragma once
// Pictures of world content for tests that draw: the studio's camera aimed at a scene, where a
// world point lands in a picture, whether a pixel shows a colour under the studio's lights or a
// shade of a palette ramp, and pictures stacked into one contact sheet. Header code, with the
// headless renderer.
#include <artkit/Palette.h>
#include <artkit/PixelArray.h>
#include <artkit/Tools.h>
#include <flourish/SrgbTransfer.h>
#include <prism/Prism.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace Test
{
using WorldPoint = Vyko::three_dimensional_coordinate<float>;
using PicturePoint = Vyko::two_dimensional_coordinate<int>;

// Aims the studio's camera at the centre, turned by the yaw about y (0 looks along +z, so the
// scene's z = 0 side faces it) and pitched down by the pitch (radians), in perspective from just
// far enough that `across` world units at the centre fill the width of a picture of that aspect.
inline void AimCamera(Vulkan::SPrism& renderer, const WorldPoint& centre, float yaw, float pitch, float across, float aspect)
{
    Vulkan::ICamera& camera = *renderer.GetStudio()->GetCamera(0);
    camera.SetProjectionMode(Vulkan::ProjectionMode::Perspective);
    camera.SetAspectRatio(aspect);
    Vulkan::IPositioner& positioner = *camera.GetPositioner();
    Vulkan::IRootPositioner& root = *positioner.GetRootPositioner();
    root.SetPosition(centre);
    root.SetYaw(yaw);
    root.SetPitch(pitch);
    root.SetRoll(0.0f);
    const float halfAngle = camera.GetPerspectiveSettings().m_fieldOfViewDegrees * Vulkan::DegreesToRadians / 2.0f;
    const float distance = across / aspect / (2.0f * std::tan(halfAngle));
    positioner.GetAperturePositioner()->SetPosition({0.0f, 0.0f, -distance});
}

// The world point as the current camera projects it, before the division by w.
inline auto ClipOf(Vulkan::SPrism& renderer, const WorldPoint& point)
{
    Vulkan::ICamera& camera = *renderer.GetStudio()->GetCamera(0);
    Vulkan::Matrix4x4 clipFromWorld;
    Vulkan::Multiply(camera.GetProjectionMatrix(), camera.GetPositioner()->GetViewMatrix(), clipFromWorld);
    return Vulkan::Apply(clipFromWorld, {point.m_x, point.m_y, point.m_z, 1.0f});
}

// Whether the world point lies ahead of the current perspective camera rather than behind it.
inline bool IsInFront(Vulkan::SPrism& renderer, const WorldPoint& point)
{
    return ClipOf(renderer, point).m_w > 0.0f;
}

// The pixel of a picture of that size that the current camera shows the world point at.
inline PicturePoint PixelOf(Vulkan::SPrism& renderer, const WorldPoint& point, int width, int height)
{
    const auto clip = ClipOf(renderer, point);
    return {static_cast<int>(std::floor((clip.m_x / clip.m_w + 1.0f) / 2.0f * static_cast<float>(width))),
            static_cast<int>(std::floor((clip.m_y / clip.m_w + 1.0f) / 2.0f * static_cast<float>(height)))};
}

// Pixels [low, high) of a picture.
struct PixelBox
{
    PicturePoint low;
    PicturePoint high;
};

// The smallest box of pixels holding the picture of the box between the two world points.
inline PixelBox BoxPixels(Vulkan::SPrism& renderer, const WorldPoint& low, const WorldPoint& high, int width, int height)
{
    PixelBox box{{width, height}, {0, 0}};
    for (int i = 0; i < 8; ++i)
    {
        const WorldPoint point{(i & 1) != 0 ? high.m_x : low.m_x, (i >> 1 & 1) != 0 ? high.m_y : low.m_y,
                               (i >> 2 & 1) != 0 ? high.m_z : low.m_z};
        const PicturePoint pixel = PixelOf(renderer, point, width, height);
        box.low = {std::min(box.low.m_x, pixel.m_x), std::min(box.low.m_y, pixel.m_y)};
        box.high = {std::max(box.high.m_x, pixel.m_x + 1), std::max(box.high.m_y, pixel.m_y + 1)};
    }
    return box;
}

// The smallest box of pixels holding the picture of the unit cell whose minimum corner is given.
inline PixelBox CellPixels(Vulkan::SPrism& renderer, const WorldPoint& corner, int width, int height)
{
    return BoxPixels(renderer, corner, {corner.m_x + 1.0f, corner.m_y + 1.0f, corner.m_z + 1.0f}, width, height);
}

// Whether the pixel can be an opaque, lit face of the colour: the colour times some light between
// the studio's ambient 0.2 and full, in linear light, within the tolerance per stored channel.
// Black and white light alike leave the hue, so a face of another colour does not pass.
inline bool ShowsLit(const Tools::Color& pixel, const Tools::Color& color, int tolerance = 2)
{
    const float wanted[3] = {Sfx::SrgbToLinear(color.m_x / 255.0f), Sfx::SrgbToLinear(color.m_y / 255.0f),
                             Sfx::SrgbToLinear(color.m_z / 255.0f)};
    const float seen[3] = {Sfx::SrgbToLinear(pixel.m_x / 255.0f), Sfx::SrgbToLinear(pixel.m_y / 255.0f),
                           Sfx::SrgbToLinear(pixel.m_z / 255.0f)};
    float along = 0.0f;
    float length = 0.0f;
    for (int channel = 0; channel < 3; ++channel)
    {
        along += seen[channel] * wanted[channel];
        length += wanted[channel] * wanted[channel];
    }
    const float light = along / length;
    if (pixel.m_w != 255 || light < 0.15f || light > 1.01f)
    {
        return false;
    }
    const unsigned char stored[3] = {pixel.m_x, pixel.m_y, pixel.m_z};
    for (int channel = 0; channel < 3; ++channel)
    {
        const float expected = 255.0f * Sfx::LinearToSrgb(std::min(1.0f, wanted[channel] * light));
        if (std::abs(expected - static_cast<float>(stored[channel])) > static_cast<float>(tolerance))
        {
            return false;
        }
    }
    return true;
}

// Which shade of the entry's ramp the pixel shows, as places from the entry's own (-1 one darker);
// none for a pixel of no colour of that ramp.
inline std::optional<int> RampPlaceOf(const Tools::IPalette& palette, const Tools::PaletteEntry& entry, const Tools::Color& pixel)
{
    const auto& ramp = palette.GetRamp(entry.m_ramp);
    const auto found = std::ranges::find(ramp, pixel);
    if (found == ramp.end())
    {
        return std::nullopt;
    }
    return static_cast<int>(found - ramp.begin()) - entry.m_position;
}

// How many pixels of the box, clipped to the picture, pass the check.
template <class Check>
int CountPixels(const Tools::IPixelArray& pixels, const PixelBox& box, Check check)
{
    const auto size = pixels.GetSize();
    int count = 0;
    for (int y = std::max(0, box.low.m_y); y < std::min<int>(size.m_y, box.high.m_y); ++y)
    {
        for (int x = std::max(0, box.low.m_x); x < std::min<int>(size.m_x, box.high.m_x); ++x)
        {
            count += check(pixels.GetPixel(static_cast<unsigned short>(x), static_cast<unsigned short>(y))) ? 1 : 0;
        }
    }
    return count;
}

// How many pixels of the box, clipped to the first picture, differ in the second, of its size.
inline int DifferingPixels(const Tools::IPixelArray& a, const Tools::IPixelArray& b, const PixelBox& box)
{
    const auto size = a.GetSize();
    int count = 0;
    for (int y = std::max(0, box.low.m_y); y < std::min<int>(size.m_y, box.high.m_y); ++y)
    {
        for (int x = std::max(0, box.low.m_x); x < std::min<int>(size.m_x, box.high.m_x); ++x)
        {
            const auto at = [x, y](const Tools::IPixelArray& picture) {
                return picture.GetPixel(static_cast<unsigned short>(x), static_cast<unsigned short>(y));
            };
            count += at(a) == at(b) ? 0 : 1;
        }
    }
    return count;
}

// The smallest box holding every pixel in which the two pictures, of one size, differ; none when
// they are alike.
inline std::optional<PixelBox> DifferingBox(const Tools::IPixelArray& a, const Tools::IPixelArray& b)
{
    const auto size = a.GetSize();
    std::optional<PixelBox> box;
    for (int y = 0; y < size.m_y; ++y)
    {
        for (int x = 0; x < size.m_x; ++x)
        {
            const auto at = [x, y](const Tools::IPixelArray& picture) {
                return picture.GetPixel(static_cast<unsigned short>(x), static_cast<unsigned short>(y));
            };
            if (at(a) == at(b))
            {
                continue;
            }
            if (!box)
            {
                box = PixelBox{{x, y}, {x + 1, y + 1}};
            }
            box->low = {std::min(box->low.m_x, x), std::min(box->low.m_y, y)};
            box->high = {std::max(box->high.m_x, x + 1), std::max(box->high.m_y, y + 1)};
        }
    }
    return box;
}

// The pictures one under the other, left aligned, on black.
inline boost::intrusive_ptr<Tools::IPixelArray> ContactSheet(Tools::Content::STools& tools,
                                                             const std::vector<boost::intrusive_ptr<Tools::IPixelArray>>& pictures)
{
    int width = 0;
    int height = 0;
    for (const auto& picture : pictures)
    {
        width = std::max<int>(width, picture->GetSize().m_x);
        height += picture->GetSize().m_y;
    }
    auto sheet = tools.CreatePixelArray({width, height}, {0, 0, 0, 255});
    int top = 0;
    for (const auto& picture : pictures)
    {
        sheet->DrawPixelArray(0, top, picture);
        top += picture->GetSize().m_y;
    }
    return sheet;
}
} // namespace Test
