#pragma once
// The stage on which widgets are drawn for real: the services of the other UI tests (real
// configuration, frame utility and totem, ids, effects codec, asset tools with the interface font
// and icons, input collector), the primitives stand-in, and the renderer's headless engine as the
// renderer service, on a throw-away installation holding the shaders the build compiled. Its
// tests run on lavapipe with the validation layer on, so any validation message fails them.
//
// A test puts its widget trees on the stage, then Draw ticks, shows them (as the window manager
// shows its windows at every frame, so what changed since is drawn) and reads the overlay kinds
// back at the totem's drawable size; a named picture is also written to
// build/screenshots/trellis/<name>.png for people to look at. The renderer comes up once per
// process: one picture per test case.
#include "UiServices.h"

#include <artkit/PixelArray.h>
#include <common/ContentPaths.h>
#include <common/Rgb.h>
#include <primitives/PrimitivesFactory.h>
#include <prism/HeadlessPrism.h>
#include <testsupport/HeadlessRenderer.h>
#include <testsupport/PictureChecks.h>
#include <testsupport/WorldPictures.h>
#include <trellis/Rectangular.h>
#include <trellis/UiKeys.h>
#include <trellis/Widget.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace UiTest
{
// The configuration's default colours, in which the stage's widgets are drawn.
namespace Default
{
constexpr Common::Rgb BaseColor{60, 120, 180};          // "Ui/BaseColor"
constexpr Common::Rgb NormalSecondaryColor{30, 60, 90}; // "Ui/NormalSecondaryColor"
constexpr Common::Rgb DisabledColor{60, 60, 60};        // "Ui/DisabledColor"
constexpr Common::Rgb ElevatedColor{180, 120, 60};      // "Ui/ElevatedColor"
constexpr Common::Rgb BackgroundColor{15, 30, 45};      // "Ui/BackgroundColor"
constexpr Common::Rgb Foreground{250, 250, 250};        // "Ui/Font/Foreground"
} // namespace Default

// Pixels within tolerance of a colour, for reading pictures back: colours pass through the sRGB
// transfer twice and the rasteriser blends edges, so exact equality is too strict.
inline bool IsNear(const Tools::Color& pixel, const Common::Rgb& color, int tolerance)
{
    return std::abs(pixel.m_x - color.m_r) <= tolerance && std::abs(pixel.m_y - color.m_g) <= tolerance &&
           std::abs(pixel.m_z - color.m_b) <= tolerance;
}

inline std::string Describe(const Tools::Color& pixel)
{
    std::ostringstream text;
    text << '(' << int(pixel.m_x) << ", " << int(pixel.m_y) << ", " << int(pixel.m_z) << ')';
    return text.str();
}

inline ::testing::AssertionResult PixelIsNear(const Tools::IPixelArray& picture, int x, int y, const Common::Rgb& color,
                                              int tolerance = 1)
{
    const Tools::Color pixel = picture.GetPixel(static_cast<unsigned short>(x), static_cast<unsigned short>(y));
    if (IsNear(pixel, color, tolerance))
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << Describe(pixel) << ", not within "
                                         << tolerance << " of " << Describe({color.m_r, color.m_g, color.m_b, 255});
}

// A rectangle of the picture, in pixels: left, top, width, height.
struct Area
{
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
};

// How many pixels of the area lie within tolerance of the colour.
inline int CountNear(const Tools::IPixelArray& picture, const Area& area, const Common::Rgb& color, int tolerance)
{
    const ::Test::PixelBox box{{area.m_x, area.m_y}, {area.m_x + area.m_width, area.m_y + area.m_height}};
    return ::Test::CountPixels(picture, box, [&](const Tools::Color& pixel) { return IsNear(pixel, color, tolerance); });
}

// The pixels inside a text's rectangle near the foreground colour; the thin strokes of small
// letters seldom reach it fully.
inline int TextPixels(const Tools::IPixelArray& picture, const Ui::IWidget& text)
{
    const auto& rectangle = dynamic_cast<const Ui::IRectangular&>(text);
    const Ui::Pixels at = rectangle.GetPosition();
    const Ui::Pixels size = rectangle.GetSize();
    return CountNear(picture, {at.m_x, at.m_y, size.m_x, size.m_y}, Default::Foreground, 60);
}

class UiStage : public WithInputOver<WithoutRenderer>
{
protected:
    // What the render pass clears to, where no widget draws.
    static constexpr Common::Rgb ClearColor{170, 124, 124};

    explicit UiStage(unsigned short width = 400, unsigned short height = 300)
    {
        SetDrawableSize(width, height);
        // A caret blinking once an hour stays in the picture however the clock moves.
        Config().SetInt(Ui::Keys::EditCursorBlinkRateMs.name, 3600 * 1000);
    }

    // Shown at every Draw from now on, until the test ends.
    template <class Widget>
    Widget& Stage(const boost::intrusive_ptr<Widget>& root)
    {
        m_staged.push_back(root);
        return *root;
    }

    // Ticks, shows the staged trees, then draws the overlay kinds at the drawable size; the
    // picture is kept until the next Draw and, when named, written for people to look at.
    const Tools::IPixelArray& Draw(const std::string& name = "")
    {
        m_frames->Tick();
        for (const auto& root : m_staged)
        {
            root->Show();
        }
        m_picture = m_renderer->RunOfflineFrame(Totem().DrawableSize.Read(), OverlayKinds());
        if (!m_picture)
        {
            throw std::runtime_error("The renderer drew no picture.");
        }
        if (!name.empty())
        {
            ::Test::HeadlessRenderer::SavePicture(*m_picture, "trellis", name);
        }
        return *m_picture;
    }

    // Whether the picture shows the icon's file at its own size, untinted, at the position (see
    // Test::ShowsImage).
    ::testing::AssertionResult ShowsIcon(const Tools::IPixelArray& picture, Tools::IconId id, const Ui::Pixels& at)
    {
        return ::Test::ShowsIcon(picture, *m_tools, m_installation.Root(), id, at.m_x, at.m_y);
    }

    Vulkan::SPrism& Renderer() { return *m_renderer; }

private:
    static const Vulkan::RenderedContentKinds& OverlayKinds()
    {
        using Kind = Vulkan::RenderedContentKind;
        static const Vulkan::RenderedContentKinds kinds{Kind::OverlayTriangles, Kind::OverlayLines, Kind::OverlayTexturedTriangles,
                                                        Kind::OverlayCursor, Kind::OverlayText};
        return kinds;
    }

    ::Test::Registered<Vulkan::SPrism> StartRenderer()
    {
        ::Test::HeadlessRenderer::CopyDrawingContent(m_installation);
        return ::Test::Registered<Vulkan::SPrism>::Adopt(Vulkan::ManufactureHeadlessPrism());
    }

    ::Test::Registered<Primitives::SPrimitivesFactory> m_primitives =
        ::Test::Registered<Primitives::SPrimitivesFactory>::Adopt(Primitives::ManufacturePrimitivesFactory());
    // Made last, so it goes first, before the services its content reaches.
    ::Test::Registered<Vulkan::SPrism> m_renderer = StartRenderer();
    boost::intrusive_ptr<Tools::IPixelArray> m_picture;
    // Released before the renderer, as their instances are its.
    std::vector<boost::intrusive_ptr<Ui::IWidget>> m_staged;
};
} // namespace UiTest
