// The export and the library file. Every test case runs in a process of its own.
#include <almanac/Almanac.h>

#include <testsupport/ExpectApplicationError.h>
#include <testsupport/NeededLibraries.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace
{
TEST(AlmanacFactory, MakesOneInstancePerProcessEvenAfterTheFirstIsDeleted)
{
    std::unique_ptr<Config::SAlmanac> first(Config::ManufactureConfig());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetInteger("Forest::MaximumRating"), 2500);
    ::Test::ExpectApplicationError([] { delete Config::ManufactureConfig(); }, "Multiple instances of Almanac!");

    first.reset();
    ::Test::ExpectApplicationError([] { delete Config::ManufactureConfig(); }, "Multiple instances of Almanac!");
}

TEST(AlmanacLibrary, NeedsNoLibraryOfTheBuild)
{
    EXPECT_THAT(::Test::NeededLibrariesOfTheBuild("libalmanac.so"), testing::IsEmpty());
}
} // namespace
