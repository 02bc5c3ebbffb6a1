#pragma once
// The text forms of configuration values: {x,y} pairs, {x,y,z} triples, {r,g,b} colours.
// Parsers never throw on bad text; they answer with an empty optional. No state; any thread.
#include <common/Coordinates.h>
#include <common/Rgb.h>

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>
#include <boost/algorithm/string/trim.hpp>
#include <boost/lexical_cast.hpp>
#include <boost/optional.hpp>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace Vyko
{
// The items between "{", "}" and ",", trimmed, empty ones dropped; nothing unless the text is braced.
inline std::vector<std::string> SplitToNumbers(const std::string& text)
{
    std::vector<std::string> items;
    if (text.size() < 3 || text.front() != '{' || text.back() != '}')
    {
        return items;
    }
    boost::split(items, text, boost::is_any_of("{},"), boost::token_compress_off);
    for (auto& item : items)
    {
        boost::trim(item);
    }
    std::erase_if(items, [](const std::string& item) { return item.empty(); });
    return items;
}

namespace Detail
{
// A number in the item, nothing else; for floating point only a finite one, since a position or
// a factor of "nan" or "inf" would spread through every computation that uses it.
template <class Number>
boost::optional<Number> ToNumber(const std::string& item)
{
    Number value{};
    if (!boost::conversion::try_lexical_convert(item, value))
    {
        return boost::none;
    }
    if constexpr (std::is_floating_point_v<Number>)
    {
        if (!std::isfinite(value))
        {
            return boost::none;
        }
    }
    return value;
}

template <class Number>
std::string NumberText(Number value)
{
    if constexpr (std::is_floating_point_v<Number>)
    {
        std::ostringstream stream;
        stream.precision(9);
        stream << value;
        return stream.str();
    }
    else
    {
        return std::to_string(static_cast<std::uint64_t>(value));
    }
}

template <class Number>
std::string BracedText(std::initializer_list<Number> values)
{
    std::string text = "{";
    for (const auto value : values)
    {
        if (text.size() > 1)
        {
            text += ",";
        }
        text += NumberText(value);
    }
    return text + "}";
}
} // namespace Detail

// {x,y} of unsigned 16-bit numbers by default; {x,y,z} of floats for a three-dimensional float
// coordinate. A leading "-" wraps modulo 65536 ({-1,5} reads as 65535, 5).
template <class Coordinate = two_dimensional_coordinate<unsigned short>>
boost::optional<Coordinate> TextToCoordinate(const std::string& text);

template <>
inline boost::optional<two_dimensional_coordinate<unsigned short>> TextToCoordinate(const std::string& text)
{
    const auto items = SplitToNumbers(text);
    if (items.size() != 2)
    {
        return boost::none;
    }
    const auto x = Detail::ToNumber<unsigned short>(items[0]);
    const auto y = Detail::ToNumber<unsigned short>(items[1]);
    if (!x || !y)
    {
        return boost::none;
    }
    return two_dimensional_coordinate<unsigned short>{*x, *y};
}

template <>
inline boost::optional<three_dimensional_coordinate<float>> TextToCoordinate(const std::string& text)
{
    const auto items = SplitToNumbers(text);
    if (items.size() != 3)
    {
        return boost::none;
    }
    const auto x = Detail::ToNumber<float>(items[0]);
    const auto y = Detail::ToNumber<float>(items[1]);
    const auto z = Detail::ToNumber<float>(items[2]);
    if (!x || !y || !z)
    {
        return boost::none;
    }
    return three_dimensional_coordinate<float>{*x, *y, *z};
}

inline std::string CoordinateToText(const two_dimensional_coordinate<unsigned short>& coordinate)
{
    return Detail::BracedText({coordinate.m_x, coordinate.m_y});
}

// Nine significant digits, so every float survives the round trip (-0.3 is written -0.300000012).
inline std::string CoordinateToText(const three_dimensional_coordinate<float>& coordinate)
{
    return Detail::BracedText({coordinate.m_x, coordinate.m_y, coordinate.m_z});
}

inline std::string ColorToText(const Common::Rgb& color)
{
    return Detail::BracedText({color.m_r, color.m_g, color.m_b});
}

// Components must lie in 0 … 255; anything else is no colour rather than a silently different one.
inline boost::optional<Common::Rgb> TextToColor(const std::string& text)
{
    const auto items = SplitToNumbers(text);
    if (items.size() != 3)
    {
        return boost::none;
    }
    std::uint8_t channels[3] = {};
    for (int index = 0; index < 3; ++index)
    {
        const auto value = Detail::ToNumber<unsigned short>(items[index]);
        if (!value || *value > 255 || items[index].front() == '-')
        {
            return boost::none;
        }
        channels[index] = static_cast<std::uint8_t>(*value);
    }
    return Common::Rgb{channels[0], channels[1], channels[2]};
}
} // namespace Vyko

namespace Ui
{
inline std::string ByteCoordinateToText(const Vyko::two_dimensional_coordinate<unsigned char>& coordinate)
{
    return Vyko::Detail::BracedText({coordinate.m_x, coordinate.m_y});
}
} // namespace Ui
