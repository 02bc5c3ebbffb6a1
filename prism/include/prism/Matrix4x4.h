#pragma once
// A 4x4 float matrix, row-major (row r, column c at index 4r + c), for column vectors: a
// translation sits in elements 3, 7 and 11. A plain value; default is the identity.
#include <array>

namespace Vulkan
{
struct Matrix4x4
{
    std::array<float, 16> m_elements{1.0f, 0.0f, 0.0f, 0.0f, //
                                     0.0f, 1.0f, 0.0f, 0.0f, //
                                     0.0f, 0.0f, 1.0f, 0.0f, //
                                     0.0f, 0.0f, 0.0f, 1.0f};

    friend bool operator==(const Matrix4x4&, const Matrix4x4&) = default;
};
} // namespace Vulkan
