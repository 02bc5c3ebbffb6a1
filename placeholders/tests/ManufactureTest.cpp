// The export's checks. Every test case runs in a process of its own.
#include <placeholders/PlaceholderFactory.h>

#include "AlmanacImpl.h"

#include <testsupport/ExpectApplicationError.h>
#include <testsupport/FakePrimitives.h>
#include <testsupport/Registered.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace
{
using Primitives = ::Test::Registered<Primitives::SPrimitivesFactory, ::Test::FakePrimitivesFactory>;
using Almanac = ::Test::Registered<Config::SAlmanac, Config::AlmanacImpl>;

// The factory, if one is made, is deleted at once, so the only lasting effect of a call is its
// count.
void ExpectRefused(const char* message)
{
    ::Test::ExpectApplicationError([] { delete Placeholders::ManufacturePlaceholderFactory(); }, message);
}

TEST(ManufacturePlaceholderFactory, NamesThePrimitivesFactoryFirst)
{
    // Neither dependency is registered here, and the primitives factory is the one reported.
    ExpectRefused("Placeholder factory requires Primitives Factory!");
}

TEST(ManufacturePlaceholderFactory, NamesTheAlmanacWhenOnlyItIsMissing)
{
    Primitives primitives;
    ExpectRefused("Placeholder factory requires Almanac!");
}

TEST(ManufacturePlaceholderFactory, MakesOneFactoryPerProcess)
{
    Primitives primitives;
    Almanac almanac;
    std::unique_ptr<Placeholders::SPlaceholderFactory> factory(Placeholders::ManufacturePlaceholderFactory());
    ASSERT_NE(factory, nullptr);

    // Once one factory has been made, any further call is refused, and destroying that factory
    // does not allow another.
    ExpectRefused("Multiple instances of Placeholder Factory!");
    factory.reset();
    ExpectRefused("Multiple instances of Placeholder Factory!");
}

TEST(ManufacturePlaceholderFactory, CountsACallThatFailed)
{
    ExpectRefused("Placeholder factory requires Primitives Factory!");
    Primitives primitives;
    ExpectRefused("Placeholder factory requires Almanac!");
    Almanac almanac;
    // Two refused calls have already counted, so even with both dependencies registered the
    // process is refused as if a factory existed.
    ExpectRefused("Multiple instances of Placeholder Factory!");
}
} // namespace
