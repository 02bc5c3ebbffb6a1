#pragma once
#include <gizmos/Gizmos.h>

namespace Tools
{
// Keeps nothing: every aid it makes belongs to its caller.
class GizmosImpl final : public SGizmos
{
public:
    boost::intrusive_ptr<ICage> CreateCage(float spacing, float girderLength, std::uint32_t lineCount,
                                           std::uint32_t layerCount) override;
    boost::intrusive_ptr<IBackground> CreateEditBackground() override;
    boost::intrusive_ptr<IBackground> CreateSolidBackground(const Common::Rgb& color) override;
};
} // namespace Tools
