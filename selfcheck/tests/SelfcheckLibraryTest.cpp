// The library file as the outside host loads it.
#include <testsupport/NeededLibraries.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
// Every other service is found through the registry, so the host can load the library into any
// process whose services exist.
TEST(SelfcheckLibrary, NeedsNoLibraryOfTheBuildButToolbelt)
{
    EXPECT_THAT(::Test::NeededLibrariesOfTheBuild("libselfcheck.so"), testing::ElementsAre("libtoolbelt.so"));
}
} // namespace
