#pragma once
// The colours that bricks and sprites may use, grouped into ramps of shades kept dark to light.
// Handed out as boost::intrusive_ptr by the tools service; a palette is not locked, so one thread
// at a time may change it.
#include <artkit/PixelArray.h>
#include <common/Export.h>
#include <toolbelt/Intrudable.h>
#include <toolbelt/SharedPath.h>

#include <string>
#include <vector>

namespace Tools
{
// A reference to one palette colour. Only the ramp and the position find the colour; the length
// is the ramp's colour count as it was (a ramp of 256 colours gives 0).
struct PaletteEntry
{
    unsigned char m_ramp = 0;
    unsigned char m_position = 0;
    unsigned char m_length = 0;
    unsigned char m_unused = 0;

    friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

struct PaletteRamp
{
    // The ramp's position in the palette.
    unsigned char m_number = 0;
    // Ascending by r + g + b.
    std::vector<Color> m_colors;
};

// At most 255 ramps: ramp numbers and the count are bytes.
class VYKO_API IPalette : public Vyko::Intrudable
{
public:
    // The colour that ends a ramp's row in a palette image.
    virtual void SetTerminatorColor(Color color) = 0;
    virtual Color GetTerminatorColor() const = 0;
    virtual unsigned char GetRampCount() const = 0;
    // The nearest colour in r, g, b and alpha; ties go to the later colour. {255,0,0,0} without colours.
    virtual PaletteEntry FindNearest(Color color) const = 0;
    // {0,0,0,0} for a ramp that does not exist.
    virtual PaletteEntry FindNearestInRamp(unsigned char ramp, Color color) const = 0;
    // Replaces the ramp of that number, or appends it after empty ramps up to its number.
    virtual void SetRamp(PaletteRamp&& ramp) = 0;
    virtual void AddColor(unsigned char ramp, Color color) = 0;
    // ramp must be below GetRampCount.
    virtual const std::vector<Color>& GetRamp(unsigned char ramp) const = 0;
    // Every ramp's colours, in ramp order.
    virtual std::vector<Color> GetColors() const = 0;
    // (0,0,0,0) for an entry that names no colour.
    virtual Color GetColor(const PaletteEntry& entry) const = 0;
    virtual void SetName(const std::string& name) = 0;
    virtual const std::string& GetName() const = 0;
    // Does nothing; it holds its place so that the operations keep their order across libraries.
    virtual void Reserved() = 0;
    // Writes the palette image: row 0 the terminator colour, then one ramp per row.
    virtual void Save(const Vyko::SharedPath& path) const = 0;
    // The colour FindNearest names; (0,0,0,0) without colours.
    virtual Color FindNearestColor(const Color& color) const = 0;
};
} // namespace Tools
