#include <testsupport/NeededLibraries.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
// Every other deliverable is reached through the registry, so the editor can be loaded by a host
// that brings its own services.
TEST(SculptorLibrary, NeedsNoLibraryOfTheBuildButToolbelt)
{
    EXPECT_THAT(::Test::NeededLibrariesOfTheBuild("libsculptor.so"), testing::IsSubsetOf({"libtoolbelt.so"}));
}
} // namespace
