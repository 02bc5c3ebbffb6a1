#pragma once
// A small drawing kit for the interface icons: shapes are rasterised into masks (a pixel belongs
// to a shape when its centre lies inside), and masks are painted with an optional dark outline,
// which keeps pictograms legible on any button face. Coordinates are pixels from the top left.
#include <artkit/PixelArray.h>

#include <vector>

namespace Tools::IconArt
{
struct Point
{
    float x;
    float y;
};

class Mask
{
public:
    Mask(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool At(int x, int y) const;
    void Set(int x, int y);
    Mask& Add(const Mask& other);
    Mask& Remove(const Mask& other);
    Mask Shifted(int dx, int dy) const;

private:
    int m_width;
    int m_height;
    std::vector<bool> m_bits;
};

// Shapes on a canvas of a given size.
class Shapes
{
public:
    Shapes(int width, int height) : m_width(width), m_height(height) {}

    Mask Rectangle(float left, float top, float right, float bottom) const;
    Mask Polygon(const std::vector<Point>& corners) const;
    Mask Disc(Point centre, float radius) const;
    Mask Ellipse(Point centre, float radiusX, float radiusY) const;
    // The band between two radii, from one angle to another (degrees, clockwise from east).
    Mask Arc(Point centre, float inner, float outer, float fromDegrees, float toDegrees) const;
    Mask Line(Point from, Point to, float width) const;
    Mask Polyline(const std::vector<Point>& points, float width) const;
    // An arrow head: a triangle whose tip is at tip, pointing along degrees.
    Mask Head(Point tip, float degrees, float length, float width) const;
    // A plus or minus sign of bars thickness wide in a size × size square at left, top.
    Mask Sign(char sign, float left, float top, float size, float thickness) const;
    // The pixels of an image that are at least half covered, its top-left pixel at left, top.
    Mask Covered(const IPixelArray& image, int left, int top) const;

private:
    template <class Inside>
    Mask Where(const Inside& inside) const;

    int m_width;
    int m_height;
};

class Canvas
{
public:
    explicit Canvas(boost::intrusive_ptr<IPixelArray> image);

    int Width() const;
    int Height() const;
    const boost::intrusive_ptr<IPixelArray>& Image() const { return m_image; }

    void Paint(const Mask& mask, Color color);
    // Paints mask and then, around it, every pixel that touches it (also diagonally).
    void PaintOutlined(const Mask& mask, Color color, Color outline);
    void Put(int x, int y, Color color);

private:
    boost::intrusive_ptr<IPixelArray> m_image;
};

Color Shade(Color color, float factor);
} // namespace Tools::IconArt
