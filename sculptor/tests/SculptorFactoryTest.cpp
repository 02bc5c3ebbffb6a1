// The editor's export refuses a second call before anything else, then names the first service it
// misses. Every test case runs in a process of its own, since the export counts calls per process.
#include <sculptor/Sculptor.h>

#include <artkit/Tools.h>
#include <bedrock/ConfigFile.h>
#include <bedrock/FrameUtility.h>
#include <bedrock/MessageLog.h>
#include <bedrock/MessageTotem.h>
#include <blueprint/Blueprint.h>
#include <masonry/ModelFile.h>
#include <panes/UiWindowFactory.h>
#include <portal/InputCollector.h>
#include <prism/Prism.h>
#include <testsupport/ExpectApplicationError.h>
#include <toolbelt/Singleton.h>
#include <trellis/UiFactory.h>
#include <trellis/WindowManager.h>

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <memory>
#include <string>

namespace
{
// The factory asks only whether a service is registered, and uses none while one is missing: an
// address stands in for each, registered for the rest of the process and never called or deleted.
template <class Service>
void StandIn()
{
    static char place;
    static const auto* const handle = new auto(Vyko::Singleton<Service>::Create(reinterpret_cast<Service*>(&place)));
    (void)handle;
}

struct RequiredService
{
    const char* name;
    void (*standIn)();
};

// In the order the factory tests them.
const std::array<RequiredService, 12> RequiredServices = {{
    {"Window Manager", &StandIn<Ui::SWindowManager>},
    {"Ui Factory", &StandIn<Ui::SUiFactory>},
    {"Blueprint", &StandIn<Model::SBlueprint>},
    {"Artkit", &StandIn<Tools::Content::STools>},
    {"Brick File", &StandIn<Brick::SModelFile>},
    {"Prism", &StandIn<Vulkan::SPrism>},
    {"Config File", &StandIn<Common::Config::SConfigFile>},
    {"Message Totem", &StandIn<Common::SMessageTotem>},
    {"Message Log", &StandIn<Common::Log::SMessageLog>},
    {"Frame Utility", &StandIn<Common::SFrameUtility>},
    {"Window Factory", &StandIn<UiWindows::SUiWindowFactory>},
    {"Input Collector", &StandIn<Window::SInputCollector>},
}};

void ExpectRefused(const std::string& message)
{
    ::Test::ExpectApplicationError([] { delete Editor::ManufactureSculptor(); }, message);
}

class SculptorFactoryWithOneServiceMissing : public testing::TestWithParam<std::size_t>
{
};

TEST_P(SculptorFactoryWithOneServiceMissing, NamesIt)
{
    const std::size_t missing = GetParam();
    for (std::size_t index = 0; index < RequiredServices.size(); ++index)
    {
        if (index != missing)
        {
            RequiredServices[index].standIn();
        }
    }
    ExpectRefused(std::string("Sculptor requires ") + RequiredServices[missing].name);
}

INSTANTIATE_TEST_SUITE_P(EachService, SculptorFactoryWithOneServiceMissing, testing::Range<std::size_t>(0, RequiredServices.size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             std::string name = RequiredServices[info.param].name;
                             std::erase(name, ' ');
                             return name;
                         });

TEST(SculptorFactory, RefusesEveryCallAfterTheFirstBeforeLookingForServices)
{
    // The first call fails too, on the first service it misses, and still counts.
    ExpectRefused("Sculptor requires Window Manager");
    for (int call = 0; call < 5; ++call)
    {
        ExpectRefused("Multiple instances of Sculptor");
    }
}

TEST(SculptorFactory, NamesTheServicesInTheirOrderWhenSeveralAreMissing)
{
    // Everything from the blueprint on is missing: the blueprint is named, not a later one.
    RequiredServices[0].standIn();
    RequiredServices[1].standIn();
    ExpectRefused("Sculptor requires Blueprint");
}
} // namespace
