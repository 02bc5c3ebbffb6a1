/*
 * Rasterises shapes into pixel masks and paints masks onto an image. Shapes::Where samples each
 * pixel at its centre, so a pixel joins a shape when that centre lies inside it. Masks combine
 * with Add and Remove, and Shifted moves them, before a Canvas paints them. Canvas writes only
 * through Put, which drops pixels outside the image. Shade derives darker or lighter variants of a
 * colour for faces and outlines.
 */
#include "IconCanvas.h"

#include <algorithm>
#include <cmath>

namespace Tools::IconArt
{
namespace
{
constexpr float pi = 3.14159265f;

// Projects p onto the line through a and b and clamps t to 0..1, so points beyond either end
// measure to the nearer endpoint; a zero-length segment measures to a.
float DistanceToSegment(Point p, Point a, Point b)
{
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length = dx * dx + dy * dy;
    const float t = length > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0f, 1.0f) : 0.0f;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}
} // namespace

// All bits start false, so a new mask is empty.
Mask::Mask(int width, int height) : m_width(width), m_height(height), m_bits(static_cast<std::size_t>(width * height))
{
}

bool Mask::At(int x, int y) const
{
    // Out-of-range coordinates read as unset rather than indexing outside the bits.
    return x >= 0 && y >= 0 && x < m_width && y < m_height && m_bits[static_cast<std::size_t>(y * m_width + x)];
}

void Mask::Set(int x, int y)
{
    // Out-of-range writes are dropped, so shapes and shifts may reach past the edges.
    if (x >= 0 && y >= 0 && x < m_width && y < m_height)
    {
        m_bits[static_cast<std::size_t>(y * m_width + x)] = true;
    }
}

Mask& Mask::Add(const Mask& other)
{
    // Walks this mask's bits and indexes other by the same position, so other is expected to have
    // the same size.
    for (std::size_t index = 0; index < m_bits.size(); ++index)
    {
        m_bits[index] = m_bits[index] || other.m_bits[index];
    }
    return *this;
}

Mask& Mask::Remove(const Mask& other)
{
    for (std::size_t index = 0; index < m_bits.size(); ++index)
    {
        m_bits[index] = m_bits[index] && !other.m_bits[index];
    }
    return *this;
}

Mask Mask::Shifted(int dx, int dy) const
{
    // Pixels moved past an edge are lost through Set's bounds check, not wrapped around.
    Mask shifted(m_width, m_height);
    for (int y = 0; y < m_height; ++y)
    {
        for (int x = 0; x < m_width; ++x)
        {
            if (At(x, y))
            {
                shifted.Set(x + dx, y + dy);
            }
        }
    }
    return shifted;
}

template <class Inside>
Mask Shapes::Where(const Inside& inside) const
{
    Mask mask(m_width, m_height);
    for (int y = 0; y < m_height; ++y)
    {
        for (int x = 0; x < m_width; ++x)
        {
            // Samples the pixel centre, e.g. pixel (3, 0) is tested at (3.5, 0.5).
            if (inside(Point{x + 0.5f, y + 0.5f}))
            {
                mask.Set(x, y);
            }
        }
    }
    return mask;
}

Mask Shapes::Rectangle(float left, float top, float right, float bottom) const
{
    // Half-open bounds: left 2 and right 5 take the centres 2.5, 3.5 and 4.5, so pixels 2 to 4.
    return Where([=](Point p) { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; });
}

Mask Shapes::Polygon(const std::vector<Point>& corners) const
{
    return Where([&](Point p) {
        bool inside = false;
        // Even-odd crossing test; j trails i, so each pair is one edge and the first pair is the
        // closing edge from the last corner back to the first.
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++)
        {
            const Point a = corners[i];
            const Point b = corners[j];
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            {
                inside = !inside;
            }
        }
        return inside;
    });
}

Mask Shapes::Disc(Point centre, float radius) const
{
    return Ellipse(centre, radius, radius);
}

Mask Shapes::Ellipse(Point centre, float radiusX, float radiusY) const
{
    return Where([=](Point p) {
        const float x = (p.x - centre.x) / radiusX;
        const float y = (p.y - centre.y) / radiusY;
        return x * x + y * y <= 1.0f;
    });
}

