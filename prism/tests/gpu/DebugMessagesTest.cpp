/*
 * Checks how the Vulkan debug-utils messenger callback turns a severity, a set of message-type
 * bits and a text into lines of the program's message log, and that it always answers VK_FALSE so
 * the Vulkan call that raised the message goes on. Each row of the parameter table gives the
 * callback's inputs and the exact log lines expected afterwards. A fake message log is registered
 * for each test, and the test reads it back once the callback returns. A last test checks that
 * ResultName spells VkResult values by their enumerator names and falls back to a fixed text for
 * unknown values.
 */
#include "device/DebugMessageCallback.h"
#include "device/ResultName.h"

#include <testsupport/FakeMessageLog.h>
#include <testsupport/Registered.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vulkan
{
namespace
{
using Level = ::Test::FakeMessageLog::Level;
using Line = ::Test::FakeMessageLog::Line;

// Short names for the four severity bits, so the case table below stays readable.
constexpr auto error = VK_DEBUG_UTILS_MESSAGE_SEVERITY_ERROR_BIT_EXT;
constexpr auto warning = VK_DEBUG_UTILS_MESSAGE_SEVERITY_WARNING_BIT_EXT;
constexpr auto information = VK_DEBUG_UTILS_MESSAGE_SEVERITY_INFO_BIT_EXT;
constexpr auto verbose = VK_DEBUG_UTILS_MESSAGE_SEVERITY_VERBOSE_BIT_EXT;
// These are typed as flag words rather than single bits, so rows can OR several of them together.
constexpr VkDebugUtilsMessageTypeFlagsEXT general = VK_DEBUG_UTILS_MESSAGE_TYPE_GENERAL_BIT_EXT;
constexpr VkDebugUtilsMessageTypeFlagsEXT validation = VK_DEBUG_UTILS_MESSAGE_TYPE_VALIDATION_BIT_EXT;
constexpr VkDebugUtilsMessageTypeFlagsEXT performance = VK_DEBUG_UTILS_MESSAGE_TYPE_PERFORMANCE_BIT_EXT;
constexpr VkDebugUtilsMessageTypeFlagsEXT deviceAddress = VK_DEBUG_UTILS_MESSAGE_TYPE_DEVICE_ADDRESS_BINDING_BIT_EXT;

// One callback call and its expected outcome; the name doubles as the gtest case name.
struct MessageCase
{
    const char* name;
    // Held as a plain int so a row can pass a value that matches none of the four severity bits,
    // such as 0x2.
    int severity;
    VkDebugUtilsMessageTypeFlagsEXT types;
    std::string text;
    // Every line the fake log should hold afterwards, in order; an empty vector means the callback
    // must drop the message.
    std::vector<Line> logged;
};

// Keeps the test names short in the test list.
void PrintTo(const MessageCase& message, std::ostream* out)
{
    *out << message.name;
}

// The Registered member puts a fake message log in place of the real one for the lifetime of each
// test, so lines the callback writes can be compared exactly.
class DebugMessages : public testing::TestWithParam<MessageCase>
{
protected:
    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> m_log;
};

TEST_P(DebugMessages, AreFilteredPrefixedAndNeverAbortTheCall)
{
    const auto& message = GetParam();
    // Zero-initialised, so every field other than sType and pMessage is null or zero; the callback
    // must cope with that.
    VkDebugUtilsMessengerCallbackDataEXT data{};
    data.sType = VK_STRUCTURE_TYPE_DEBUG_UTILS_MESSENGER_CALLBACK_DATA_EXT;
    data.pMessage = message.text.c_str();

    // The last argument, the user-data pointer, is null here.
    const VkBool32 answer =
        DebugMessageCallback(static_cast<VkDebugUtilsMessageSeverityFlagBitsEXT>(message.severity), message.types, &data, nullptr);

    // VK_FALSE is expected for dropped and fatal messages alike.
    EXPECT_EQ(answer, VK_FALSE);
    EXPECT_EQ(m_log->Lines(), message.logged);
}

// Type words appear in one fixed order whatever the input order, and an error bit wins over a
// warning bit, giving a single Error line.
INSTANTIATE_TEST_SUITE_P(
    Callback, DebugMessages,
    testing::Values(
        MessageCase{"JsonInsideAWordIsDropped", error, general, "Found manifest file a.jsonfile", {}},
        MessageCase{"KnownDriverNoticeIsDropped", warning, validation, "object 0x22b1fbac is fine", {}},
        MessageCase{"WarningNamesItsTypesInOrder",
                    warning,
                    validation | general,
                    "text",
                    {{Level::Warning, "Vulkan Warning Message: \n\tFlags: general validation_layer \n\ttext"}}},
        MessageCase{"ErrorWithWarningBitIsOneFatalLine",
                    error | warning,
                    validation,
                    "broken",
                    {{Level::Error, "Vulkan Fatal Error: \n\tFlags: validation_layer \n\tbroken"}}},
        MessageCase{"InfoIsAMessage",
                    information,
                    performance,
                    "slow",
                    {{Level::Message, "Vulkan Message: \n\tFlags: preformance \n\tslow"}}},
        MessageCase{"VerboseIsADiagnostic",
                    verbose,
                    general | validation | performance | deviceAddress,
                    "all",
                    {{Level::Message, "Vulkan Diagnostic: \n\tFlags: general device_address preformance validation_layer \n\tall"}}},
        MessageCase{"NoTypeBitLeavesTheFlagsWordAlone", information, 0, "bare", {{Level::Message, "Vulkan Message: \n\tFlags: \n\tbare"}}},
        MessageCase{"SeverityOfNoKnownBitIsDropped", 0x2, general, "odd", {}}),
    [](const testing::TestParamInfo<MessageCase>& info) { return info.param.name; });

TEST(ResultName, SpellsTheEnumeratorAndFallsBackForUnknownValues)
{
    EXPECT_EQ(ResultName(VK_ERROR_OUT_OF_DATE_KHR), "VK_ERROR_OUT_OF_DATE_KHR");
    EXPECT_EQ(ResultName(VK_SUCCESS), "VK_SUCCESS");
    // An alias of a promoted extension result keeps the core name.
    EXPECT_EQ(ResultName(VK_ERROR_FRAGMENTATION_EXT), "VK_ERROR_FRAGMENTATION");
    // A value outside every known enumerator must still produce a string rather than fail.
    EXPECT_EQ(ResultName(static_cast<VkResult>(-424242)), "Unhandled VkResult");
}
} // namespace
} // namespace Vulkan
