#pragma once
// A hash of names that looks up a std::string, a std::pmr::string or a view alike, so a map keyed
// by names finds one without making a string of it.
#include <cstddef>
#include <functional>
#include <string_view>

namespace Vulkan
{
struct TransparentNameHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
};
} // namespace Vulkan
