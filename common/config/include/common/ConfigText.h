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

#include <array>
#include <cmath>
#include <cstddef>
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
    else if constexpr (std::is_signed_v<Number>)
    {
        return std::to_string(static_cast<std::int64_t>(value));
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

// Exactly Count numbers of the type between the braces, or nothing.
template <class Number, std::size_t Count>
boost::optional<std::array<Number, Count>> ReadNumbers(const std::string& text)
{
    const auto items = SplitToNumbers(text);
    if (items.size() != Count)
    {
        return boost::none;
    }
    std::array<Number, Count> numbers{};
    for (std::size_t index = 0; index < Count; ++index)
    {
        const auto number = ToNumber<Number>(items[index]);
        if (!number)
        {
            return boost::none;
        }
        numbers[index] = *number;
    }
    return numbers;
}

template <class Number>
boost::optional<two_dimensional_coordinate<Number>> ReadPair(const std::string& text)
{
    const auto numbers = ReadNumbers<Number, 2>(text);
    if (!numbers)
    {
        return boost::none;
    }
    return two_dimensional_coordinate<Number>{(*numbers)[0], (*numbers)[1]};
}

template <class Number>
boost::optional<three_dimensional_coordinate<Number>> ReadTriple(const std::string& text)
{
    const auto numbers = ReadNumbers<Number, 3>(text);
    if (!numbers)
    {
        return boost::none;
    }
    return three_dimensional_coordinate<Number>{(*numbers)[0], (*numbers)[1], (*numbers)[2]};
}
} // namespace Detail

// {x,y} of unsigned 16-bit numbers by default; also {x,y} of signed 16-bit numbers, {x,y,z} of
// unsigned 16-bit numbers and {x,y,z} of floats. Each number must fit its type, except that an
// unsigned one with a leading "-" wraps modulo 65536 ({-1,5} reads as 65535, 5).
template <class Coordinate = two_dimensional_coordinate<unsigned short>>
boost::optional<Coordinate> TextToCoordinate(const std::string& text);

template <>
inline boost::optional<two_dimensional_coordinate<unsigned short>> TextToCoordinate(const std::string& text)
{
    return Detail::ReadPair<unsigned short>(text);
}

template <>
inline boost::optional<two_dimensional_coordinate<short>> TextToCoordinate(const std::string& text)
{
    return Detail::ReadPair<short>(text);
}

template <>
inline boost::optional<three_dimensional_coordinate<unsigned short>> TextToCoordinate(const std::string& text)
{
    return Detail::ReadTriple<unsigned short>(text);
}

template <>
inline boost::optional<three_dimensional_coordinate<float>> TextToCoordinate(const std::string& text)
{
    return Detail::ReadTriple<float>(text);
}

inline std::string CoordinateToText(const two_dimensional_coordinate<unsigned short>& coordinate)
{
    return Detail::BracedText({coordinate.m_x, coordinate.m_y});
}

inline std::string CoordinateToText(const two_dimensional_coordinate<short>& coordinate)
{
    return Detail::BracedText({coordinate.m_x, coordinate.m_y});
}

inline std::string CoordinateToText(const three_dimensional_coordinate<unsigned short>& coordinate)
{
    return Detail::BracedText({coordinate.m_x, coordinate.m_y, coordinate.m_z});
}

// Nine significant digits, so every float survives the round trip (-0.3 is written -0.300000012).
// NaN and the infinities are written "nan", "inf" and "-inf", which the reader refuses.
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
