#pragma once
// How modules read their settings: a key record pairs a key with its default, and ReadKey fetches
// the value (inserting the default when missing) and parses it. A value that does not parse is
// fatal: "Failed to read configuration key: " + key + ".". Main thread only, like the
// configuration file it reads.
#include <bedrock/ConfigFile.h>
#include <common/ApplicationErrorException.h>
#include <common/ConfigText.h>
#include <toolbelt/Singleton.h>

#include <cstdint>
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

// The coordinate types that have a text form.
template <class Coordinate>
struct CoordinateText
{
    static std::string Write(const Coordinate& value) { return Vyko::CoordinateToText(value); }
    static auto Read(const std::string& text) { return Vyko::TextToCoordinate<Coordinate>(text); }
};

template <>
struct ValueText<Vyko::two_dimensional_coordinate<unsigned short>> : CoordinateText<Vyko::two_dimensional_coordinate<unsigned short>>
{
};

template <>
struct ValueText<Vyko::two_dimensional_coordinate<short>> : CoordinateText<Vyko::two_dimensional_coordinate<short>>
{
};

template <>
struct ValueText<Vyko::three_dimensional_coordinate<unsigned short>>
    : CoordinateText<Vyko::three_dimensional_coordinate<unsigned short>>
{
};

template <>
struct ValueText<Vyko::three_dimensional_coordinate<float>> : CoordinateText<Vyko::three_dimensional_coordinate<float>>
{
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

// The period in microseconds of a key that gives a rate per second. A rate of 0 would divide by
// zero, and a negative rate or one above a million would give a period of 0, so those take the
// key's default rate instead.
inline std::uint64_t ReadPeriodOfRate(SConfigFile& config, const KeyWithDefault<int>& rateKey)
{
    int rate = ReadKey(config, rateKey);
    if (rate <= 0 || rate > 1'000'000)
    {
        rate = rateKey.defaultValue;
    }
    return 1'000'000u / static_cast<std::uint64_t>(rate);
}
} // namespace Common::Config
