#include "IconArt.h"

#include "GlyphFactory.h"
#include "IconCanvas.h"
#include "IconTable.h"
#include "PixelArray.h"

#include <cmath>
#include <functional>
#include <map>

// Index of this file:
//   [SECTION] colours and the button frame
//   [SECTION] solids for the brick tools and the sprite views
//   [SECTION] pictograms, one per released button
//   [SECTION] the icons without a pressed form
//   [SECTION] Draw

namespace Tools::IconArt
{
namespace
{
// [SECTION] colours and the button frame

constexpr Color transparent{0, 0, 0, 0};
constexpr Color ink{24, 22, 28, 255};
constexpr Color white{246, 246, 240, 255};
constexpr Color paper{236, 232, 218, 255};
constexpr Color faceUp{168, 174, 184, 255};
constexpr Color facePressed{140, 146, 158, 255};
constexpr Color rimLight{228, 232, 238, 255};
constexpr Color rimDark{78, 82, 92, 255};
constexpr Color red{206, 44, 40, 255};
constexpr Color green{54, 170, 62, 255};
constexpr Color blue{56, 104, 226, 255};
constexpr Color yellow{240, 204, 52, 255};
constexpr Color brick{178, 80, 58, 255};
constexpr Color wood{166, 122, 74, 255};
constexpr Color steel{120, 130, 142, 255};
constexpr Color navy{36, 56, 120, 255};

// The axis colours match the coordinate-system arrows: x red, y green, z blue.
Color AxisColor(char axis)
{
    return axis == 'X' ? red : (axis == 'Y' ? green : blue);
}

struct Painter
{
    Canvas& canvas;
    Shapes shapes;
    GlyphFactory& font;
    // A pressed button shows its pictogram one pixel down and to the right.
    int shift;

    // Text in the interface font, its baseline at baseline, starting at left.
    Mask Text(std::u16string_view text, int left, int baseline, unsigned char pixelSize) const
    {
        Mask mask(canvas.Width(), canvas.Height());
        int pen = left;
        for (const char16_t code : text)
        {
            const LoadedGlyph glyph = font.LoadGlyph(code, pixelSize);
            // The glyph image has an empty border of one pixel on every side.
            mask.Add(shapes.Covered(*glyph.m_image, pen - 1, baseline - glyph.m_bitmapTop - 1));
            pen += glyph.m_advance;
        }
        return mask;
    }

