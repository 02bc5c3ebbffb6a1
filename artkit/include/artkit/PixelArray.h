#pragma once
// The in-memory RGBA image of the asset tools: made by the tools service, packed by atlases,
// uploaded by the renderer. Handed out as boost::intrusive_ptr; the last holder frees the pixels.
// No lock: one thread at a time may change an array, and nobody may read it meanwhile.
#include <common/Coordinates.h>
#include <common/Export.h>
#include <toolbelt/AtomicWrite.h>
#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Tools
{
class IPalette;

// Red, green, blue, alpha; read as one little-endian word it is r | g << 8 | b << 16 | a << 24.
using Color = Vyko::four_dimensional_coordinate<unsigned char>;
using PixelSize = Vyko::two_dimensional_coordinate<unsigned short>;

// Direct access to up to m_count pixels of one row, starting at m_pixels.
struct PixelRowSpan
{
    const Color* m_pixels = nullptr;
    unsigned short m_count = 0;
};

// Coordinates start at the top left. The operations that change pixels (all setters and fills,
// DrawPixelArray) stamp the array with the message totem's frame number, so that a consumer can
// tell whether its copy is older; ConformToPalette and writes through Data() do not stamp.
class VYKO_API IPixelArray : public Vyko::Intrudable
{
public:
    virtual PixelSize GetSize() const = 0;
    // The caller keeps x and y inside the image.
    virtual void SetPixel(unsigned short x, unsigned short y, const Color& color) = 0;
    virtual Color GetPixel(unsigned short x, unsigned short y) const = 0;
    // A run longer than the rest of the row continues on the next rows; it must end inside the image.
    virtual void SetRow(unsigned short x, unsigned short y, const std::vector<Color>& pixels) = 0;
    // Downwards from (x, y), stopping at the bottom edge.
    virtual void SetColumn(unsigned short x, unsigned short y, const std::vector<Color>& pixels) = 0;
    // Not clipped; an empty rectangle writes nothing and keeps the stamp.
    virtual void FillRectangle(unsigned short x, unsigned short y, unsigned short width, unsigned short height,
                               Color color) = 0;
    // pixels holds whole rows of width pixels (a partial last row is ignored); not clipped.
    virtual void SetRectangle(unsigned short x, unsigned short y, unsigned short width,
                              const std::vector<Color>& pixels) = 0;
    // Copies source with its top-left pixel at (x, y), clipped to this image; alpha is copied, not blended.
    virtual void DrawPixelArray(std::int32_t x, std::int32_t y, const boost::intrusive_ptr<IPixelArray>& source) = 0;
    // uv wraps into [0, 1); the result's alpha is always 1.
    virtual Vyko::four_dimensional_coordinate<float> SampleBilinear(Vyko::two_dimensional_coordinate<float> uv) const = 0;
    // Empty outside the image.
    virtual PixelRowSpan GetRowSpan(unsigned short x, unsigned short y, unsigned short maxCount) const = 0;
    // Filling with (0,0,0,0) clears the pixels without stamping.
    virtual void Fill(const Color& color) = 0;
    // Rows from the top, stride width × 4 bytes, no padding.
    virtual const Color* Data() const = 0;
    virtual Color* Data() = 0;
    virtual std::uint64_t GetByteSize() const = 0;
    // Replaces the file in one step: a failure leaves the old file (or none) and is logged as an
    // error, with the path and the reason, when a message log is registered. The result tells the
    // caller whether the file is in place and, if not, the same reason.
    virtual Vyko::AtomicWriteResult SaveAsPng(const std::string& path) const = 0;
    virtual std::uint64_t GetChangeStamp() const = 0;
    // Moves every pixel's r, g, b to the nearest palette colour; alpha stays.
    virtual void ConformToPalette(const IPalette& palette) = 0;
    virtual bool Equals(const IPixelArray& other) const = 0;
};
} // namespace Tools
