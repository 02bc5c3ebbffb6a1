#pragma once
// Renders the open model's sprite set: one picture per view angle around the vertical axis, all
// from one elevation through an orthographic studio camera of its own, each cropped to the model
// and saved as a PNG file in content/sprites. The caller has the studio ready (the model alone on
// the solid background) and restores the sun's rotation afterwards. Main thread only; returns
// once every file is written.
#include "sprites/SpriteMakerSettings.h"
#include "sprites/SpriteRunReport.h"

#include <common/Coordinates.h>
#include <prism/RenderedContentKind.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>

namespace Tools
{
class IPixelArray;
}

namespace Vulkan
{
class ICamera;
class IStudio;
}

namespace Editor
{
using ModelSize = Vyko::three_dimensional_coordinate<unsigned short>;
// Pixels; a view may ask for more than a picture can hold.
using SpritePictureSize = Vyko::two_dimensional_coordinate<std::int64_t>;

// The first view looks at the model from 45 degrees and is named "_0". Every view that makes no
// file is logged, and the report tells how many did.
SpriteRunReport MakeSprites(const SpriteMakerSettings& settings, const ModelSize& modelSize, const std::string& modelName);

// The run's camera: a new studio camera, orthographic, its root over the middle of the model box's
// floor and pitched to the elevation, and current while it lives. Removing it makes the default
// camera current again.
class SpriteCamera
{
public:
    SpriteCamera(const SpriteMakerSettings& settings, const ModelSize& modelSize);
    ~SpriteCamera();
    SpriteCamera(const SpriteCamera&) = delete;
    SpriteCamera& operator=(const SpriteCamera&) = delete;

    Vulkan::ICamera& Camera() const { return *m_camera; }

private:
    Vulkan::IStudio& m_studio;
    std::uint64_t m_id;
    Vulkan::ICamera* m_camera;
};

// What a sprite shows: the background and the model, without overlays, lines or the interface.
const Vulkan::RenderedContentKinds& SpriteKinds();

// One view's sprite, cropped, or why it makes no file: a picture too small to show anything, too
// large to hold, or one of nothing but background. That reason is logged as a warning.
struct RenderedSprite
{
    boost::intrusive_ptr<Tools::IPixelArray> sprite;
    std::string failure;
};

// One view through the camera, which is the studio's current one.
RenderedSprite RenderSprite(float angle, std::uint16_t magnify, std::uint16_t shrink, const SpriteMakerSettings& settings,
                            Vulkan::ICamera& camera, const Vulkan::RenderedContentKinds& kinds, const std::string& modelName);

// Sets the camera up for the view at the angle (projection, yaw, aspect, the sun's turn and the
// model's scale) and returns the size of its picture.
SpritePictureSize AimSpriteCamera(float angle, std::uint16_t magnify, std::uint16_t shrink, const SpriteMakerSettings& settings,
                                  Vulkan::ICamera& camera);

// content/sprites/<name>_<angle - 45, rounded>.png, with the name made a usable file name; an
// empty name stays empty.
std::string SpriteFileName(const std::string& modelName, float angle);
} // namespace Editor