    void Fill(const Mask& mask, Color color) { canvas.PaintOutlined(mask.Shifted(shift, shift), color, ink); }
    void Plain(const Mask& mask, Color color) { canvas.Paint(mask.Shifted(shift, shift), color); }
};

// A bevelled face: light above and left when released, dark there when pressed.
void DrawFrame(Canvas& canvas, const Shapes& shapes, bool pressed)
{
    const float w = static_cast<float>(canvas.Width());
    const float h = static_cast<float>(canvas.Height());
    canvas.Paint(shapes.Rectangle(0, 0, w, h), ink);
    canvas.Paint(shapes.Rectangle(1, 1, w - 1, h - 1), pressed ? rimDark : rimLight);
    canvas.Paint(shapes.Polygon({{w - 1, 1}, {w - 1, h - 1}, {1, h - 1}}), pressed ? rimLight : rimDark);
    canvas.Paint(shapes.Rectangle(3, 3, w - 3, h - 3), pressed ? facePressed : faceUp);
}

// [SECTION] solids for the brick tools and the sprite views

struct Vertex
{
    float x, y, z;
};

using Face = std::vector<Vertex>;

// Seen from above, right and in front; y is up.
Point Project(const Vertex& v, Point origin, float scale)
{
    return {origin.x + (v.x - v.z) * scale * 0.866f, origin.y + (v.x + v.z) * scale * 0.5f - v.y * scale};
}

// Faces are drawn far to near and lit from the upper left, so a convex solid reads as a solid.
void DrawSolid(Painter& painter, const std::vector<Face>& faces, Color color, Point origin, float scale)
{
    Vertex centre{0, 0, 0};
    float count = 0;
    for (const auto& face : faces)
    {
        for (const auto& v : face)
        {
            centre = {centre.x + v.x, centre.y + v.y, centre.z + v.z};
            ++count;
        }
    }
    centre = {centre.x / count, centre.y / count, centre.z / count};

    struct Lit
    {
        float depth;
        float light;
        const Face* face;
    };
    std::vector<Lit> lit;
    for (const auto& face : faces)
    {
        Vertex middle{0, 0, 0};
        for (const auto& v : face)
        {
            middle = {middle.x + v.x / face.size(), middle.y + v.y / face.size(), middle.z + v.z / face.size()};
        }
        const Vertex a{face[1].x - face[0].x, face[1].y - face[0].y, face[1].z - face[0].z};
        const Vertex b{face[2].x - face[0].x, face[2].y - face[0].y, face[2].z - face[0].z};
        Vertex normal{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
        if (normal.x * (middle.x - centre.x) + normal.y * (middle.y - centre.y) + normal.z * (middle.z - centre.z) < 0)
        {
            normal = {-normal.x, -normal.y, -normal.z};
        }
        const float length = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
        // Only faces turned towards the viewer at (1, 1, 1) are seen.
        if (normal.x + normal.y + normal.z <= 0.0f)
        {
            continue;
        }
        const float light = (-0.35f * normal.x + 0.9f * normal.y + 0.25f * normal.z) / length;
        lit.push_back({middle.x + middle.y + middle.z, light, &face});
    }
    std::sort(lit.begin(), lit.end(), [](const Lit& a, const Lit& b) { return a.depth < b.depth; });

    Mask all(painter.canvas.Width(), painter.canvas.Height());
    std::vector<std::pair<Mask, Color>> painted;
    for (const auto& face : lit)
    {
        std::vector<Point> corners;
        for (const auto& v : *face.face)
        {
            corners.push_back(Project(v, origin, scale));
        }
        Mask mask = painter.shapes.Polygon(corners);
        all.Add(mask);
        painted.emplace_back(std::move(mask), Shade(color, face.light > 0 ? 1.0f + 0.45f * face.light : 1.0f + 0.6f * face.light));
    }
    painter.Fill(all, ink);
    for (const auto& [mask, shade] : painted)
    {
        painter.Plain(mask, shade);
    }
}

std::vector<Face> Box(float sx, float sy, float sz)
{
    const Vertex v[8] = {{0, 0, 0}, {sx, 0, 0}, {sx, 0, sz}, {0, 0, sz}, {0, sy, 0}, {sx, sy, 0}, {sx, sy, sz}, {0, sy, sz}};
    return {{v[4], v[5], v[6], v[7]}, {v[1], v[2], v[6], v[5]}, {v[3], v[2], v[6], v[7]},
            {v[0], v[1], v[2], v[3]}, {v[0], v[3], v[7], v[4]}, {v[0], v[1], v[5], v[4]}};
}

// A solid of revolution around the y axis, from a radius at the bottom to one at the top.
std::vector<Face> Round(float bottom, float top, float height)
{
    constexpr int sides = 20;
    std::vector<Face> faces;
    Face lid;
    Face base;
    for (int side = 0; side < sides; ++side)
    {
        const float a0 = 2.0f * 3.14159265f * side / sides;
        const float a1 = 2.0f * 3.14159265f * (side + 1) / sides;
        const Vertex b0{0.5f + bottom * std::cos(a0), 0, 0.5f + bottom * std::sin(a0)};
        const Vertex b1{0.5f + bottom * std::cos(a1), 0, 0.5f + bottom * std::sin(a1)};
        const Vertex t0{0.5f + top * std::cos(a0), height, 0.5f + top * std::sin(a0)};
        const Vertex t1{0.5f + top * std::cos(a1), height, 0.5f + top * std::sin(a1)};
        faces.push_back(top > 0 ? Face{b0, b1, t1, t0} : Face{b0, b1, t0});
        lid.push_back(t0);
        base.push_back(b0);
    }
    if (top > 0)
    {
        faces.push_back(lid);
    }
    faces.push_back(base);
    return faces;
}

void DrawNewBrick(Painter& painter, const std::vector<Face>& faces)
{
    DrawSolid(painter, faces, brick, {13.0f, 15.5f}, 11.0f);
    painter.Fill(painter.shapes.Sign('+', 21, 4, 7, 2), green);
}

// [SECTION] pictograms, one per released button

using Pictogram = std::function<void(Painter&)>;

Point Along(Point from, float degrees, float distance)
{
    const float radians = degrees * 3.14159265f / 180.0f;
    return {from.x + std::cos(radians) * distance, from.y + std::sin(radians) * distance};
}

// An arrow from tail to tip: a shaft of the given width, ending in a head whose base is wider.
Mask StraightArrow(const Shapes& s, Point tail, float degrees, float length, float shaft, float headLength, float headWidth)
{
    const Point tip = Along(tail, degrees, length);
    // The shaft reaches into the head, so that the two join without a notch.
    Mask arrow = s.Line(tail, Along(tail, degrees, length - headLength * 0.6f), shaft);
    arrow.Add(s.Head(tip, degrees, headLength, headWidth));
    return arrow;
}

void ArrowPictogram(Painter& p, float degrees, float length)
{
    const Point centre{p.canvas.Width() / 2.0f, p.canvas.Height() / 2.0f};
    p.Fill(StraightArrow(p.shapes, Along(centre, degrees + 180.0f, length / 2), degrees, length, length * 0.28f,
                         length * 0.5f, length * 0.8f),
           white);
}

// The small arrow buttons of up-downs and scroll bars: a solid triangle.
void TrianglePictogram(Painter& p, bool up)
{
    const float cx = p.canvas.Width() / 2.0f;
    const float cy = p.canvas.Height() / 2.0f;
    p.Fill(up ? p.shapes.Polygon({{cx, cy - 3.5f}, {cx + 6, cy + 3.5f}, {cx - 6, cy + 3.5f}})
              : p.shapes.Polygon({{cx - 6, cy - 3.5f}, {cx + 6, cy - 3.5f}, {cx, cy + 3.5f}}),
           ink);
}

Mask Page(const Shapes& s, float left, float top, float right, float bottom)
{
    return s.Polygon({{left, top}, {right - 5, top}, {right, top + 5}, {right, bottom}, {left, bottom}});
}

void PageLines(Painter& p, float left, float top, float right, int count)
{
    for (int line = 0; line < count; ++line)
    {
        p.Plain(p.shapes.Rectangle(left, top + line * 3.0f, right, top + line * 3.0f + 1), rimDark);
    }
}

Mask Floppy(const Shapes& s, float left, float top, float size)
{
    return s.Polygon({{left, top}, {left + size - 4, top}, {left + size, top + 4}, {left + size, top + size}, {left, top + size}});
}

void FloppyPictogram(Painter& p, float left, float top, float size)
{
    p.Fill(Floppy(p.shapes, left, top, size), navy);
    p.Plain(p.shapes.Rectangle(left + size * 0.25f, top, left + size * 0.72f, top + size * 0.36f), steel);
    p.Plain(p.shapes.Rectangle(left + size * 0.55f, top + 2, left + size * 0.65f, top + size * 0.3f), navy);
    p.Plain(p.shapes.Rectangle(left + 3, top + size * 0.55f, left + size - 3, top + size - 1), paper);
}

// A band around centre from one angle sweeping to another (positive: clockwise on screen), with a
// head at its end pointing the way it turns, wide enough to read at a glance.
Mask CircularArrow(const Shapes& s, Point centre, float radius, float thickness, float startDegrees, float sweepDegrees)
{
    const float from = sweepDegrees > 0 ? startDegrees : startDegrees + sweepDegrees;
    Mask arrow = s.Arc(centre, radius - thickness / 2, radius + thickness / 2, from, from + std::abs(sweepDegrees));
    const float end = startDegrees + sweepDegrees;
    const float heading = end + (sweepDegrees > 0 ? 90.0f : -90.0f);
    const float length = thickness * 2.4f;
    const Point base = Along(centre, end, radius);
    arrow.Add(s.Head(Along(base, heading, length * 0.7f), heading, length, thickness * 3.4f));
    return arrow;
}

// Undo: an arrow pointing left whose shaft hooks round and back below it; redo is its mirror image.
void HookArrow(Painter& p, bool pointsLeft)
{
    const auto x = [pointsLeft](float left) { return pointsLeft ? left : 32.0f - left; };
    const float top = 11.0f;
    const float bottom = 22.0f;
    const float radius = (bottom - top) / 2;
    const float bend = 19.0f;
    Mask arrow = p.shapes.Line({x(12), top}, {x(bend), top}, 3.5f);
    arrow.Add(p.shapes.Head({x(5), top}, pointsLeft ? 180.0f : 0.0f, 9.0f, 12.0f));
    arrow.Add(p.shapes.Arc({x(bend), top + radius}, radius - 1.75f, radius + 1.75f, pointsLeft ? -90.0f : 90.0f,
                           pointsLeft ? 90.0f : 270.0f));
    arrow.Add(p.shapes.Line({x(bend), bottom}, {x(12), bottom}, 3.5f));
    p.Fill(arrow, blue);
}

void Rose(Painter& p, Point c, float size)
{
    const float s = size / 2;
    const float k = s * 0.22f;
    Mask minor = p.shapes.Polygon({{c.x - s * 0.62f, c.y - s * 0.62f}, {c.x + k, c.y - k}, {c.x + s * 0.62f, c.y + s * 0.62f}, {c.x - k, c.y + k}});
    minor.Add(p.shapes.Polygon({{c.x + s * 0.62f, c.y - s * 0.62f}, {c.x + k, c.y + k}, {c.x - s * 0.62f, c.y + s * 0.62f}, {c.x - k, c.y - k}}));
    p.Fill(minor, steel);
    const Mask major = p.shapes.Polygon({{c.x, c.y - s}, {c.x + k, c.y - k}, {c.x + s, c.y}, {c.x + k, c.y + k},
                                          {c.x, c.y + s}, {c.x - k, c.y + k}, {c.x - s, c.y}, {c.x - k, c.y - k}});
    p.Fill(major, white);
    p.Plain(p.shapes.Polygon({{c.x, c.y - s}, {c.x + k, c.y - k}, {c.x, c.y}, {c.x - k, c.y - k}}), red);
}

void AxisLabel(Painter& p, char axis, char sign)
{
    p.Fill(p.Text(std::u16string(1, axis), 8, 28, 11), AxisColor(axis));
    p.Fill(p.shapes.Sign(sign, 18, 21, 7, 2), white);
}

// The move, rotate and scale pad: a symbol of the change above the axis and its direction.

// The screen direction of an axis: x to the right, y up, z down to the left, towards the viewer,
// on the diagonal that pixels draw without jags.
float AxisDegrees(char axis, char sign)
{
    const float plus = axis == 'X' ? 0.0f : (axis == 'Y' ? -90.0f : 135.0f);
    return sign == '+' ? plus : plus + 180.0f;
}

// The middle of the symbol: a diagonal symbol sits up and to the right, clear of the label.
Point PadCentre(char axis)
{
    return axis == 'Z' ? Point{17.5f, 10.5f} : Point{16, 11.5f};
}

// Half a turn over the top, its head pointing down on the right for plus (clockwise) and on the
// left for minus.
void RotatePictogram(Painter& p, char axis, char sign)
{
    const bool clockwise = sign == '+';
    p.Fill(CircularArrow(p.shapes, {16, 13}, 7.0f, 2.5f, clockwise ? 180.0f : 0.0f, clockwise ? 180.0f : -180.0f),
           AxisColor(axis));
    AxisLabel(p, axis, sign);
}

void TranslatePictogram(Painter& p, char axis, char sign)
{
    const float degrees = AxisDegrees(axis, sign);
    // Only the horizontal arrow has the icon's width; the others stay clear of the frame and the label.
    const float length = axis == 'X' ? 18.0f : (axis == 'Y' ? 16.0f : 15.0f);
    p.Fill(StraightArrow(p.shapes, Along(PadCentre(axis), degrees + 180.0f, length / 2), degrees, length, 3.5f, 8.0f, 10.0f),
           AxisColor(axis));
    AxisLabel(p, axis, sign);
}

// An arrow along a diagonal whose head is a right angle with its legs on the pixel grid, which
// stays crisp where a slanted triangle would blur into a blob. sx, sy: the signs of its direction.
Mask DiagonalArrow(const Shapes& s, Point tail, float sx, float sy, float length, float shaft, float head)
{
    const Point tip{tail.x + sx * length, tail.y + sy * length};
    Mask arrow = s.Line(tail, {tip.x - sx * head * 0.5f, tip.y - sy * head * 0.5f}, shaft);
    arrow.Add(s.Polygon({tip, {tip.x - sx * head, tip.y}, {tip.x, tip.y - sy * head}}));
    return arrow;
}

// A box with arrows along the axis on both sides: pointing out of it to grow, into it to shrink.
void ScalePictogram(Painter& p, char axis, char sign)
{
    const Color color = AxisColor(axis);
    const bool grow = sign == '+';
    const Point centre = PadCentre(axis);
    Mask arrows(p.canvas.Width(), p.canvas.Height());
    Mask box(p.canvas.Width(), p.canvas.Height());
    if (axis == 'Z')
    {
        box = p.shapes.Rectangle(centre.x - 2, centre.y - 2, centre.x + 2, centre.y + 2);
        // From the box's corners to 6 pixels out on each axis, or back.
        for (const float side : {1.0f, -1.0f})
        {
            const float sx = -side;
            const float sy = side;
            const Point near{centre.x + sx * 2.5f, centre.y + sy * 2.5f};
            const Point far{centre.x + sx * 6.0f, centre.y + sy * 6.0f};
            arrows.Add(grow ? DiagonalArrow(p.shapes, near, sx, sy, 3.5f, 2.0f, 3.5f)
                            : DiagonalArrow(p.shapes, far, -sx, -sy, 3.5f, 2.0f, 3.5f));
        }
    }
    else
    {
        // The vertical axis has the least room above the label: its box is a bar and its arrows short.
        const bool vertical = axis == 'Y';
        const float halfWidth = vertical ? 4.0f : 3.0f;
        const float halfHeight = vertical ? 1.0f : 3.0f;
        const float inner = vertical ? 2.0f : 4.5f;
        const float reach = vertical ? 7.0f : 11.5f;
        box = p.shapes.Rectangle(centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight);
        for (const float side : {0.0f, 180.0f})
        {
            const float outwards = AxisDegrees(axis, '+') + side;
            const Point tail = Along(centre, outwards, grow ? inner : reach);
            arrows.Add(StraightArrow(p.shapes, tail, grow ? outwards : outwards + 180.0f, reach - inner, 2.5f,
                                     vertical ? 4.0f : 5.0f, vertical ? 6.5f : 7.0f));
        }
    }
    // The box lies over the ends of the arrows that touch it.
    p.Fill(arrows, color);
    p.Fill(box, Shade(color, 1.5f));
    AxisLabel(p, axis, sign);
}

void GradientPictogram(Painter& p, char axis)
{
    Mask all = p.shapes.Rectangle(6, 4, 26, 19);
    p.Fill(all, ink);
    for (int y = 4; y < 19; ++y)
    {
        for (int x = 6; x < 26; ++x)
        {
            const float t = axis == 'X' ? (x - 6) / 19.0f : (axis == 'Y' ? (18 - y) / 14.0f : ((x - 6) / 19.0f + (18 - y) / 14.0f) / 2);
            Mask pixel(p.canvas.Width(), p.canvas.Height());
            pixel.Set(x, y);
            p.Plain(pixel, Shade(AxisColor(axis), 0.35f + 1.0f * t));
        }
    }
    p.Fill(p.Text(std::u16string(1, axis), 13, 28, 11), AxisColor(axis));
}

void HousePictogram(Painter& p, int view)
{
    const Color wall{214, 186, 140, 255};
    if (view == 0)
    {
        p.Fill(p.shapes.Rectangle(14, 30, 50, 52), wall);
        p.Fill(p.shapes.Polygon({{10, 31}, {32, 12}, {54, 31}}), brick);
        p.Fill(p.shapes.Rectangle(28, 38, 36, 52), wood);
        p.Fill(p.shapes.Rectangle(18, 36, 24, 42), Color{150, 200, 230, 255});
        p.Fill(p.shapes.Rectangle(40, 36, 46, 42), Color{150, 200, 230, 255});
    }
    else if (view == 1)
    {
        const Vertex ridgeA{0.5f, 1.25f, -0.05f};
        const Vertex ridgeB{0.5f, 1.25f, 1.45f};
        const Vertex eaves[4] = {{-0.1f, 0.65f, -0.05f}, {1.1f, 0.65f, -0.05f}, {1.1f, 0.65f, 1.45f}, {-0.1f, 0.65f, 1.45f}};
        DrawSolid(p, Box(1.0f, 0.7f, 1.4f), wall, {30, 36}, 20.0f);
        DrawSolid(p, {{eaves[0], ridgeA, ridgeB, eaves[3]}, {eaves[1], ridgeA, ridgeB, eaves[2]}, {eaves[0], eaves[1], ridgeA},
                      {eaves[3], eaves[2], ridgeB}, {eaves[0], eaves[1], eaves[2], eaves[3]}},
                  brick, {30, 36}, 20.0f);
    }
    else
    {
        p.Fill(p.shapes.Rectangle(12, 14, 52, 50), brick);
        p.Plain(p.shapes.Rectangle(13, 15, 51, 32), Shade(brick, 1.25f));
        p.Fill(p.shapes.Rectangle(12, 31, 52, 33), Shade(brick, 0.55f));
        p.Fill(p.shapes.Rectangle(40, 18, 46, 24), Color{120, 110, 104, 255});
    }
}

const std::map<IconId, Pictogram>& Pictograms()
{
    static const std::map<IconId, Pictogram> pictograms = {
        {IconId::UpButtonUp, [](Painter& p) { TrianglePictogram(p, true); }},
        {IconId::DownButtonUp, [](Painter& p) { TrianglePictogram(p, false); }},
        {IconId::CloseButtonUp,
         [](Painter& p) {
             Mask cross = p.shapes.Line({9, 9}, {23, 23}, 4.5f);
             cross.Add(p.shapes.Line({23, 9}, {9, 23}, 4.5f));
             p.Fill(cross, red);
         }},
        {IconId::OkButtonUp, [](Painter& p) { p.Fill(p.shapes.Polyline({{8, 16}, {13.5f, 22}, {24, 9}}, 4.5f), green); }},
        {IconId::CancelButtonUp,
         [](Painter& p) {
             Mask sign = p.shapes.Arc({16, 16}, 6.0f, 10.0f, -180.0f, 180.0f);
             sign.Add(p.shapes.Line({10, 10}, {22, 22}, 3.5f));
             p.Fill(sign, red);
         }},
        {IconId::ArrowLeftUp, [](Painter& p) { ArrowPictogram(p, 180.0f, 20.0f); }},
        {IconId::ArrowUpUp, [](Painter& p) { ArrowPictogram(p, -90.0f, 20.0f); }},
        {IconId::ArrowRightUp, [](Painter& p) { ArrowPictogram(p, 0.0f, 20.0f); }},
        {IconId::ArrowDownUp, [](Painter& p) { ArrowPictogram(p, 90.0f, 20.0f); }},
        {IconId::ScrollBarHandleUp,
         [](Painter& p) {
             for (const float y : {10.0f, 15.0f, 20.0f})
             {
                 p.Plain(p.shapes.Rectangle(8, y, 24, y + 1), rimDark);
                 p.Plain(p.shapes.Rectangle(8, y + 1, 24, y + 2), rimLight);
             }
         }},
        {IconId::CheckBoxUp, [](Painter& p) { p.Fill(p.shapes.Rectangle(8, 8, 24, 24), white); }},
        {IconId::ExitUp,
         [](Painter& p) {
             p.Fill(p.shapes.Rectangle(6, 5, 18, 27), wood);
             p.Plain(p.shapes.Rectangle(8, 7, 16, 27), Color{40, 30, 24, 255});
             p.Fill(StraightArrow(p.shapes, {12, 16}, 0.0f, 16.0f, 3.5f, 8.0f, 10.0f), green);
         }},
        {IconId::NewModelUp,
         [](Painter& p) {
             p.Fill(Page(p.shapes, 8, 5, 24, 27), white);
             p.Fill(p.shapes.Sign('+', 16, 17, 7, 2), green);
         }},
        {IconId::OpenModelUp,
         [](Painter& p) {
             p.Fill(p.shapes.Polygon({{5, 9}, {12, 9}, {14, 11}, {25, 11}, {25, 25}, {5, 25}}), Shade(yellow, 0.75f));
             p.Fill(p.shapes.Polygon({{9, 15}, {29, 15}, {25, 25}, {5, 25}}), yellow);
         }},
        {IconId::SaveModelUp, [](Painter& p) { FloppyPictogram(p, 6, 6, 20); }},
        {IconId::SaveModelAsUp,
         [](Painter& p) {
             FloppyPictogram(p, 4, 4, 18);
             p.Fill(p.shapes.Line({17, 26}, {27, 16}, 4.0f), yellow);
             p.Fill(p.shapes.Head({15, 28}, 135.0f, 4.0f, 4.5f), paper);
         }},
        {IconId::ModelPropertiesUp,
         [](Painter& p) {
             p.Fill(Page(p.shapes, 7, 5, 25, 27), white);
             for (int line = 0; line < 4; ++line)
             {
                 p.Plain(p.shapes.Rectangle(10, 10.0f + line * 4, 12, 12.0f + line * 4), blue);
                 p.Plain(p.shapes.Rectangle(14, 10.0f + line * 4, 22, 11.0f + line * 4), rimDark);
             }
         }},
        {IconId::CopyUp,
         [](Painter& p) {
             p.Fill(Page(p.shapes, 5, 4, 19, 22), paper);
             p.Fill(Page(p.shapes, 12, 10, 26, 28), white);
             PageLines(p, 15, 16, 23, 4);
         }},
        {IconId::CutUp,
         [](Painter& p) {
             Mask blades = p.shapes.Line({10, 5}, {20, 19}, 3.0f);
             blades.Add(p.shapes.Line({22, 5}, {12, 19}, 3.0f));
             p.Fill(blades, steel);
             Mask handles = p.shapes.Arc({10, 23}, 2.0f, 4.5f, -180.0f, 180.0f);
             handles.Add(p.shapes.Arc({22, 23}, 2.0f, 4.5f, -180.0f, 180.0f));
             p.Fill(handles, red);
         }},
        {IconId::PasteUp,
         [](Painter& p) {
             p.Fill(p.shapes.Rectangle(6, 6, 24, 28), wood);
             p.Fill(Page(p.shapes, 12, 11, 27, 28), white);
             PageLines(p, 15, 17, 24, 3);
             p.Fill(p.shapes.Rectangle(11, 4, 19, 9), steel);
         }},
        {IconId::UndoUp, [](Painter& p) { HookArrow(p, true); }},
        {IconId::RedoUp, [](Painter& p) { HookArrow(p, false); }},
        {IconId::DoubleResolutionUp, [](Painter& p) { p.Fill(p.Text(u"2x", 5, 23, 20), white); }},
        {IconId::ToolsUp,
         [](Painter& p) {
             Mask wrench = p.shapes.Line({9, 23}, {19, 13}, 4.0f);
             wrench.Add(p.shapes.Disc({21, 11}, 6.0f));
             wrench.Remove(p.shapes.Polygon({{21, 11}, {28, 2}, {30, 8}}));
             wrench.Remove(p.shapes.Disc({23, 9}, 2.5f));
             p.Fill(wrench, steel);
         }},
        {IconId::RosettaUp, [](Painter& p) { Rose(p, {16, 16}, 23.0f); }},
        {IconId::SelectBrickUp,
         [](Painter& p) {
             p.Fill(p.shapes.Polygon({{9, 5}, {9, 24}, {13.5f, 19.5f}, {17, 27}, {20, 25.5f}, {16.5f, 18}, {23, 18}}), white);
         }},
        {IconId::EraseBrickUp,
         [](Painter& p) {
             p.Fill(p.shapes.Polygon({{5, 19}, {17, 7}, {27, 17}, {15, 29}}), Color{236, 130, 150, 255});
             p.Plain(p.shapes.Polygon({{8.5f, 15.5f}, {12, 12}, {22, 22}, {18.5f, 25.5f}}), blue);
         }},
        {IconId::NewVoxelUp, [](Painter& p) { DrawNewBrick(p, Box(1, 1, 1)); }},
        {IconId::NewCylinderUp, [](Painter& p) { DrawNewBrick(p, Round(0.55f, 0.55f, 1.0f)); }},
        {IconId::NewConeUp, [](Painter& p) { DrawNewBrick(p, Round(0.6f, 0.0f, 1.2f)); }},
        {IconId::NewWedgeUp,
         [](Painter& p) {
             const Vertex v[6] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, 1, 0}, {1, 1, 0}};
             DrawNewBrick(p, {{v[0], v[1], v[2], v[3]}, {v[3], v[2], v[5], v[4]}, {v[0], v[1], v[5], v[4]},
                              {v[1], v[2], v[5]}, {v[0], v[3], v[4]}});
         }},
        {IconId::NewTipUp,
         [](Painter& p) {
             const Vertex apex{0.5f, 1.1f, 0.5f};
             const Vertex v[4] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
             DrawNewBrick(p, {{v[0], v[1], v[2], v[3]}, {v[0], v[1], apex}, {v[1], v[2], apex}, {v[2], v[3], apex}, {v[3], v[0], apex}});
         }},
        // The corner's apex stands over the cell's right corner, so that its upright edge sets it
        // apart from the tip's centred apex.
        {IconId::NewCornerUp,
         [](Painter& p) {
             const Vertex apex{1, 1, 0};
             const Vertex v[4] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
             DrawNewBrick(p, {{v[0], v[1], v[2], v[3]}, {v[0], v[1], apex}, {v[1], v[2], apex}, {v[2], v[3], apex}, {v[3], v[0], apex}});
         }},
        {IconId::NewTriangleTipUp,
         [](Painter& p) {
             const Vertex apex{0.45f, 1.1f, 0.55f};
             const Vertex v[3] = {{0, 0, 0}, {1, 0, 0.2f}, {0.2f, 0, 1}};
             DrawNewBrick(p, {{v[0], v[1], v[2]}, {v[0], v[1], apex}, {v[1], v[2], apex}, {v[2], v[0], apex}});
         }},
        {IconId::ColorSampleUp,
         [](Painter& p) {
             p.Fill(p.shapes.Line({7, 25}, {19, 13}, 3.0f), white);
             p.Fill(p.shapes.Line({18, 14}, {22, 10}, 5.0f), steel);
             p.Fill(p.shapes.Disc({24, 8}, 4.0f), ink);
             p.Plain(p.shapes.Disc({6.5f, 26.5f}, 1.6f), red);
         }},
        {IconId::ColorPaintUp,
         [](Painter& p) {
             p.Fill(p.shapes.Line({26, 6}, {16, 16}, 4.0f), wood);
             p.Fill(p.shapes.Line({16, 16}, {13, 19}, 5.0f), steel);
             p.Fill(p.shapes.Polygon({{11, 18}, {15, 22}, {9, 28}, {5, 28}, {5, 24}}), red);
         }},
        {IconId::ColorShadeUp,
         [](Painter& p) {
             p.Fill(p.shapes.Rectangle(6, 6, 26, 26), brick);
             p.Plain(p.shapes.Polygon({{6, 6}, {26, 6}, {6, 26}}), Shade(brick, 1.45f));
             p.Plain(p.shapes.Polygon({{26, 26}, {26, 6.5f}, {6.5f, 26}}), Shade(brick, 0.55f));
         }},
        {IconId::GradientXUp, [](Painter& p) { GradientPictogram(p, 'X'); }},
        {IconId::GradientYUp, [](Painter& p) { GradientPictogram(p, 'Y'); }},
        {IconId::GradientZUp, [](Painter& p) { GradientPictogram(p, 'Z'); }},
        {IconId::SwitchRosettaUp,
         [](Painter& p) {
             p.Fill(p.shapes.Arc({16, 16}, 10.0f, 12.5f, -180.0f, 180.0f), steel);
             Rose(p, {16, 16}, 17.0f);
         }},
        {IconId::SwitchStudioUp,
         [](Painter& p) {
             p.Fill(p.shapes.Disc({16, 13}, 8.0f).Add(p.shapes.Rectangle(12, 16, 20, 22)), yellow);
             p.Fill(p.shapes.Rectangle(12, 22, 20, 27), steel);
             p.Plain(p.shapes.Rectangle(12, 24, 20, 25), rimDark);
         }},
        {IconId::ResetUp,
         [](Painter& p) { p.Fill(CircularArrow(p.shapes, {15, 17}, 7.5f, 3.0f, 300.0f, -300.0f), green); }},
        {IconId::MakeSpritesUp,
         [](Painter& p) {
             p.Fill(p.shapes.Rectangle(5, 10, 27, 25).Add(p.shapes.Rectangle(10, 7, 17, 10)), Color{60, 62, 70, 255});
             p.Fill(p.shapes.Disc({16, 17.5f}, 5.5f), steel);
             p.Plain(p.shapes.Disc({16, 17.5f}, 3.0f), navy);
             p.Plain(p.shapes.Rectangle(22, 12, 25, 14), yellow);
         }},
    };
    return pictograms;
}

// The move, rotate and scale pad: 36 buttons, drawn from their key rather than one by one.
bool PadPictogram(IconId up, Painter& painter)
{
    const std::string name = FindIconInfo(up).m_key.substr(std::string("Icon/Editor/").size());
    for (const auto& [word, draw] : {std::pair<std::string, void (*)(Painter&, char, char)>{"Rotate", RotatePictogram},
                                     {"Translate", TranslatePictogram},
                                     {"Scale", ScalePictogram}})
    {
        if (name.rfind(word, 0) == 0)
        {
            const char axis = name[word.size()];
            const char sign = name.compare(word.size() + 1, 4, "Plus") == 0 ? '+' : '-';
            draw(painter, axis, sign);
            return true;
        }
    }
    return false;
}

// [SECTION] the icons without a pressed form

// An arrow whose tip is the image's top-left pixel, where the cursor image stands at the pointer,
// so a click lands on what the tip touches; beside it, the corners of a selection box. White in a
// dark outline reads over any model.
void DrawSelectionCursor(Canvas& canvas, const Shapes& s)
{
    Mask marks = s.Polygon({{1, 1}, {1, 25}, {7, 19}, {11.5f, 28}, {15, 26.5f}, {10.5f, 17.5f}, {18.5f, 17.5f}});
    for (const auto& [x, y, dx, dy] : {std::array<float, 4>{21, 23, 1, 1}, {35, 23, -1, 1}, {21, 37, 1, -1}, {35, 37, -1, -1}})
    {
        marks.Add(s.Polyline({{x, y + dy * 4}, {x, y}, {x + dx * 4, y}}, 2.0f));
    }
    canvas.PaintOutlined(marks, white, ink);
}

void DrawMissing(Canvas& canvas, const Shapes& s, GlyphFactory& font)
{
    for (int y = 0; y < 8; ++y)
    {
        for (int x = 0; x < 8; ++x)
        {
            canvas.Paint(s.Rectangle(x * 8.0f, y * 8.0f, x * 8.0f + 8, y * 8.0f + 8), (x + y) % 2 ? Color{255, 0, 255, 255} : ink);
        }
    }
    const Painter painter{canvas, s, font, 0};
    canvas.PaintOutlined(painter.Text(u"?", 19, 52, 56), white, ink);
}
} // namespace

