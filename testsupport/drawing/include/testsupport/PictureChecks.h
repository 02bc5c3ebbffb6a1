#pragma once
// Checks on pixels read back from offline frames. Header code.
#include <artkit/PixelArray.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace Test
{
// Every channel, alpha included, within the tolerance; the message shows both colours.
inline testing::AssertionResult NearColor(const Tools::Color& actual, const Tools::Color& expected, int tolerance)
{
    const int differences[] = {actual.m_x - expected.m_x, actual.m_y - expected.m_y, actual.m_z - expected.m_z,
                               actual.m_w - expected.m_w};
    for (const int difference : differences)
    {
        if (std::abs(difference) > tolerance)
        {
            return testing::AssertionFailure() << "(" << +actual.m_x << ", " << +actual.m_y << ", " << +actual.m_z << ", "
                                               << +actual.m_w << ") is not within " << tolerance << " of (" << +expected.m_x
                                               << ", " << +expected.m_y << ", " << +expected.m_z << ", " << +expected.m_w << ")";
        }
    }
    return testing::AssertionSuccess();
}
} // namespace Test
