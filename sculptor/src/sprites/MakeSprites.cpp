#include "sprites/MakeSprites.h"

#include "document/ModelFileName.h"
#include "sprites/CropToContent.h"
#include "sprites/SpriteViewSizes.h"
#include "sprites/SpriteWriter.h"

#include <artkit/PixelArray.h>
#include <bedrock/MessageLog.h>
#include <bedrock/RuntimeUniqueId.h>
#include <common/ContentPaths.h>
#include <prism/AperturePositioner.h>
#include <prism/Camera.h>
#include <prism/Prism.h>
#include <prism/Studio.h>
#include <toolbelt/Singleton.h>

#include <limits>
#include <utility>

namespace Editor
{
namespace
{
Vulkan::SPrism& Renderer()
{
    return *Vyko::Singleton<Vulkan::SPrism>::Instance();
}

void Warn(const std::string& text)
{
    Vyko::Singleton<Common::Log::SMessageLog>::Instance()->Warning(text);
}

// The view's name in file names and messages: its angle from the first view, in whole degrees.
std::string AngleText(float angle)
{
    return std::to_string(RoundToWhole(angle - 45.0f));
}

// The orthographic extents are half-extents, so the picture is twice the view's size in pixels.
std::int64_t PictureSide(std::int32_t extent, std::uint16_t magnify, std::uint16_t shrink)
{
    if (extent <= 0 || shrink == 0)
    {
        return 0;
    }
    return 2 * (std::int64_t{extent} * magnify / shrink);
}
} // namespace

const Vulkan::RenderedContentKinds& SpriteKinds()
{
    static const Vulkan::RenderedContentKinds kinds{Vulkan::RenderedContentKind::SkyBox, Vulkan::RenderedContentKind::Triangles,
                                                    Vulkan::RenderedContentKind::TrianglesPaletted};
    return kinds;
}

SpriteCamera::SpriteCamera(const SpriteMakerSettings& settings, const ModelSize& modelSize)
    : m_studio(*Renderer().GetStudio()),
      m_id(static_cast<std::uint64_t>(Vyko::Singleton<Common::Unique::SRuntimeUniqueId>::Instance()->NextId())),
      m_camera(m_studio.GetCamera(m_id))
{
    try
    {
        m_camera->SetProjectionMode(Vulkan::ProjectionMode::Orthographic);
    }
    catch (...)
    {
        m_studio.RemoveCamera(m_id);
        throw;
    }
    Vulkan::IRootPositioner& root = *m_camera->GetPositioner()->GetRootPositioner();
    root.Move({static_cast<float>(modelSize.m_x) / 2.0f, 0.0f, static_cast<float>(modelSize.m_z) / 2.0f});
    root.SetPitch(static_cast<float>(settings.m_yawAngle) * Vulkan::DegreesToRadians);
    m_studio.SelectCamera(m_id);
}

SpriteCamera::~SpriteCamera()
{
    m_studio.RemoveCamera(m_id);
}

std::string SpriteFileName(const std::string& modelName, float angle)
{
    return Common::Paths::SpritesFolder + "/" + ModelFileName(modelName, "_" + AngleText(angle) + ".png");
}

// The aspect comes after the extents: when the whole-number picture size has a slightly other
// shape than the extents, the camera then fits the height to the picture, so that pixels stay
// square. Nothing here ticks the frame utility, whose tick would let the orthographic camera fit
// its extents to its orbit instead.
SpritePictureSize AimSpriteCamera(float angle, std::uint16_t magnify, std::uint16_t shrink, const SpriteMakerSettings& settings,
                                  Vulkan::ICamera& camera)
{
    const SpriteSize extent = SpriteSizeAt(angle, settings);
    const SpritePictureSize picture{PictureSide(extent.m_x, magnify, shrink), PictureSide(extent.m_y, magnify, shrink)};
    Vulkan::OrthographicSettings& orthographic = camera.GetOrthographicSettings();
    orthographic.m_width = static_cast<float>(extent.m_x);
    orthographic.m_height = static_cast<float>(extent.m_y);
    orthographic.m_depth = static_cast<float>(extent.m_x) * static_cast<float>(extent.m_y) * 10.0f;
    orthographic.m_reserved = 1.0f;
    orthographic.m_upToDate = false;
    Vulkan::IPositioner& positioner = *camera.GetPositioner();
    // A new camera's eye sits above the orbit centre and a fixed distance back: a low model would
    // lose its lower part, and a small one would lie beyond the depth. On the orbit axis, half the
    // depth back, the eye has the model box in the middle of the view and of the depth.
    positioner.GetAperturePositioner()->SetPosition({0.0f, 0.0f, -orthographic.m_depth / 2.0f});
    positioner.GetRootPositioner()->SetYaw(angle * Vulkan::DegreesToRadians);
    if (picture.m_x > 0 && picture.m_y > 0)
    {
        camera.SetAspectRatio(static_cast<float>(picture.m_x) / static_cast<float>(picture.m_y));
    }
    // The light turns with the view, so every sprite is lit from the same side.
    Renderer().GetStudio()->GetSun()->SetRotationY((angle - 45.0f) * Vulkan::DegreesToRadians);
    const SpriteScale scale = SpriteScaleAt(angle, settings);
    positioner.SetScale({1.0f / scale.m_x, 1.0f / scale.m_y, 1.0f / scale.m_z});
    return picture;
}

RenderedSprite RenderSprite(float angle, std::uint16_t magnify, std::uint16_t shrink, const SpriteMakerSettings& settings,
                            Vulkan::ICamera& camera, const Vulkan::RenderedContentKinds& kinds, const std::string& modelName)
{
    const SpritePictureSize size = AimSpriteCamera(angle, magnify, shrink, settings, camera);
    const std::string view = "Sprite view " + AngleText(angle) + " of " + modelName;
    const auto fail = [](std::string reason) {
        Warn(reason);
        return RenderedSprite{nullptr, std::move(reason)};
    };
    const std::string pixels = std::to_string(size.m_x) + " x " + std::to_string(size.m_y) + " pixels";
    constexpr std::int64_t largestSide = std::numeric_limits<unsigned short>::max();
    if (size.m_x > largestSide || size.m_y > largestSide)
    {
        return fail(view + " would be " + pixels + ", more than a picture can hold.");
    }
    if (size.m_x == 0 || size.m_y == 0)
    {
        return fail(view + " would be " + pixels + ", too small to show anything.");
    }
    const auto picture = Renderer().RunOfflineFrame(
        {static_cast<unsigned short>(size.m_x), static_cast<unsigned short>(size.m_y)}, kinds);
    boost::intrusive_ptr<Tools::IPixelArray> sprite;
    if (picture)
    {
        const Tools::Color corner = picture->GetPixel(0, 0);
        sprite = CropToContent({corner.m_x, corner.m_y, corner.m_z}, picture);
    }
    if (!sprite)
    {
        return fail(view + " shows nothing.");
    }
    return {std::move(sprite), {}};
}

SpriteRunReport MakeSprites(const SpriteMakerSettings& settings, const ModelSize& modelSize, const std::string& modelName)
{
    const float step = 360.0f / static_cast<float>(settings.m_views);
    const SpriteCamera camera(settings, modelSize);
    SpriteRunReport report(settings.m_views);
    SpriteWriter writer;
    for (std::uint16_t view = 0; view < settings.m_views; ++view)
    {
        const float angle = static_cast<float>(view) * step + 45.0f;
        auto rendered =
            RenderSprite(angle, settings.m_magnify, settings.m_shrink, settings, camera.Camera(), SpriteKinds(), modelName);
        if (rendered.sprite)
        {
            writer.Save(view, std::move(rendered.sprite), SpriteFileName(modelName, angle));
        }
        else
        {
            report.NotWritten(view, std::move(rendered.failure));
        }
    }
    for (auto& failure : writer.Finish())
    {
        report.NotWritten(failure.view, std::move(failure.reason));
    }
    return report;
}
} // namespace Editor
