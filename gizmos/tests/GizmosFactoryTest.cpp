// The export's checks. Every test case runs in a process of its own.
#include <gizmos/Gizmos.h>

#include <testsupport/ExpectApplicationError.h>
#include <testsupport/FakePrism.h>
#include <testsupport/Registered.h>

#include <gtest/gtest.h>

#include <memory>

namespace
{
using Prism = ::Test::Registered<Vulkan::SPrism, ::Test::FakePrism>;

// Deletes whatever comes back, so a call expected to fail leaves no service alive if it succeeds.
void ExpectRefused(const char* message)
{
    ::Test::ExpectApplicationError([] { delete Tools::ManufactureGizmos(); }, message);
}

TEST(ManufactureGizmos, RefusesToWorkWithoutARenderer)
{
    ExpectRefused("Gizmos require Prism!");
}

// Refused while the first service lives and still after it is deleted: the count lasts the whole
// process.
TEST(ManufactureGizmos, MakesOneServicePerProcess)
{
    Prism prism;
    std::unique_ptr<Tools::SGizmos> gizmos(Tools::ManufactureGizmos());
    ASSERT_NE(gizmos, nullptr);

    ExpectRefused("Multiple instances of Gizmos!");
    gizmos.reset();
    ExpectRefused("Multiple instances of Gizmos!");
}

// A call refused for lack of Prism still counts, so the next call is refused as a second one even
// with Prism registered.
TEST(ManufactureGizmos, CountsACallThatFoundNoRenderer)
{
    ExpectRefused("Gizmos require Prism!");
    Prism prism;
    ExpectRefused("Multiple instances of Gizmos!");
}
} // namespace
