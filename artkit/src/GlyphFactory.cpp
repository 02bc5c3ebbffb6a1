#include "GlyphFactory.h"

#include "PixelArray.h"

#include <common/ApplicationErrorException.h>

#include FT_BITMAP_H

#include <algorithm>

namespace Tools
{
namespace
{
// FreeType's 26.6 fixed point to whole pixels, rounded down.
long WholePixels(FT_Pos value)
{
    return value >> 6;
}

// Covered pixels become white with the coverage as alpha; the rest stays transparent black.
// bitmap holds one byte per pixel, levels 0 to num_grays - 1.
boost::intrusive_ptr<IPixelArray> CoverageImage(const FT_Bitmap& bitmap)
{
    const unsigned width = bitmap.width;
    const unsigned rows = bitmap.rows;
    auto image = PixelArray::Filled({static_cast<unsigned short>(width + 2), static_cast<unsigned short>(rows + 2)}, {});
    if (width == 0 || rows == 0)
    {
        return image;
    }
    const unsigned highest = std::max(bitmap.num_grays, static_cast<unsigned short>(2)) - 1u;
    // A fresh image that nobody holds yet: writing through Data() spares a change stamp per pixel.
    Color* pixels = image->Data();
    const unsigned stride = width + 2;
    // Rows may be padded, and a negative pitch means the rows are stored bottom up.
    const long pitch = bitmap.pitch;
    const unsigned char* firstRow = pitch < 0 ? bitmap.buffer - pitch * (static_cast<long>(rows) - 1) : bitmap.buffer;
    for (unsigned y = 0; y < rows; ++y)
    {
        const unsigned char* coverage = firstRow + pitch * static_cast<long>(y);
        for (unsigned x = 0; x < width; ++x)
        {
            if (coverage[x] != 0)
            {
                const unsigned level = std::min<unsigned>(coverage[x], highest);
                pixels[(y + 1) * stride + x + 1] = Color{255, 255, 255, static_cast<unsigned char>((level * 255 + highest / 2) / highest)};
            }
        }
    }
    return image;
}

// Outlines render to 8-bit grey, but bitmap fonts, and the strikes embedded in many outline
// fonts, hold 1, 2 or 4 bits per pixel: those are widened to a byte per pixel first. Colour and
// sub-pixel bitmaps have no single coverage, so such a glyph draws nothing.
boost::intrusive_ptr<IPixelArray> ImageOf(FT_Library library, const FT_Bitmap& bitmap)
{
    switch (bitmap.pixel_mode)
    {
    case FT_PIXEL_MODE_GRAY:
        return CoverageImage(bitmap);
    case FT_PIXEL_MODE_MONO:
    case FT_PIXEL_MODE_GRAY2:
    case FT_PIXEL_MODE_GRAY4:
    {
        FT_Bitmap bytes;
        FT_Bitmap_Init(&bytes);
        boost::intrusive_ptr<IPixelArray> image =
            FT_Bitmap_Convert(library, &bitmap, &bytes, 1) == 0 ? CoverageImage(bytes) : PixelArray::Filled({2, 2}, {});
        FT_Bitmap_Done(library, &bytes);
        return image;
    }
    default:
        return PixelArray::Filled({2, 2}, {});
    }
}
} // namespace

GlyphFactory::GlyphFactory(FT_Face face) : m_face(face)
{
}

void GlyphFactory::UseSize(unsigned char pixelSize)
{
    // Setting a size runs the font's hinting set-up again, which costs several glyph renders.
    const FT_Size_Metrics& metrics = m_face->size->metrics;
    if (metrics.x_ppem != pixelSize || metrics.y_ppem != pixelSize)
    {
        FT_Set_Pixel_Sizes(m_face, pixelSize, pixelSize);
    }
}

LoadedGlyph GlyphFactory::LoadGlyph(char16_t code, unsigned char pixelSize)
{
    UseSize(pixelSize);
    const FT_UInt index = FT_Get_Char_Index(m_face, code);
    if (FT_Load_Glyph(m_face, index, FT_LOAD_DEFAULT) != 0)
    {
        throw Common::ApplicationErrorException("Failed to load glyph!");
    }
    FT_GlyphSlot slot = m_face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP)
    {
        // A glyph that cannot be rendered keeps whatever bitmap the slot holds: an empty image at worst.
        FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL);
    }
    const FT_Size_Metrics& metrics = m_face->size->metrics;
    LoadedGlyph glyph;
    glyph.m_code = code;
    glyph.m_lineHeight = static_cast<std::uint16_t>(WholePixels(metrics.ascender - metrics.descender));
    glyph.m_advance = static_cast<std::uint16_t>(WholePixels(slot->advance.x));
    glyph.m_bitmapTop = static_cast<std::int16_t>(slot->bitmap_top);
    glyph.m_image = ImageOf(slot->library, slot->bitmap);
    return glyph;
}

std::int16_t GlyphFactory::GetKerning(char16_t left, char16_t right, unsigned char pixelSize)
{
    // The face keeps the size of whichever load came last; kerning must not depend on that.
    UseSize(pixelSize);
    // A face without kerning leaves the vector at 0, which is the answer then.
    FT_Vector kerning{0, 0};
    FT_Get_Kerning(m_face, FT_Get_Char_Index(m_face, left), FT_Get_Char_Index(m_face, right), FT_KERNING_DEFAULT,
                   &kerning);
    return static_cast<std::int16_t>(WholePixels(kerning.x));
}
} // namespace Tools
