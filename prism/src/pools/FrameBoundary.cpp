/*
 * A single file-scope counter, read by FrameBoundaryCount and raised by PassFrameBoundary.
 */
#include "pools/FrameBoundary.h"

namespace Vulkan
{
namespace
{
std::uint64_t passed = 0;
} // namespace

std::uint64_t FrameBoundaryCount()
{
    return passed;
}

void PassFrameBoundary()
{
    ++passed;
}
} // namespace Vulkan