// [SECTION] Draw

boost::intrusive_ptr<IPixelArray> Draw(IconId id, GlyphFactory& font)
{
    const IconInfo info = FindIconInfo(id);
    if (id == IconId::Nothing)
    {
        return PixelArray::Filled({0, 0}, transparent);
    }
    Canvas canvas(PixelArray::Filled({info.m_width, info.m_height}, transparent));
    const Shapes shapes(info.m_width, info.m_height);
    const auto number = static_cast<int>(id);
    if (id == IconId::SelectionCursor)
    {
        DrawSelectionCursor(canvas, shapes);
    }
    else if (id == IconId::Missing)
    {
        DrawMissing(canvas, shapes, font);
    }
    else if (id >= IconId::SpriteSideView)
    {
        DrawFrame(canvas, shapes, false);
        Painter painter{canvas, shapes, font, 0};
        HousePictogram(painter, number - static_cast<int>(IconId::SpriteSideView));
    }
    else
    {
        // Released forms have odd ids, each followed by its pressed form.
        const bool pressed = number % 2 == 0;
        const auto up = static_cast<IconId>(pressed ? number - 1 : number);
        DrawFrame(canvas, shapes, pressed);
        Painter painter{canvas, shapes, font, pressed ? 1 : 0};
        if (id == IconId::CheckBoxDown)
        {
            painter.Fill(shapes.Rectangle(8, 8, 24, 24), white);
            painter.Fill(shapes.Polyline({{11, 16}, {14.5f, 20}, {21, 11}}, 3.0f), green);
        }
        else if (const auto pictogram = Pictograms().find(up); pictogram != Pictograms().end())
        {
            pictogram->second(painter);
        }
        else
        {
            PadPictogram(up, painter);
        }
    }
    return canvas.Image();
}
} // namespace Tools::IconArt
