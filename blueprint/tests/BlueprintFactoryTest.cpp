// The export: its checks and its one instance per process. Every test case runs in a process of
// its own.
#include <blueprint/Blueprint.h>
#include <testsupport/ExpectApplicationError.h>
#include <testsupport/FakePrimitives.h>
#include <testsupport/FakeTimeProvider.h>
#include <testsupport/Registered.h>

#include <gtest/gtest.h>

#include <memory>

namespace
{
using Primitives = ::Test::Registered<Primitives::SPrimitivesFactory, ::Test::FakePrimitivesFactory>;
using Clock = ::Test::Registered<Common::STimeProvider, ::Test::FakeTimeProvider>;

// Manufactures and deletes a blueprint, expecting the call to fail with the message; the delete is
// reached only when no error is raised.
void ExpectRefusal(const char* message)
{
    ::Test::ExpectApplicationError([] { delete Model::ManufactureBlueprint(); }, message);
}

TEST(BlueprintFactory, RefusesASecondInstanceEvenAfterTheFirstIsGone)
{
    Primitives primitives;
    Clock clock;
    std::unique_ptr<Model::SBlueprint> first(Model::ManufactureBlueprint());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->NewModel("x", {4, 5, 6})->GetSize(), (Vyko::three_dimensional_coordinate<unsigned short>{4, 5, 6}));

    // The refusal holds even after the first instance is destroyed, which is why each case needs a
    // process of its own.
    ExpectRefusal("Multiple instances of Blueprint");
    first.reset();
    ExpectRefusal("Multiple instances of Blueprint");
}

TEST(BlueprintFactory, NamesTheMissingPrimitivesFirstAndTheClockThen)
{
    // With neither service registered, the primitives factory is named; once it is registered, the
    // refusal moves on to the time provider.
    ExpectRefusal("Blueprint requires Primitives Factory.");
    Primitives primitives;
    ExpectRefusal("Blueprint requires Time Provider.");
}

TEST(BlueprintFactory, ACallRefusedForAMissingServiceLeavesNothingBehind)
{
    Clock clock;
    ExpectRefusal("Blueprint requires Primitives Factory.");
    Primitives primitives;

    // A refused call does not count as the process's one instance, so once both services are
    // registered this call succeeds.
    std::unique_ptr<Model::SBlueprint> blueprint(Model::ManufactureBlueprint());

    EXPECT_NE(blueprint, nullptr);
}
} // namespace
