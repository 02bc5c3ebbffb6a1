/*
 * Packs images into one pixel array, row by row. Add places each image to the right of the
 * previous one at the current row top. When it does not fit there, Add starts a new row below the
 * tallest image placed so far. Add then records a UV rectangle under the key, which Find and
 * GetEntries read back. Clear resets the entries and the packing cursor but leaves the pixels as
 * drawn, so later Adds paint over them.
 */
#include "TextureAtlas.h"

#include "PixelArray.h"

#include <algorithm>

namespace Tools
{
TextureAtlas::TextureAtlas(PixelSize size, Color fill) : m_image(PixelArray::Filled(size, fill))
{
}

bool TextureAtlas::Add(const std::string& key, boost::intrusive_ptr<IPixelArray> image)
{
    const PixelSize atlas = m_image->GetSize();
    const PixelSize size = image->GetSize();
    // Strictly less: one free column and row always stay beside and below an image, so that
    // bilinear sampling at an entry's edge never reaches its neighbour.
    const bool fitsInRow = size.m_x < atlas.m_x - m_cursorX && size.m_y < atlas.m_y - m_rowTop;
    if (!fitsInRow)
    {
        // A new row needs the image to be narrower than the whole atlas and shorter than the space
        // below m_nextRowTop. On failure nothing is drawn and the cursor and entries stay as they
        // were.
        if (!(size.m_x < atlas.m_x && size.m_y < atlas.m_y - m_nextRowTop))
        {
            return false;
        }
        m_rowTop = m_nextRowTop;
        m_cursorX = 0;
    }
    m_image->DrawPixelArray(m_cursorX, m_rowTop, image);
    const float width = atlas.m_x;
    const float height = atlas.m_y;
    // Each edge is moved half a texel inward. For a 512-wide atlas and a 32-wide image at x 0:
    // uMin = 1/1024 and uMax = 32/512 - 1/1024. A repeated key replaces the rectangle, but the
    // earlier image's pixels stay in the atlas.
    m_entries[key] = UvRect{m_cursorX / width + 1.0f / (2.0f * width), m_rowTop / height + 1.0f / (2.0f * height),
                            (m_cursorX + size.m_x) / width - 1.0f / (2.0f * width),
                            (m_rowTop + size.m_y) / height - 1.0f / (2.0f * height)};
    // m_nextRowTop follows the bottom of the tallest image drawn since the last row change, so the
    // next row starts clear of all of them.
    m_nextRowTop = std::max<unsigned short>(m_nextRowTop, static_cast<unsigned short>(m_rowTop + size.m_y));
    m_cursorX = static_cast<unsigned short>(m_cursorX + size.m_x);
    return true;
}

std::optional<UvRect> TextureAtlas::Find(const std::string& key) const
{
    const auto found = m_entries.find(key);
    if (found == m_entries.end())
    {
        return std::nullopt;
    }
    return found->second;
}

boost::intrusive_ptr<IPixelArray> TextureAtlas::GetPixelArray() const
{
    return m_image;
}

ITextureAtlas::EntryRange TextureAtlas::GetEntries() const
{
    return {m_entries.cbegin(), m_entries.cend()};
}

void TextureAtlas::Clear()
{
    m_entries.clear();
    m_cursorX = 0;
    m_nextRowTop = 0;
    m_rowTop = 0;
}
} // namespace Tools
