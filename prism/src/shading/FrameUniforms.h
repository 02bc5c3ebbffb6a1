#pragma once
// The uniform block every pipeline reads at set 0, binding 0, packed as the vertex shaders declare
// it. World kinds fill it from the current camera and the studio's lights, screen kinds with
// identity matrices and no light.
#include <common/Coordinates.h>
#include <prism/Matrix4x4.h>

#include <cstddef>
#include <cstdint>

namespace Vulkan
{
struct FrameUniforms
{
    Matrix4x4 m_projection;
    Matrix4x4 m_view;
    // Towards the sun, normalised, w = 1.
    Vyko::four_dimensional_coordinate<float> m_sunDirection;
    // Colour / 255 times the intensity, w = 1.
    Vyko::four_dimensional_coordinate<float> m_sunLight;
    // Colour / 255, w = 1.
    Vyko::four_dimensional_coordinate<float> m_ambientLight;
    // The time provider's microseconds / 1000, truncated to 32 bits.
    std::uint32_t m_milliseconds = 0;
};

static_assert(sizeof(FrameUniforms) == 180, "the shaders read a 180-byte uniform block");
static_assert(offsetof(FrameUniforms, m_view) == 64 && offsetof(FrameUniforms, m_sunDirection) == 128 &&
                  offsetof(FrameUniforms, m_sunLight) == 144 && offsetof(FrameUniforms, m_ambientLight) == 160 &&
                  offsetof(FrameUniforms, m_milliseconds) == 176,
              "the shaders read the uniform block at these offsets");
} // namespace Vulkan
