/*
 * Trims an image to the smallest rectangle holding every pixel that differs from an opaque
 * background colour. ContentRectangle scans row by row for that rectangle. CropToContent then
 * copies it into a new, transparent array of the same size. The copy is made by drawing the source
 * shifted left and up.
 */
#include "sprites/CropToContent.h"

#include <artkit/PixelArray.h>
#include <artkit/Tools.h>
#include <toolbelt/Singleton.h>

#include <algorithm>
#include <cstdint>

namespace Editor
{
namespace
{
// Columns [m_left, m_right) and rows [m_top, m_bottom).
struct Rectangle
{
    std::int32_t m_left = 0;
    std::int32_t m_top = 0;
    std::int32_t m_right = 0;
    std::int32_t m_bottom = 0;

    // Empty when no content was found: the rectangle still holds its starting values, where left
    // is at least right.
    bool IsEmpty() const { return m_left >= m_right || m_top >= m_bottom; }
};

Rectangle ContentRectangle(const Tools::Color& background, const Tools::IPixelArray& image)
{
    const auto size = image.GetSize();
    // Starts inverted (left at the width, right at 0) so the first content pixel sets all four
    // edges. On a 4×3 image that is all background it stays {4, 3, 0, 0}.
    Rectangle content{size.m_x, size.m_y, 0, 0};
    const auto isContent = [&background](const Tools::Color& pixel) { return pixel != background; };
    for (std::int32_t y = 0; y < size.m_y; ++y)
    {
        // Widened to 64 bits so y times the width cannot overflow on large images.
        const Tools::Color* row = image.Data() + std::int64_t{y} * size.m_x;
        const Tools::Color* end = row + size.m_x;
        const Tools::Color* first = std::find_if(row, end, isContent);
        if (first == end)
        {
            continue;
        }
        // Searched from the right, the last content pixel is found without walking the row's middle.
        const Tools::Color* last = std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(first), isContent).base();
        content.m_left = std::min<std::int32_t>(content.m_left, static_cast<std::int32_t>(first - row));
        content.m_right = std::max<std::int32_t>(content.m_right, static_cast<std::int32_t>(last - row));
        content.m_top = std::min(content.m_top, y);
        // Rows are scanned in order, so the latest row with content sets the exclusive bottom.
        content.m_bottom = y + 1;
    }
    return content;
}
} // namespace

boost::intrusive_ptr<Tools::IPixelArray> CropToContent(const Common::Rgb& background,
                                                       const boost::intrusive_ptr<Tools::IPixelArray>& image)
{
    if (!image)
    {
        return nullptr;
    }
    // The background is given alpha 255, so a pixel of that colour with any other alpha counts as
    // content.
    const Rectangle content = ContentRectangle({background.m_r, background.m_g, background.m_b, 255}, *image);
    if (content.IsEmpty())
    {
        return nullptr;
    }
    auto cropped = Vyko::Singleton<Tools::Content::STools>::Instance()->CreatePixelArray(
        {content.m_right - content.m_left, content.m_bottom - content.m_top}, {0, 0, 0, 0});
    // Drawn at the negative offset so that source pixel (left, top) lands at (0, 0). With left 3
    // and top 2, it is drawn at (−3, −2).
    cropped->DrawPixelArray(-content.m_left, -content.m_top, image);
    return cropped;
}
} // namespace Editor
