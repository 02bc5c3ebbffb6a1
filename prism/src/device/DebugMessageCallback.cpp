/*
 * Filters each debug message, picks a log level from its severity and writes one entry of three
 * lines: a prefix, the type flags and the message text. Messages that contain a dropped fragment
 * are discarded before any formatting is done. The messenger description is a static built on the
 * first call, and it points at this callback.
 */
#include "device/DebugMessageCallback.h"

#include "Log.h"

#include <array>
#include <string>
#include <string_view>

namespace Vulkan
{
namespace
{
// Messages nobody acts on: the loader's manifest-file chatter and one known driver notice.
constexpr std::array<std::string_view, 2> droppedFragments{"json", "0x22b1fbac"};

// Tested in this order; the first bit set decides.
enum class Level
{
    Error,
    Warning,
    Message,
};
struct SeverityRow
{
    VkDebugUtilsMessageSeverityFlagBitsEXT bit;
    const char* prefix;
    Level level;
};
// Ordered from most to least severe. With several bits set, such as warning and info, the warning
// row matches first and the message is logged once as a warning. Info and verbose both log as
// Level::Message and differ only in their prefix.
constexpr std::array<SeverityRow, 4> severities{{
    {VK_DEBUG_UTILS_MESSAGE_SEVERITY_ERROR_BIT_EXT, "Vulkan Fatal Error: ", Level::Error},
    {VK_DEBUG_UTILS_MESSAGE_SEVERITY_WARNING_BIT_EXT, "Vulkan Warning Message: ", Level::Warning},
    {VK_DEBUG_UTILS_MESSAGE_SEVERITY_INFO_BIT_EXT, "Vulkan Message: ", Level::Message},
    {VK_DEBUG_UTILS_MESSAGE_SEVERITY_VERBOSE_BIT_EXT, "Vulkan Diagnostic: ", Level::Message},
}};

struct TypeWord
{
    VkDebugUtilsMessageTypeFlagsEXT bit;
    const char* word;
};
// Each matching type adds its word with a trailing space. A general validation message therefore
// reads "Flags: general validation_layer ".
constexpr std::array<TypeWord, 4> typeWords{{
    {VK_DEBUG_UTILS_MESSAGE_TYPE_GENERAL_BIT_EXT, "general "},
    {VK_DEBUG_UTILS_MESSAGE_TYPE_DEVICE_ADDRESS_BINDING_BIT_EXT, "device_address "},
    {VK_DEBUG_UTILS_MESSAGE_TYPE_PERFORMANCE_BIT_EXT, "preformance "},
    {VK_DEBUG_UTILS_MESSAGE_TYPE_VALIDATION_BIT_EXT, "validation_layer "},
}};

void Write(Level level, const std::string& text)
{
    // A message may come while nothing is registered (a loader notice at process end); the
    // callback must not throw into the loader.
    if (!Vyko::Singleton<Common::Log::SMessageLog>::HasInstance())
    {
        return;
    }
    switch (level)
    {
    case Level::Error:
        Log().Error(text);
        break;
    case Level::Warning:
        Log().Warning(text);
        break;
    case Level::Message:
        Log().Message(text);
        break;
    }
}
} // namespace

const VkDebugUtilsMessengerCreateInfoEXT& DebugMessengerDescription()
{
    // A function-local static: it is initialized once, even if the first calls come from several
    // threads, and the returned reference stays valid for the whole process.
    static const VkDebugUtilsMessengerCreateInfoEXT description{
        .sType = VK_STRUCTURE_TYPE_DEBUG_UTILS_MESSENGER_CREATE_INFO_EXT,
        .pNext = nullptr,
        .flags = 0,
        .messageSeverity = VK_DEBUG_UTILS_MESSAGE_SEVERITY_VERBOSE_BIT_EXT | VK_DEBUG_UTILS_MESSAGE_SEVERITY_INFO_BIT_EXT |
                           VK_DEBUG_UTILS_MESSAGE_SEVERITY_WARNING_BIT_EXT | VK_DEBUG_UTILS_MESSAGE_SEVERITY_ERROR_BIT_EXT,
        .messageType = VK_DEBUG_UTILS_MESSAGE_TYPE_GENERAL_BIT_EXT | VK_DEBUG_UTILS_MESSAGE_TYPE_VALIDATION_BIT_EXT |
                       VK_DEBUG_UTILS_MESSAGE_TYPE_PERFORMANCE_BIT_EXT |
                       VK_DEBUG_UTILS_MESSAGE_TYPE_DEVICE_ADDRESS_BINDING_BIT_EXT,
        .pfnUserCallback = DebugMessageCallback,
        .pUserData = nullptr,
    };
    return description;
}

VKAPI_ATTR VkBool32 VKAPI_CALL DebugMessageCallback(VkDebugUtilsMessageSeverityFlagBitsEXT severity,
                                                    VkDebugUtilsMessageTypeFlagsEXT types,
                                                    const VkDebugUtilsMessengerCallbackDataEXT* data, void*)
{
    // A null data pointer or a null message text reads as empty. An empty message matches no
    // dropped fragment and is still logged.
    const std::string_view message = data != nullptr && data->pMessage != nullptr ? data->pMessage : "";
    for (const auto fragment : droppedFragments)
    {
        // A substring match anywhere in the text drops the message. Any message that mentions json
        // is therefore never logged.
        if (message.find(fragment) != std::string_view::npos)
        {
            return VK_FALSE;
        }
    }
    for (const auto& row : severities)
    {
        if ((severity & row.bit) == 0)
        {
            continue;
        }
        std::string flags = "Flags: ";
        for (const auto& type : typeWords)
        {
            if ((types & type.bit) != 0)
            {
                flags += type.word;
            }
        }
        // The entry is the prefix, a newline and tab, the flags, another newline and tab, then the
        // text.
        Write(row.level, row.prefix + std::string("\n\t") + flags + "\n\t" + std::string(message));
        return VK_FALSE;
    }
    // Reached when no known severity bit is set, and then nothing is logged.
    return VK_FALSE;
}
} // namespace Vulkan
