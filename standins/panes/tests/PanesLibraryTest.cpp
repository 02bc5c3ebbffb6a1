#include <testsupport/NeededLibraries.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
// The widget library is reached through the registry, as the editor reaches it.
TEST(PanesLibrary, NeedsNoLibraryOfTheBuildButToolbelt)
{
    EXPECT_THAT(::Test::NeededLibrariesOfTheBuild("libpanes.so"), testing::IsSubsetOf({"libtoolbelt.so"}));
}
} // namespace
