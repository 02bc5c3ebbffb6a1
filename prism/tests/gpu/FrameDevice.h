#pragma once
// A drawing device with content-rendering contexts made on demand, the runtime unique ids and the
// effects service that frames and instances need, and helpers to build small scenes in pixel
// rectangles and to check the pictures they make. Every picture a test renders is written as a
// PNG into build/screenshots/prism/ for people to look at.
#include "DrawingDevice.h"
#include "contexts/ContentRenderingContext.h"
#include "decorators/MakeDecorator.h"
#include "frames/OfflineFrame.h"
#include "renderables/RenderableImpl.h"

#include <flourish/Effects.h>
#include <testsupport/FakeRuntimeUniqueId.h>
#include <testsupport/PictureChecks.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Test
{
using Kind = Vulkan::RenderedContentKind;
using Linear = Vyko::four_dimensional_coordinate<float>;

// Pixels [x0, x1) × [y0, y1).
struct PixelRect
{
    int x0;
    int y0;
    int x1;
    int y1;

    bool Contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

inline float SrgbToLinear(std::uint8_t stored)
{
    const float value = stored / 255.0f;
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

inline std::uint8_t LinearToSrgb(float linear)
{
    const float value = std::clamp(linear, 0.0f, 1.0f);
    const float stored = value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
    return static_cast<std::uint8_t>(std::lround(stored * 255.0f));
}

// The linear colour whose stored form is these bytes, opaque.
inline Linear Stored(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return {SrgbToLinear(red), SrgbToLinear(green), SrgbToLinear(blue), 1.0f};
}

inline Tools::Color ToStored(const Linear& color)
{
    return {LinearToSrgb(color.m_x), LinearToSrgb(color.m_y), LinearToSrgb(color.m_z), 255};
}

// What an empty frame is: (0.4, 0.2, 0.2, 1) stored in sRGB.
constexpr Tools::Color clearColor{170, 124, 124, 255};

class FrameDevice : public DrawingDevice
{
protected:
    // Not square, so swapped sides show.
    static constexpr int width = 12;
    static constexpr int height = 8;

    Vulkan::ContentRenderingContext& Context(Kind kind)
    {
        auto& context = m_contexts[kind];
        if (!context)
        {
            context = Vulkan::MakeContentRenderingContext(Vulkan::MakeDecorator(kind, m_device), m_device);
        }
        return *context;
    }

    Vulkan::RenderableImpl& Renderable(Kind kind, const std::string& name = "Shape")
    {
        return *Context(kind).Add(Vulkan::MakeRenderable(name, m_device));
    }

    // A new instance in the renderable's main pool, held for the test: one released by its last
    // holder is drawn no more.
    Vulkan::IInstance& Place(Vulkan::IRenderable& renderable)
    {
        return *m_instances.emplace_back(renderable.CreateInstance(""));
    }

    // The normalised device coordinate of a pixel edge: the overlay kinds' space.
    static float NdcX(int x, int pictureWidth = width) { return Ndc(x, pictureWidth); }
    static float NdcY(int y, int pictureHeight = height) { return Ndc(y, pictureHeight); }
    static float Ndc(int edge, int side) { return 2.0f * static_cast<float>(edge) / static_cast<float>(side) - 1.0f; }

    // Corners top left, top right, bottom right, bottom left: clockwise on the picture, so the
    // faces are front faces. Overlay normals point at the viewer.
    std::vector<Vulkan::Vertex> QuadVertices(const PixelRect& rect, float depth, const Linear& color, bool noLight,
                                             int pictureWidth = width, int pictureHeight = height)
    {
        const float left = NdcX(rect.x0, pictureWidth);
        const float right = NdcX(rect.x1, pictureWidth);
        const float top = NdcY(rect.y0, pictureHeight);
        const float bottom = NdcY(rect.y1, pictureHeight);
        std::vector<Vulkan::Vertex> vertices(4);
        const float corners[4][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        const float uvs[4][2] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
        for (std::size_t i = 0; i < 4; ++i)
        {
            vertices[i].position = {corners[i][0], corners[i][1], depth, 1.0f};
            vertices[i].uv = {uvs[i][0], uvs[i][1]};
            vertices[i].color = color;
            vertices[i].normal = {0.0f, 0.0f, 1.0f, 1.0f};
            if (noLight)
            {
                m_effects->SetEffect(Sfx::EffectKind::NoLight, 1, vertices[i].effects);
            }
        }
        return vertices;
    }

    static const std::vector<Vulkan::IndexTriangle>& QuadTriangles()
    {
        static const std::vector<Vulkan::IndexTriangle> triangles{{0, 1, 2}, {0, 2, 3}};
        return triangles;
    }

    void FillQuad(Vulkan::IRenderable& renderable, const PixelRect& rect, float depth, const Linear& color, bool noLight = true,
                  int pictureWidth = width, int pictureHeight = height)
    {
        FillMesh(renderable, QuadVertices(rect, depth, color, noLight, pictureWidth, pictureHeight));
    }

    // The renderable's mesh, reopened, becomes the quad of these four vertices.
    static void FillMesh(Vulkan::IRenderable& renderable, const std::vector<Vulkan::Vertex>& quad)
    {
        Vulkan::IMeshBuilder& builder = *renderable.GetMeshBuilder(true);
        builder.SetVertices(quad);
        builder.SetTriangles(QuadTriangles());
    }

    // The world point the current camera shows at this normalised device position and depth: world
    // kinds' geometry placed through it lands on known pixels whatever the camera's settings.
    Linear Unproject(float x, float y, float depth) const
    {
        Vulkan::ICamera& camera = *m_renderer->GetStudio()->GetCamera(0);
        Vulkan::Matrix4x4 clipFromWorld;
        Vulkan::Multiply(camera.GetProjectionMatrix(), camera.GetPositioner()->GetViewMatrix(), clipFromWorld);
        const Linear point = Vulkan::Apply(Vulkan::Inverse(clipFromWorld), {x, y, depth, 1.0f});
        return {point.m_x / point.m_w, point.m_y / point.m_w, point.m_z / point.m_w, 1.0f};
    }

    // QuadVertices for a world kind: the same pixels at the same depth, through the camera.
    std::vector<Vulkan::Vertex> WorldQuadVertices(const PixelRect& rect, float depth, const Linear& color, bool noLight,
                                                  const Linear& normal = {0.0f, 0.0f, 1.0f, 0.0f})
    {
        auto vertices = QuadVertices(rect, depth, color, noLight);
        for (auto& vertex : vertices)
        {
            vertex.position = Unproject(vertex.position.m_x, vertex.position.m_y, depth);
            vertex.normal = normal;
        }
        return vertices;
    }

    // One offline frame of every context made so far, written as <test name><suffix>.png.
    boost::intrusive_ptr<Tools::IPixelArray> Frame(const std::string& suffix = "", int pictureWidth = width, int pictureHeight = height)
    {
        return Saved(Vulkan::RenderOfflineFrame(m_device, m_contexts, static_cast<std::uint16_t>(pictureWidth),
                                                static_cast<std::uint16_t>(pictureHeight)),
                     suffix);
    }

    // The pixels, written as <test name><suffix>.png on their way.
    static boost::intrusive_ptr<Tools::IPixelArray> Saved(boost::intrusive_ptr<Tools::IPixelArray> pixels, const std::string& suffix)
    {
        SavePicture(*pixels, suffix);
        return pixels;
    }

    static void SavePicture(const Tools::IPixelArray& pixels, const std::string& suffix)
    {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name() + suffix;
        std::replace(name.begin(), name.end(), '/', '_');
        const auto folder = BuildFolder() / "screenshots" / "prism";
        std::filesystem::create_directories(folder);
        pixels.SaveAsPng((folder / (name + ".png")).string());
    }

    static Tools::Color At(const Tools::IPixelArray& pixels, int x, int y)
    {
        return pixels.GetPixel(static_cast<unsigned short>(x), static_cast<unsigned short>(y));
    }

    // The picture is as expected at every pixel, within tolerance per channel.
    static void ExpectEverywhere(const Tools::IPixelArray& pixels, const std::function<Tools::Color(int, int)>& expected,
                                 int tolerance = 0)
    {
        const auto size = pixels.GetSize();
        for (int y = 0; y < size.m_y; ++y)
        {
            for (int x = 0; x < size.m_x; ++x)
            {
                EXPECT_TRUE(Near(At(pixels, x, y), expected(x, y), tolerance)) << "at (" << x << ", " << y << ")";
            }
        }
    }

    struct Layer
    {
        PixelRect m_rect;
        Tools::Color m_color;
    };
    // What a picture of rectangles shows: the colour of the first layer holding the pixel, else
    // the background.
    static std::function<Tools::Color(int, int)> Layered(std::vector<Layer> layers, Tools::Color background)
    {
        return [layers = std::move(layers), background](int x, int y) {
            for (const Layer& layer : layers)
            {
                if (layer.m_rect.Contains(x, y))
                {
                    return layer.m_color;
                }
            }
            return background;
        };
    }

    // Every pixel in the rectangle is inside, every other one outside.
    static void ExpectPicture(const Tools::IPixelArray& pixels, const PixelRect& rect, const Tools::Color& inside,
                              const Tools::Color& outside, int tolerance = 0)
    {
        ExpectEverywhere(pixels, Layered({{rect, inside}}, outside), tolerance);
    }

    static testing::AssertionResult Near(const Tools::Color& actual, const Tools::Color& expected, int tolerance)
    {
        return NearColor(actual, expected, tolerance);
    }

    Registered<Common::Unique::SRuntimeUniqueId, FakeRuntimeUniqueId> m_ids;
    Registered<Sfx::SEffects> m_effects = Registered<Sfx::SEffects>::Adopt(Sfx::ManufactureEffects());
    std::vector<boost::intrusive_ptr<Vulkan::IInstance>> m_instances;
    // The last member: the contexts, with every GPU object they hold, go first.
    Vulkan::ContentRenderingContexts m_contexts;
};
} // namespace Test
