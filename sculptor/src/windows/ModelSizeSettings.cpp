/*
 * Reads the two model-size settings from the configuration and brings them into the range the
 * dialog offers. ReadKeyAs fetches a key's text, adding its default when the key is missing,
 * parses it with the reader it is given, and throws the key's failure message when parsing yields
 * nothing. TextToSize and TextToRange are those readers. The two public readers then repair
 * numbers that are out of range rather than fail on them.
 */
#include "windows/ModelSizeSettings.h"

#include "base/EditorSettings.h"

#include <bedrock/ConfigFile.h>
#include <common/ApplicationErrorException.h>
#include <common/ConfigKeys.h>
#include <common/ConfigText.h>
#include <toolbelt/Singleton.h>

#include <initializer_list>
#include <utility>

namespace Editor
{
namespace
{
// The key's text (its default added when it is missing) through a reader of its own: these keys
// are read wider than the coordinate text their records are written with.
template <class T, class Reader>
auto ReadKeyAs(const Settings::KeyWithDefault<T>& key, Reader read)
{
    const auto value = read(Vyko::Singleton<Common::Config::SConfigFile>::Instance()->GetOrAdd(key.name, key.defaultValue));
    if (!value)
    {
        throw Common::ApplicationErrorException(Common::Config::KeyFailureMessage(key) + ".");
    }
    return *value;
}

// Offered sides are 1…250 inclusive; 0 is outside.
bool OutsideOffered(std::uint16_t side)
{
    return side < 1 || side > LargestModelSide;
}
} // namespace

std::optional<ModelSize> TextToSize(const std::string& text)
{
    const auto numbers = Vyko::Detail::ReadNumbers<unsigned short, 3>(text);
    if (!numbers)
    {
        return std::nullopt;
    }
    return ModelSize{(*numbers)[0], (*numbers)[1], (*numbers)[2]};
}

std::optional<SizeRangeText> TextToRange(const std::string& text)
{
    const auto numbers = Vyko::Detail::ReadNumbers<std::int32_t, 2>(text);
    if (!numbers)
    {
        return std::nullopt;
    }
    return SizeRangeText{(*numbers)[0], (*numbers)[1]};
}

ModelSize ReadNewModelDefaultSize()
{
    ModelSize size = ReadKeyAs(Settings::NewModelDefaultSize, TextToSize);
    // A default of {0,300,20} becomes {1,1,20}.
    for (unsigned short* side : {&size.m_x, &size.m_y, &size.m_z})
    {
        if (OutsideOffered(*side))
        {
            *side = 1;
        }
    }
    return size;
}

Ui::ValueRange ReadModelSizeLimits()
{
    const SizeRangeText limits = ReadKeyAs(Settings::ModelSizeLimits, TextToRange);
    // These casts truncate: 65537 becomes 1, and -1 becomes 65535, which counts as outside and is
    // repaired below.
    auto minimum = static_cast<std::uint16_t>(limits.m_x);
    auto maximum = static_cast<std::uint16_t>(limits.m_y);
    if (OutsideOffered(minimum))
    {
        minimum = 1;
    }
    if (OutsideOffered(maximum))
    {
        maximum = LargestModelSide;
    }
    // Runs after both repairs: {200,0} gives 200…250 with no swap, while {200,100} is turned round
    // to 100…200.
    if (maximum < minimum)
    {
        std::swap(minimum, maximum);
    }
    return {minimum, maximum};
}
} // namespace Editor
