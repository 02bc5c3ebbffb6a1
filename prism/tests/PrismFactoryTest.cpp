// The renderer's factory checks its services before it builds anything, so none of these cases
// touches the GPU.
#include <prism/HeadlessPrism.h>
#include <prism/Prism.h>

#include <testsupport/ExpectApplicationError.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/FakeRuntimeUniqueId.h>
#include <testsupport/FakeTimeProvider.h>
#include <testsupport/Registered.h>

#include <gtest/gtest.h>

#include <optional>

namespace
{
// One case holds the test label, which of the three services get registered, and the error text
// the factory is expected to raise.
struct MissingService
{
    const char* name;
    bool log;
    bool ids;
    bool time;
    const char* message;
};

class PrismFactory : public testing::TestWithParam<MissingService>
{
protected:
    // Registers only the services flagged in the parameter. The optionals for the others stay
    // empty, so the factory finds those services missing.
    PrismFactory()
    {
        if (GetParam().log)
        {
            m_log.emplace();
        }
        if (GetParam().ids)
        {
            m_ids.emplace();
        }
        if (GetParam().time)
        {
            m_time.emplace();
        }
    }

    std::optional<::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog>> m_log;
    std::optional<::Test::Registered<Common::Unique::SRuntimeUniqueId, ::Test::FakeRuntimeUniqueId>> m_ids;
    std::optional<::Test::Registered<Common::STimeProvider, ::Test::FakeTimeProvider>> m_time;
};

// The "Every" case registers nothing and still gets the message-log text. That shows the log is
// checked first.
TEST_P(PrismFactory, AMissingServiceIsNamed)
{
    ::Test::ExpectApplicationError([] { Vulkan::ManufacturePrism(); }, GetParam().message);
}

// The checks run in this order, each with its own text.
INSTANTIATE_TEST_SUITE_P(Services, PrismFactory,
                         testing::Values(MissingService{"Log", false, true, true, "Prism requires message log!"},
                                         MissingService{"Ids", true, false, true, "Prism requires runtime unique id!"},
                                         MissingService{"Time", true, true, false, "Prism requires time provider!!"},
                                         MissingService{"Every", false, false, false, "Prism requires message log!"}),
                         [](const testing::TestParamInfo<MissingService>& info) { return info.param.name; });

// A first headless call with no services fails its log check, yet it counts as an instance. Once
// all three services are registered, both factories report multiple instances instead of building,
// so the two factories share one count.
TEST(PrismFactoryCount, ACallThatFailedACheckStillCountsAndTheHeadlessEngineIsTheSameRenderer)
{
    ::Test::ExpectApplicationError([] { Vulkan::ManufactureHeadlessPrism(); }, "Prism requires message log!");

    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> log;
    ::Test::Registered<Common::Unique::SRuntimeUniqueId, ::Test::FakeRuntimeUniqueId> ids;
    ::Test::Registered<Common::STimeProvider, ::Test::FakeTimeProvider> time;
    ::Test::ExpectApplicationError([] { Vulkan::ManufacturePrism(); }, "Multiple instances of Prism!");
    ::Test::ExpectApplicationError([] { Vulkan::ManufactureHeadlessPrism(); }, "Multiple instances of Prism!");
}
} // namespace
