/*
 * Tests Core::Environment, which builds services from a table of rows and registers each one as a
 * Vyko singleton. Template services numbered by N journal when they are made. While they are
 * destroyed, they also journal which numbered singletons are still registered. From that journal
 * the tests read the build order, the reverse release, the cleanup after a failing row, and the
 * stop at a row whose interface is already registered. A second suite builds the full environment
 * in a temporary installation and checks that each service of this build is present while it lives
 * and gone after it is destroyed.
 */
#include "host/Environment.h"

#include <almanac/Almanac.h>
#include <artkit/Tools.h>
#include <blueprint/Blueprint.h>
#include <bedrock/ConfigFile.h>
#include <bedrock/FrameUtility.h>
#include <bedrock/MessageTotem.h>
#include <bedrock/PerformanceProfiler.h>
#include <bedrock/RuntimeUniqueId.h>
#include <bedrock/SeedProvider.h>
#include <bedrock/TimeProvider.h>
#include <common/ApplicationErrorException.h>
#include <flourish/Effects.h>
#include <gizmos/Gizmos.h>
#include <helm/UserInput.h>
#include <layerbook/VoxelFile.h>
#include <masonry/ModelFile.h>
#include <panes/UiWindowFactory.h>
#include <placeholders/PlaceholderFactory.h>
#include <portal/InputCollector.h>
#include <portal/WindowFactory.h>
#include <primitives/PrimitivesFactory.h>
#include <trellis/Cursor.h>
#include <trellis/UiFactory.h>
#include <trellis/WindowManager.h>
#include <prism/Prism.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/Registered.h>
#include <testsupport/TempInstallation.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using testing::ElementsAre;
using testing::EndsWith;
using testing::Property;
using testing::Throws;

// Shared by every numbered service and cleared by the fixture; entries keep the order of the
// calls.
std::vector<std::string> journal;

// Each N is its own interface type, so each one gets its own singleton slot.
template <int N>
class IService
{
public:
    virtual ~IService() = default;
};

// Notes, while it is destroyed, which of its neighbours it can still find and whether it can find itself.
template <int N>
class ServiceImpl final : public IService<N>
{
public:
    ~ServiceImpl() override
    {
        // Sees checks the singleton slot, not the object. For example, "self: no" means the
        // environment unregisters a service before deleting it.
        journal.push_back("release " + std::to_string(N) + " sees before: " + Sees<N - 1>() + ", self: " +
                          Sees<N>() + ", after: " + Sees<N + 1>());
    }

private:
    template <int M>
    static std::string Sees()
    {
        return Vyko::Singleton<IService<M>>::HasInstance() ? "yes" : "no";
    }
};

// Serves as the factory of serviceRow<N>, and its journal line is written before the object
// exists.
template <int N>
IService<N>* Make()
{
    journal.push_back("make " + std::to_string(N));
    return new ServiceImpl<N>();
}

// A row of its own with Row's signature. It throws after its journal line, so no service N is ever
// made.
template <int N>
void Fail(Core::Environment::Anchors&)
{
    journal.push_back("fail " + std::to_string(N));
    throw Common::ApplicationErrorException("factory refused");
}

// The row that builds IService<N> through Core::Environment::Service with Make<N> as its factory.
template <int N>
constexpr Core::Environment::Row serviceRow = &Core::Environment::Service<IService<N>, &Make<N>>;

class Environment : public testing::Test
{
protected:
    // The journal is global, so each test starts with it empty.
    Environment() { journal.clear(); }
};

TEST_F(Environment, ServicesAreRegisteredInRowOrderAndReleasedInReverse)
{
    const Core::Environment::Row rows[] = {serviceRow<1>, serviceRow<2>, serviceRow<3>};
    {
        Core::Environment environment(rows);
        EXPECT_TRUE(Vyko::Singleton<IService<1>>::HasInstance());
        EXPECT_TRUE(Vyko::Singleton<IService<2>>::HasInstance());
        EXPECT_TRUE(Vyko::Singleton<IService<3>>::HasInstance());
    }

    // Traced: when 3 goes, 2 is still registered and 3 is not. When 1 goes, slots 2 and 3 are
    // already empty.
    EXPECT_THAT(journal, ElementsAre("make 1", "make 2", "make 3",
                                     "release 3 sees before: yes, self: no, after: no",
                                     "release 2 sees before: yes, self: no, after: no",
                                     "release 1 sees before: no, self: no, after: no"));
    EXPECT_FALSE(Vyko::Singleton<IService<1>>::HasInstance());
}

TEST_F(Environment, FailedRowReleasesWhatWasBuiltNewestFirstBeforeTheErrorLeaves)
{
    // Row 3 throws, so row 4 is never reached and no "make 4" appears.
    const Core::Environment::Row rows[] = {serviceRow<1>, serviceRow<2>, &Fail<3>, serviceRow<4>};

    EXPECT_THROW(Core::Environment environment(rows), Common::ApplicationErrorException);

    // Only the two built services are released, newest first, before the exception reaches
    // EXPECT_THROW.
    EXPECT_THAT(journal, ElementsAre("make 1", "make 2", "fail 3",
                                     "release 2 sees before: yes, self: no, after: no",
                                     "release 1 sees before: no, self: no, after: no"));
}

