#pragma once
// How modules read their settings: a key record pairs a key with its default, and ReadKey fetches
// the value (inserting the default when missing) and parses it. A value that does not parse is
// fatal: "Failed to read configuration key: " + key + ".". Main thread only, like the
// configuration file it reads.
#include <bedrock/ConfigFile.h>
#include <common/ApplicationErrorException.h>
#include <common/ConfigText.h>
#include <toolbelt/Singleton.h>

#include <string>
#include <type_traits>

namespace Common::Config
{
namespace Detail
{
// How a value of type T is written as text and read back from it.
template <class T>
struct ValueText;

template <>
struct ValueText<std::string>
{
    static std::string Write(const std::string& value) { return value; }
    static boost::optional<std::string> Read(const std::string& text) { return text; }
};

template <>
struct ValueText<Vyko::two_dimensional_coordinate<unsigned short>>
{
    static std::string Write(const Vyko::two_dimensional_coordinate<unsigned short>& value) { return Vyko::CoordinateToText(value); }
    static auto Read(const std::string& text) { return Vyko::TextToCoordinate(text); }
};

template <>
struct ValueText<Vyko::three_dimensional_coordinate<float>>
{
    static std::string Write(const Vyko::three_dimensional_coordinate<float>& value) { return Vyko::CoordinateToText(value); }
    static auto Read(const std::string& text) { return Vyko::TextToCoordinate<Vyko::three_dimensional_coordinate<float>>(text); }
};

template <>
struct ValueText<Common::Rgb>
{
    static std::string Write(const Common::Rgb& value) { return Vyko::ColorToText(value); }
    static auto Read(const std::string& text) { return Vyko::TextToColor(text); }
};
} // namespace Detail

// One configuration key and its default: an int for integer keys, the default's text otherwise.
template <class T>
struct KeyWithDefault
{
    using Default = std::conditional_t<std::is_same_v<T, int>, int, std::string>;

    KeyWithDefault(std::string keyName, const T& value) : name(std::move(keyName))
    {
        if constexpr (std::is_same_v<T, int>)
        {
            defaultValue = value;
        }
        else
        {
            defaultValue = Detail::ValueText<T>::Write(value);
        }
    }

    std::string name;
    Default defaultValue;
};

template <class T>
std::string KeyFailureMessage(const KeyWithDefault<T>& key)
{
    return "Failed to read configuration key: " + key.name;
}

template <class T>
T ReadKey(SConfigFile& config, const KeyWithDefault<T>& key)
{
    if constexpr (std::is_same_v<T, int>)
    {
        return config.GetOrAddInt(key.name, key.defaultValue);
    }
    else
    {
        const auto value = Detail::ValueText<T>::Read(config.GetOrAdd(key.name, key.defaultValue));
        if (!value)
        {
            throw ApplicationErrorException(KeyFailureMessage(key) + ".");
        }
        return *value;
    }
}

// Reads through the registered configuration file.
template <class T>
T ReadKey(const KeyWithDefault<T>& key)
{
    return ReadKey(*Vyko::Singleton<SConfigFile>::Instance(), key);
}
} // namespace Common::Config