Mask Shapes::Arc(Point centre, float inner, float outer, float fromDegrees, float toDegrees) const
{
    return Where([=](Point p) {
        const float distance = std::hypot(p.x - centre.x, p.y - centre.y);
        if (distance < inner || distance > outer)
        {
            return false;
        }
        // atan2 gives -180 to 180 with y growing downwards, so angles run clockwise; adding 360
        // until the angle reaches fromDegrees lets ranges pass east: from 300 to 420, a point at
        // 30 becomes 390 and lies inside.
        float angle = std::atan2(p.y - centre.y, p.x - centre.x) * 180.0f / pi;
        while (angle < fromDegrees)
        {
            angle += 360.0f;
        }
        return angle <= toDegrees;
    });
}

Mask Shapes::Line(Point from, Point to, float width) const
{
    // Keeps every centre within half the width of the segment, which gives round ends.
    return Where([=](Point p) { return DistanceToSegment(p, from, to) <= width / 2.0f; });
}

Mask Shapes::Polyline(const std::vector<Point>& points, float width) const
{
    Mask mask(m_width, m_height);
    // Fewer than two points join no segments and leave the mask empty.
    for (std::size_t index = 1; index < points.size(); ++index)
    {
        mask.Add(Line(points[index - 1], points[index], width));
    }
    return mask;
}

Mask Shapes::Head(Point tip, float degrees, float length, float width) const
{
    const float radians = degrees * pi / 180.0f;
    const Point along{std::cos(radians), std::sin(radians)};
    const Point across{-along.y, along.x};
    // base lies length back from the tip along the direction, and the two base corners sit width/2
    // to each side along the perpendicular across.
    const Point base{tip.x - along.x * length, tip.y - along.y * length};
    return Polygon({tip, {base.x + across.x * width / 2, base.y + across.y * width / 2},
                    {base.x - across.x * width / 2, base.y - across.y * width / 2}});
}

Mask Shapes::Sign(char sign, float left, float top, float size, float thickness) const
{
    // Centres the bars: size 9 and thickness 3 give middle 3, so the bar covers pixels 3 to 5.
    const float middle = (size - thickness) / 2;
    Mask mask = Rectangle(left, top + middle, left + size, top + middle + thickness);
    if (sign == '+')
    {
        mask.Add(Rectangle(left + middle, top, left + middle + thickness, top + size));
    }
    return mask;
}

Mask Shapes::Covered(const IPixelArray& image, int left, int top) const
{
    Mask mask(m_width, m_height);
    const PixelSize size = image.GetSize();
    for (unsigned short y = 0; y < size.m_y; ++y)
    {
        for (unsigned short x = 0; x < size.m_x; ++x)
        {
            // Counts a pixel only when its alpha is at least 128 of 255.
            if (image.GetPixel(x, y).m_w >= 128)
            {
                mask.Set(left + x, top + y);
            }
        }
    }
    return mask;
}

Canvas::Canvas(boost::intrusive_ptr<IPixelArray> image) : m_image(std::move(image))
{
}

int Canvas::Width() const
{
    return m_image->GetSize().m_x;
}

int Canvas::Height() const
{
    return m_image->GetSize().m_y;
}

void Canvas::Put(int x, int y, Color color)
{
    if (x >= 0 && y >= 0 && x < Width() && y < Height())
    {
        m_image->SetPixel(static_cast<unsigned short>(x), static_cast<unsigned short>(y), color);
    }
}

void Canvas::Paint(const Mask& mask, Color color)
{
    for (int y = 0; y < Height(); ++y)
    {
        for (int x = 0; x < Width(); ++x)
        {
            if (mask.At(x, y))
            {
                Put(x, y, color);
            }
        }
    }
}

void Canvas::PaintOutlined(const Mask& mask, Color color, Color outline)
{
    // Joining the nine shifts by -1..1 grows the mask by one pixel in every direction; removing
    // the mask leaves just the surrounding ring.
    Mask around(mask.Width(), mask.Height());
    for (int dy = -1; dy <= 1; ++dy)
    {
        for (int dx = -1; dx <= 1; ++dx)
        {
            around.Add(mask.Shifted(dx, dy));
        }
    }
    around.Remove(mask);
    Paint(around, outline);
    Paint(mask, color);
}

Color Shade(Color color, float factor)
{
    const auto channel = [factor](unsigned char value) {
        // Factors up to 1 scale towards black; above 1 they move towards white, e.g. 100 at 1.5
        // gives 100 + 155 × 0.5 = 177.5, rounded to 178, and 2 gives 255. Alpha is kept.
        const float scaled = factor <= 1.0f ? value * factor : value + (255 - value) * (factor - 1.0f);
        return static_cast<unsigned char>(std::clamp(std::lround(scaled), 0l, 255l));
    };
    return {channel(color.m_x), channel(color.m_y), channel(color.m_z), color.m_w};
}
} // namespace Tools::IconArt