TEST_F(Environment, InterfaceRegisteredBeforehandStopsConstructionAtItsRow)
{
    ::Test::Registered<IService<2>, ServiceImpl<2>> registeredElsewhere;
    const Core::Environment::Row rows[] = {serviceRow<1>, serviceRow<2>, serviceRow<3>};

    // The slot for IService<2> is already taken, so registering the newly made 2 throws
    // Vyko::MissingInstance with the double-instancing message.
    EXPECT_THAT([&rows] { Core::Environment environment(rows); },
                Throws<Vyko::MissingInstance>(
                    Property(&Vyko::MissingInstance::Message, EndsWith(":__LINE__ Double singleton instancing!"))));

    // The refused instance goes at once, then what was built; the earlier registration stays.
    EXPECT_THAT(journal, ElementsAre("make 1", "make 2", "release 2 sees before: yes, self: yes, after: no",
                                     "release 1 sees before: no, self: no, after: yes"));
    // The slot still holds the instance registered before the environment, not the one the
    // environment made.
    EXPECT_EQ(Vyko::Singleton<IService<2>>::Instance(), registeredElsewhere.get());
}
} // namespace

namespace
{
// One row per service the environment can hold; built comes from this build's HEWMARK_HAS_ flags.
struct SystemService
{
    const char* name;
    bool built;
    bool (*registered)();
};

// Reports only whether the singleton slot is filled.
template <class Interface>
bool Registered()
{
    return Vyko::Singleton<Interface>::HasInstance();
}

// Every service of this build, registered by the environment or, for the totem, by the frame utility.
const SystemService systemServices[] = {
    {"frame utility", HEWMARK_HAS_BEDROCK, &Registered<Common::SFrameUtility>},
    {"message totem", HEWMARK_HAS_BEDROCK, &Registered<Common::SMessageTotem>},
    {"configuration", HEWMARK_HAS_BEDROCK, &Registered<Common::Config::SConfigFile>},
    {"unique ids", HEWMARK_HAS_BEDROCK, &Registered<Common::Unique::SRuntimeUniqueId>},
    {"time provider", HEWMARK_HAS_BEDROCK, &Registered<Common::STimeProvider>},
    {"seed provider", HEWMARK_HAS_BEDROCK, &Registered<Common::SSeedProvider>},
    {"profiler", HEWMARK_HAS_BEDROCK, &Registered<Common::SPerformanceProfiler>},
    {"asset tools", HEWMARK_HAS_ARTKIT, &Registered<Tools::Content::STools>},
    {"voxel files", HEWMARK_HAS_LAYERBOOK, &Registered<Voxels::SVoxelFile>},
    {"almanac", HEWMARK_HAS_ALMANAC, &Registered<Config::SAlmanac>},
    {"window factory", HEWMARK_HAS_PORTAL, &Registered<Window::SWindowFactory>},
    {"input collector", HEWMARK_HAS_PORTAL, &Registered<Window::SInputCollector>},
    {"renderer", HEWMARK_HAS_PRISM, &Registered<Vulkan::SPrism>},
    {"effects", HEWMARK_HAS_FLOURISH, &Registered<Sfx::SEffects>},
    {"primitives", HEWMARK_HAS_PRIMITIVES, &Registered<Primitives::SPrimitivesFactory>},
    {"UI factory", HEWMARK_HAS_TRELLIS, &Registered<Ui::SUiFactory>},
    {"cursor", HEWMARK_HAS_TRELLIS, &Registered<Ui::SCursor>},
    {"window manager", HEWMARK_HAS_TRELLIS, &Registered<Ui::SWindowManager>},
    {"user input", HEWMARK_HAS_PORTAL, &Registered<Core::SUserInput>},
    {"panes", HEWMARK_HAS_PANES, &Registered<UiWindows::SUiWindowFactory>},
    {"placeholders", HEWMARK_HAS_PLACEHOLDERS, &Registered<Placeholders::SPlaceholderFactory>},
    {"editing aids", HEWMARK_HAS_GIZMOS, &Registered<Tools::SGizmos>},
    {"model service", HEWMARK_HAS_BLUEPRINT, &Registered<Model::SBlueprint>},
    {"brick-model files", HEWMARK_HAS_MASONRY, &Registered<Brick::SModelFile>},
};

TEST(SystemEnvironment, RegistersEveryServiceOfThisBuildUntilItIsDestroyed)
{
    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> log;
    ::Test::TempInstallation installation;
    // Content that is read while the services are built is copied into the temporary tree before
    // the tree is entered.
    installation.CopyInstalledContent("fonts");
    // The renderer's content kinds read the compiled shaders and the default palette.
    installation.CopyInstalledContent("shaders/compiled");
    installation.CopyInstalledContent("palettes");
    installation.Enter();

    {
        // The default constructor builds the program's own rows, unlike the tests above.
        Core::Environment environment;
        for (const SystemService& service : systemServices)
        {
            // Checked both ways: a service of this build must be present, and one left out of the
            // build must be absent.
            EXPECT_EQ(service.registered(), service.built) << service.name;
        }
        // The totem exists only in builds with bedrock, so the frame number is read only then.
        if (HEWMARK_HAS_BEDROCK)
        {
            // The one tick of the construction has published the first frame.
            EXPECT_EQ(Vyko::Singleton<Common::SMessageTotem>::Instance()->FrameNumber.Read(), 1u);
        }
    }

    for (const SystemService& service : systemServices)
    {
        // Once the environment is destroyed, no service of the table may remain registered.
        EXPECT_FALSE(service.registered()) << service.name;
    }
    // The fake log is registered before the environment and outlives it, so errors from both
    // building and release land here.
    EXPECT_THAT(log->Errors(), testing::IsEmpty());
}
} // namespace
