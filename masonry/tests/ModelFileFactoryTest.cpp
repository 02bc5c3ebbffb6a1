// The export: its checks in order and its one instance per process. Every test case runs in a
// process of its own.
#include "BlueprintImpl.h"

#include <masonry/ModelFile.h>
#include <testsupport/ExpectApplicationError.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/Registered.h>

#include <gtest/gtest.h>

#include <memory>

namespace
{
using Blueprint = ::Test::Registered<Model::SBlueprint, Model::BlueprintImpl>;
using Log = ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog>;

// Whatever the factory returns is deleted at once, so a call that succeeds keeps no instance
// alive; the call must raise the application error with this message.
void ExpectRefusal(const char* message)
{
    ::Test::ExpectApplicationError([] { delete Brick::ManufactureModelFile(); }, message);
}

TEST(ModelFileFactory, RefusesASecondInstanceEvenAfterTheFirstIsGone)
{
    Blueprint blueprint;
    Log log;
    std::unique_ptr<Brick::SModelFile> first(Brick::ManufactureModelFile());
    ASSERT_NE(first, nullptr);

    ExpectRefusal("Multiple instances of Brick File!");
    first.reset();
    // The refusal still holds after the first instance is destroyed, so destroying it does not
    // free the one instance the process allows.
    ExpectRefusal("Multiple instances of Brick File!");
}

TEST(ModelFileFactory, NamesTheMissingModelServiceBeforeTheMissingLog)
{
    ExpectRefusal("Brick File requires Model!");
    Log log;
    // The log alone is not enough: the missing model service is still the one named.
    ExpectRefusal("Brick File requires Model!");
}

TEST(ModelFileFactory, NamesTheMissingLogOnceTheModelServiceIsThere)
{
    Blueprint blueprint;
    ExpectRefusal("Brick File requires Message Log!");
}

TEST(ModelFileFactory, ACallRefusedForAMissingServiceLeavesNothingBehind)
{
    Log log;
    ExpectRefusal("Brick File requires Model!");
    Blueprint blueprint;

    // If the refused call had used up the process's one instance, this call would be refused too.
    std::unique_ptr<Brick::SModelFile> files(Brick::ManufactureModelFile());

    EXPECT_NE(files, nullptr);
}
} // namespace
