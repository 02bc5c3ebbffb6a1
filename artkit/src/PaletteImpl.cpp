/*
 * Keeps a palette as numbered ramps of colours and reads and writes it as an image whose first
 * pixel is the terminator colour and whose later rows are the ramps. SetRamp and AddColor are the
 * only ways colours enter, and both re-sort the ramp they touch by brightness, so a position in a
 * PaletteEntry is a position in that sorted order and shifts when a colour is added. FindNearest
 * and FindNearestInRamp measure every colour in RGBA space, and FindNearestColor turns the entry
 * back into a colour through GetColor. ReadPaletteImage feeds SetRamp row by row, and Save writes
 * the same layout back.
 */
#include "PaletteImpl.h"

#include "PixelArray.h"

#include <common/ApplicationErrorException.h>
#include <toolbelt/TextHelpers.h>

#include <algorithm>
#include <cmath>

namespace Tools
{
namespace
{
// Ramp numbers are bytes and the count must stay one, so ramp 255 would be the 256th.
constexpr unsigned maximumRamps = 255;
// Row 0 holds the terminator colour; rows beyond 254 are not read.
constexpr unsigned lastRampRow = 254;
// Pixels read per ramp row; positions are stored as bytes, so 256 colours is the most a ramp entry
// can address.
constexpr unsigned maximumRampLength = 256;

// Sum of red, green and blue, 0 to 765; alpha plays no part, so a transparent and an opaque shade
// of one colour tie and keep their input order.
int Brightness(const Color& color)
{
    return color.m_x + color.m_y + color.m_z;
}

// Stable, so shades of equal brightness keep the order in which they were given.
void SortRamp(PaletteRamp& ramp)
{
    std::stable_sort(ramp.m_colors.begin(), ramp.m_colors.end(),
                     [](const Color& a, const Color& b) { return Brightness(a) < Brightness(b); });
}

// Euclidean distance over all four channels scaled to 0..1, so it runs from 0 to 2 and a
// difference in alpha counts as much as one in colour.
float Distance(const Color& a, const Color& b)
{
    const auto channel = [](unsigned char first, unsigned char second) {
        const float difference = first / 255.0f - second / 255.0f;
        return difference * difference;
    };
    return std::sqrt(channel(a.m_x, b.m_x) + channel(a.m_y, b.m_y) + channel(a.m_z, b.m_z) + channel(a.m_w, b.m_w));
}

// Larger than any distance Distance can return, so the first colour measured always replaces it.
constexpr float noDistance = 10000.0f;
} // namespace

void PaletteImpl::SetTerminatorColor(Color color)
{
    m_terminatorColor = color;
}

Color PaletteImpl::GetTerminatorColor() const
{
    return m_terminatorColor;
}

unsigned char PaletteImpl::GetRampCount() const
{
    return static_cast<unsigned char>(m_ramps.size());
}

// Ties are accepted with <=, so the last colour at the smallest distance, in ramp order, wins.
// With no colours at all the result keeps ramp 255, which GetColor turns into a default Color.
PaletteEntry PaletteImpl::FindNearest(Color color) const
{
    PaletteEntry result{255, 0, 0, 0};
    float best = noDistance;
    for (const auto& ramp : m_ramps)
    {
        for (std::size_t position = 0; position < ramp.m_colors.size(); ++position)
        {
            const float distance = Distance(color, ramp.m_colors[position]);
            if (distance <= best)
            {
                best = distance;
                result = {ramp.m_number, static_cast<unsigned char>(position), static_cast<unsigned char>(ramp.m_colors.size()), 0};
            }
        }
    }
    return result;
}

PaletteEntry PaletteImpl::FindNearestInRamp(unsigned char ramp, Color color) const
{
    if (ramp >= m_ramps.size())
    {
        // An unknown ramp gives a value-initialised entry rather than one pointing at some real
        // ramp.
        return {};
    }
    const auto& colors = m_ramps[ramp].m_colors;
    // Position 0 stands for an empty ramp; as above, a tie goes to the later position, the
    // brighter-sorted one.
    PaletteEntry result{ramp, 0, static_cast<unsigned char>(colors.size()), 0};
    float best = noDistance;
    for (std::size_t position = 0; position < colors.size(); ++position)
    {
        const float distance = Distance(color, colors[position]);
        if (distance <= best)
        {
            best = distance;
            result.m_position = static_cast<unsigned char>(position);
        }
    }
    return result;
}

void PaletteImpl::SetRamp(PaletteRamp&& ramp)
{
    // Numbers 255 and above are dropped without a message.
    if (ramp.m_number >= maximumRamps)
    {
        return;
    }
    if (ramp.m_number < m_ramps.size())
    {
        m_ramps[ramp.m_number].m_colors = std::move(ramp.m_colors);
        SortRamp(m_ramps[ramp.m_number]);
        return;
    }
    // Gaps are filled with empty ramps numbered by their index, so setting ramp 3 on an empty
    // palette creates ramps 0, 1 and 2 first and m_ramps[i].m_number stays i.
    while (m_ramps.size() < ramp.m_number)
    {
        m_ramps.push_back({static_cast<unsigned char>(m_ramps.size()), {}});
    }
    m_ramps.push_back(std::move(ramp));
    SortRamp(m_ramps.back());
}

void PaletteImpl::AddColor(unsigned char ramp, Color color)
{
    if (ramp < m_ramps.size())
    {
        m_ramps[ramp].m_colors.push_back(color);
        SortRamp(m_ramps[ramp]);
        return;
    }
    // A ramp that does not exist yet goes through SetRamp, so its gap filling and its limit on
    // ramp numbers apply here too.
    SetRamp({ramp, {color}});
}

// ramp must be below GetRampCount(); nothing here checks it.
const std::vector<Color>& PaletteImpl::GetRamp(unsigned char ramp) const
{
    return m_ramps[ramp].m_colors;
}

std::vector<Color> PaletteImpl::GetColors() const
{
    std::vector<Color> colors;
    for (const auto& ramp : m_ramps)
    {
        colors.insert(colors.end(), ramp.m_colors.begin(), ramp.m_colors.end());
    }
    return colors;
}

Color PaletteImpl::GetColor(const PaletteEntry& entry) const
{
    if (entry.m_ramp >= m_ramps.size() || entry.m_position >= m_ramps[entry.m_ramp].m_colors.size())
    {
        return {};
    }
    return m_ramps[entry.m_ramp].m_colors[entry.m_position];
}

void PaletteImpl::SetName(const std::string& name)
{
    m_name = name;
}

const std::string& PaletteImpl::GetName() const
{
    return m_name;
}

void PaletteImpl::Reserved()
{
}

// Writes the layout ReadPaletteImage reads: row 0 stays all terminator colour and ramp n goes to
// row n + 1. Every pixel starts as the terminator, so a ramp shorter than the widest is followed
// by terminator pixels, where reading stops. Example: ramps of 3 and 5 colours give a 5 × 3 image.
void PaletteImpl::Save(const Vyko::SharedPath& path) const
{
    std::size_t width = 0;
    for (const auto& ramp : m_ramps)
    {
        width = std::max(width, ramp.m_colors.size());
    }
    const auto image = PixelArray::Filled(
        {static_cast<unsigned short>(width), static_cast<unsigned short>(m_ramps.size() + 1)}, m_terminatorColor);
    for (std::size_t ramp = 0; ramp < m_ramps.size(); ++ramp)
    {
        image->SetRow(0, static_cast<unsigned short>(ramp + 1), m_ramps[ramp].m_colors);
    }
    image->SaveAsPng(path.String());
}

// On an empty palette FindNearest returns ramp 255, so this returns a default Color.
Color PaletteImpl::FindNearestColor(const Color& color) const
{
    return GetColor(FindNearest(color));
}

boost::intrusive_ptr<IPalette> MakePalette(const Vyko::SharedPath& path)
{
    boost::intrusive_ptr<IPalette> palette(new PaletteImpl());
    // Any other extension gives an empty palette on purpose: only palette images can be read.
    if (Vyko::CaseInsensitiveEqual(path.Path().extension().string(), ".png"))
    {
        ReadPaletteImage(*palette, path);
    }
    return palette;
}

void ReadPaletteImage(IPalette& palette, const Vyko::SharedPath& path)
{
    if (!path.Exists())
    {
        throw Common::ApplicationErrorException("Palette file: \"" + path.String() + "\" does not exist or is not readable.");
    }
    const auto image = PixelArray::FromFile(path.String());
    const PixelSize size = image->GetSize();
    // FromFile reports every failure as a 0 × 0 image, so an empty size stands for an unreadable
    // file.
    if (size.m_x == 0 || size.m_y == 0)
    {
        throw Common::ApplicationErrorException("Error reading palette file file: \"" + path.String() + "\".");
    }
    // Pixel (0, 0) is the terminator; the rest of row 0 is not read.
    const Color terminator = image->GetPixel(0, 0);
    palette.SetTerminatorColor(terminator);
    // Row n becomes ramp n − 1, so at most 254 ramps are read whatever the image height.
    for (unsigned row = 1; row < size.m_y && row <= lastRampRow; ++row)
    {
        PaletteRamp ramp{static_cast<unsigned char>(row - 1), {}};
        for (unsigned x = 0; x < maximumRampLength && x < size.m_x; ++x)
        {
            const Color pixel = image->GetPixel(static_cast<unsigned short>(x), static_cast<unsigned short>(row));
            // A ramp ends at its first terminator or fully transparent pixel, so neither can be a
            // colour read from a file.
            if (pixel == terminator || pixel.m_w == 0)
            {
                break;
            }
            ramp.m_colors.push_back(pixel);
        }
        // SetRamp sorts the colours by brightness, so the order of pixels in the file is not kept.
        palette.SetRamp(std::move(ramp));
    }
}
} // namespace Tools
