// Offline frames drawn and read back, checked pixel by pixel in their stored sRGB bytes: what the
// shaders, the pipelines, the decorators and the draw recording make together.
#include "FrameDevice.h"

#include <artkit/GlyphAtlas.h>
#include <artkit/Palette.h>
#include <artkit/TextureAtlas.h>
#include <bedrock/MessageTotem.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Vulkan
{
namespace
{
using ::Test::clearColor;
using ::Test::Kind;
using ::Test::Linear;
using ::Test::PixelRect;
using ::Test::Stored;
using Tools::Color;

using Vector = Vyko::three_dimensional_coordinate<float>;

// The difference of two points as a direction; w is dropped.
Vector Minus(const Linear& a, const Linear& b)
{
    return {a.m_x - b.m_x, a.m_y - b.m_y, a.m_z - b.m_z};
}

float Dot(const Vector& a, const Vector& b)
{
    return a.m_x * b.m_x + a.m_y * b.m_y + a.m_z * b.m_z;
}

// The right-handed cross product, perpendicular to both inputs.
Vector Cross(const Vector& a, const Vector& b)
{
    return {a.m_y * b.m_z - a.m_z * b.m_y, a.m_z * b.m_x - a.m_x * b.m_z, a.m_x * b.m_y - a.m_y * b.m_x};
}

// The callers here only pass non-zero vectors; the result has length 1.
Vector Normalized(const Vector& v)
{
    const float length = std::sqrt(Dot(v, v));
    return {v.m_x / length, v.m_y / length, v.m_z / length};
}

// Returns a + factor·b. With a negative factor it removes b's component, as in the sun-across
// vector below.
Vector Sum(const Vector& a, const Vector& b, float factor)
{
    return {a.m_x + factor * b.m_x, a.m_y + factor * b.m_y, a.m_z + factor * b.m_z};
}

// Where a paletted vertex finds its colour: the entry's bytes as floats.
Linear PaletteField(const Tools::PaletteEntry& entry)
{
    return {static_cast<float>(entry.m_ramp), static_cast<float>(entry.m_position), static_cast<float>(entry.m_length), 0.0f};
}

// colour × (ambient + sun × max(0, N·L)) with the studio's default lights, ambient 0.2 and sun 0.8.
Color Lit(const Linear& color, float facing)
{
    // With facing 0.5 the light is 0.2 + 0.4 = 0.6; with facing -1 only the 0.2 ambient remains;
    // facing 1 gives 1.0 and the colour unchanged.
    const float light = 0.2f + 0.8f * std::max(0.0f, facing);
    return ::Test::ToStored({color.m_x * light, color.m_y * light, color.m_z * light, 1.0f});
}

class OfflineFrames : public ::Test::FrameDevice
{
protected:
    // Columns of the atlas image, one colour each, rows high; the texture coordinates of the block
    // put one texel on each pixel of a quad of the same size, so every pixel reads its texel alone.
    static Tools::UvRect PaintAtlasColumns(Tools::IPixelArray& atlas, unsigned short x, unsigned short y, unsigned short rows,
                                           const std::vector<Color>& colors)
    {
        // Each colour fills one column, one texel wide and rows texels high.
        for (std::size_t column = 0; column < colors.size(); ++column)
        {
            atlas.FillRectangle(static_cast<unsigned short>(x + column), y, 1, rows, colors[column]);
        }
        const auto size = atlas.GetSize();
        // The texel block in texture coordinates: u runs from x / width to (x + colour count) /
        // width, and v from y / height to (y + rows) / height, of the atlas size.
        return {static_cast<float>(x) / size.m_x, static_cast<float>(y) / size.m_y,
                static_cast<float>(x + colors.size()) / size.m_x, static_cast<float>(y + rows) / size.m_y};
    }

    static void SetUvs(std::vector<Vertex>& vertices, const Tools::UvRect& uv)
    {
        // Corners in the order top-left, top-right, bottom-right, bottom-left; only the first four
        // vertices get coordinates, which must be the quad's corners in that order.
        const float corners[4][2] = {{uv.m_uMin, uv.m_vMin}, {uv.m_uMax, uv.m_vMin}, {uv.m_uMax, uv.m_vMax}, {uv.m_uMin, uv.m_vMax}};
        for (std::size_t i = 0; i < 4; ++i)
        {
            vertices[i].uv = {corners[i][0], corners[i][1]};
        }
    }
};

TEST_F(OfflineFrames, AnEmptySceneIsTheClearColourEverywhere)
{
    Context(Kind::Triangles);

    const auto pixels = Frame();

    ASSERT_EQ(pixels->GetSize(), (Tools::PixelSize{width, height}));
    // An empty rectangle, so every pixel is expected in the clear colour.
    ExpectPicture(*pixels, {0, 0, 0, 0}, clearColor, clearColor);
}

TEST_F(OfflineFrames, AnUnlitOverlayQuadHasItsExactColourAndMovesWithItsInstance)
{
    auto& quad = Renderable(Kind::OverlayTriangles);
    FillQuad(quad, {3, 2, 9, 6}, 0.5f, Stored(30, 200, 90));
    const auto instance = quad.CreateInstance("");
    const Color color{30, 200, 90, 255};

    // The suffix names the saved picture of this frame.
    ExpectPicture(*Frame("_placed"), {3, 2, 9, 6}, color, clearColor);

    // Half the width is 3 pixels, an eighth of the height 1: a matrix read transposed would not move it.
    auto& placement = instance->GetTransformer();
    placement.SetOp({TransformOpKind::Translate, 0.5f, 0.25f, 0.0f}, placement.TranslateIndex());
    // The expected rectangle is the first one moved 3 pixels right and 1 down.
    ExpectPicture(*Frame("_moved"), {6, 3, 12, 7}, color, clearColor);
}

TEST_F(OfflineFrames, OverlayShapesClaimTheirPixelsBeforeWorldContentAndText)
{
    // The overlay overlaps both the world quad and the text, while the world quad and the text do
    // not overlap each other.
    const PixelRect overlay{2, 2, 8, 6};
    const PixelRect world{5, 1, 11, 7};
    const PixelRect text{1, 3, 4, 5};
    auto& shape = Renderable(Kind::OverlayTriangles);
    FillQuad(shape, overlay, 0.2f, Stored(250, 250, 0));
    Place(shape);
    auto& behind = Renderable(Kind::Triangles);
    FillMesh(behind, WorldQuadVertices(world, 0.5f, Stored(0, 0, 250), true));
    Place(behind);
    auto& glyphs = Renderable(Kind::OverlayText);
    auto textVertices = QuadVertices(text, 0.5f, Stored(0, 0, 0), true);
    // Three cyan columns two rows high at the glyph atlas origin, one texel per pixel of the 3×2
    // text rectangle.
    SetUvs(textVertices, PaintAtlasColumns(*m_tools->GetGlyphAtlas()->GetPixelArray(), 0, 0, 2, std::vector<Color>(3, {0, 250, 250, 255})));
    FillMesh(glyphs, textVertices);
    Place(glyphs);

    const auto pixels = Frame();

    // The overlay shape hides what the world quad and the text have behind it.
    ExpectEverywhere(*pixels, Layered({{overlay, {250, 250, 0, 255}}, {world, {0, 0, 250, 255}}, {text, {0, 250, 250, 255}}}, clearColor),
                     1);
}

TEST_F(OfflineFrames, TheSkyBoxIsCoveredByEverythingAndCoversNothing)
{
    const PixelRect overlay{1, 1, 6, 5};
    const PixelRect world{4, 3, 11, 7};
    auto& sky = Renderable(Kind::SkyBox);
    // Nearest of all, yet drawn first and without depth.
    FillQuad(sky, {0, 0, width, height}, 0.0f, Stored(90, 90, 90));
    Place(sky);
    auto& shape = Renderable(Kind::OverlayTriangles);
    // The overlay at depth 0.9 and the world quad at 0.95 both lie behind the sky's 0.0, so they
    // show only if the sky takes no part in depth.
    FillQuad(shape, overlay, 0.9f, Stored(250, 0, 0));
    Place(shape);
    auto& far = Renderable(Kind::Triangles);
    FillMesh(far, WorldQuadVertices(world, 0.95f, Stored(0, 250, 0), true));
    Place(far);

    const auto pixels = Frame();

    // The sky covers the whole frame, so its grey replaces the clear colour wherever nothing else
    // lies.
    ExpectEverywhere(*pixels, Layered({{overlay, {250, 0, 0, 255}}, {world, {0, 250, 0, 255}}}, {90, 90, 90, 255}), 1);
}

TEST_F(OfflineFrames, LitWorldQuadsShowTheirColourTimesAmbientPlusSunAlongTheirNormal)
{
    const Linear color = Stored(200, 160, 120);
    const auto toSun = m_renderer->GetStudio()->GetSun()->GetDirection();
    // Normalized so that dot products with the sun are cosines.
    const Vector sun = Normalized({toSun.m_x, toSun.m_y, toSun.m_z});
    // Turned from the sun by 60 degrees about an axis across it: N·L = 0.5.
    const Vector across = Normalized(Cross(sun, std::abs(sun.m_x) < 0.9f ? Vector{1, 0, 0} : Vector{0, 1, 0}));
    // half = 0.5·sun + (√3/2)·across; because across is perpendicular to the sun, half has length
    // 1 and its dot product with the sun is 0.5.
    const Vector half = Sum(Vector{sun.m_x * 0.5f, sun.m_y * 0.5f, sun.m_z * 0.5f}, across, std::sqrt(3.0f) / 2.0f);
    struct Face
    {
        PixelRect rect;
        Vector normal;
        float facing;
    };
    // Three columns, each 4 pixels wide: facing the sun, turned 60 degrees from it, and facing
    // away.
    const Face faces[] = {
        {{0, 0, 4, 8}, sun, 1.0f},
        {{4, 0, 8, 8}, half, 0.5f},
        {{8, 0, 12, 8}, {-sun.m_x, -sun.m_y, -sun.m_z}, -1.0f},
    };
    for (const Face& face : faces)
    {
        // Names from the left edge (Face0, Face4, Face8) keep the three renderables apart.
        auto& quad = Renderable(Kind::Triangles, "Face" + std::to_string(face.rect.x0));
        FillMesh(quad, WorldQuadVertices(face.rect, 0.5f, color, false, {face.normal.m_x, face.normal.m_y, face.normal.m_z, 0.0f}));
        Place(quad);
    }

    const auto pixels = Frame();

    // x / 4 picks the face: pixels 0 to 3 use face 0, 4 to 7 face 1 and 8 to 11 face 2; the face
    // turned away gets ambient light only.
    ExpectEverywhere(*pixels, [&](int x, int) { return Lit(color, faces[x / 4].facing); }, 1);
    EXPECT_TRUE(Near(At(*pixels, 0, 0), ::Test::ToStored(color), 1)) << "full sun and ambient add up to 1";
}

TEST_F(OfflineFrames, AHiddenStaticInstanceDrawsNothingUntilShownAgain)
{
    auto& quad = Renderable(Kind::OverlayTriangles);
    FillQuad(quad, {2, 2, 6, 6}, 0.5f, Stored(255, 255, 255));
    const auto instance = quad.GetOrCreateStaticPool("Signals")->CreateInstance("");

    instance->Hide();
    ExpectPicture(*Frame("_hidden"), {0, 0, 0, 0}, clearColor, clearColor);

    instance->Show();
    ExpectPicture(*Frame("_shown"), {2, 2, 6, 6}, {255, 255, 255, 255}, clearColor);
}

TEST_F(OfflineFrames, TexturedOverlaysShowAtlasTexelsBlendOverWhatLiesBehindAndFollowAtlasChanges)
{
    auto& totem = *m_totem;
    // The frame number is written and committed before the first frame, and moved on before the
    // second frame below.
    totem.FrameNumber.Write(5);
    totem.FrameNumber.Commit();
    const Linear behind = Stored(0, 0, 200);
    auto& sky = Renderable(Kind::SkyBox);
    FillQuad(sky, {0, 0, width, height}, 0.5f, behind);
    Place(sky);
    auto& atlas = *m_tools->GetIconAtlas()->GetPixelArray();
    // The four texel columns start 8 texels from the atlas's right edge.
    const auto column = static_cast<unsigned short>(atlas.GetSize().m_x - 8);
    // Four texels side by side, and a half-transparent white block.
    const PixelRect opaque{1, 1, 5, 7};
    const PixelRect halfTransparent{7, 1, 11, 7};
    const std::vector<Color> first{{240, 120, 0, 255}, {0, 200, 40, 255}, {255, 255, 255, 255}, {60, 0, 160, 255}};
    // No vertex colour; the atlas texels give the colour.
    auto vertices = QuadVertices(opaque, 0.5f, {}, true);
    SetUvs(vertices, PaintAtlasColumns(atlas, column, 0, 6, first));
    auto halfVertices = QuadVertices(halfTransparent, 0.5f, {}, true);
    // The half-transparent block sits in rows 6 to 11, just below the opaque texels, with alpha
    // 128.
    SetUvs(halfVertices, PaintAtlasColumns(atlas, column, 6, 6, std::vector<Color>(4, {255, 255, 255, 128})));
    // Both quads share one vertex list, so the second quad's triangles index vertices 4 to 7.
    vertices.insert(vertices.end(), halfVertices.begin(), halfVertices.end());
    auto& icons = Renderable(Kind::OverlayTexturedTriangles);
    IMeshBuilder& builder = *icons.GetMeshBuilder(true);
    builder.SetVertices(vertices);
    builder.SetTriangles({{0, 1, 2}, {0, 2, 3}, {4, 5, 6}, {4, 6, 7}});
    Place(icons);
    // Blended in linear light: half of white over the blue behind.
    const float alpha = 128.0f / 255.0f;
    // alpha·white + (1 − alpha)·behind per channel. Red and green behind are 0, so they are alpha
    // ≈ 0.502; blue adds (1 − alpha) times the sky's blue.
    const Color blended = ::Test::ToStored({alpha, alpha, alpha + (1.0f - alpha) * behind.m_z, 1.0f});
    const auto expectation = [&](const std::vector<Color>& texels) {
        // texels is copied into the returned predicate, which outlives the call that made it.
        return [&, texels](int x, int y) {
            if (opaque.Contains(x, y))
            {
                // The opaque quad is 4 pixels wide with one texel each, so x − x0 picks texel 0 to
                // 3.
                return texels[static_cast<std::size_t>(x - opaque.x0)];
            }
            // Everywhere else the sky's blue shows.
            return halfTransparent.Contains(x, y) ? blended : Color{0, 0, 200, 255};
        };
    };
    ExpectEverywhere(*Frame("_first"), expectation(first), 1);

    // Changed after frame 5 was drawn, still in frame 5.
    const std::vector<Color> second{{20, 240, 60, 255}, {250, 250, 0, 255}, {0, 0, 0, 255}, {130, 130, 130, 255}};
    // The same atlas rows are repainted in place; the next frame must show the new texels.
    PaintAtlasColumns(atlas, column, 0, 6, second);
    totem.FrameNumber.Write(6);
    totem.FrameNumber.Commit();
    ExpectEverywhere(*Frame("_changed"), expectation(second), 1);
}

TEST_F(OfflineFrames, UnlitPalettedTrianglesShowTheirPaletteColourExactly)
{
    const auto palette = m_tools->GetDefaultPalette();
    // The expected colour is the palette's own colour for the nearest entry, not the requested
    // one.
    const Tools::PaletteEntry entry = palette->FindNearest({200, 60, 40, 255});
    const Tools::Color expected = palette->GetColor(entry);
    ASSERT_NE(expected, (Tools::Color{0, 0, 0, 0}));
    auto& triangles = Renderable(Kind::TrianglesPaletted);
    std::vector<PalettedVertex> vertices;
    // Positions and effects come from the world quad; the palette field takes the place of a
    // colour.
    for (const auto& vertex : WorldQuadVertices({3, 2, 9, 6}, 0.5f, {}, true))
    {
        PalettedVertex paletted;
        paletted.position = vertex.position;
        paletted.effects = vertex.effects;
        paletted.palette = PaletteField(entry);
        vertices.push_back(paletted);
    }
    IMeshBuilder& builder = *triangles.GetMeshBuilder(true);
    builder.SetPalettedVertices(vertices);
    builder.SetTriangles(QuadTriangles());
    Place(triangles);

    ExpectPicture(*Frame(), {3, 2, 9, 6}, {expected.m_x, expected.m_y, expected.m_z, 255}, clearColor);
}

TEST_F(OfflineFrames, LitPalettedFacesTowardsTheSunAreBrighterThanFacesAway)
{
    const auto palette = m_tools->GetDefaultPalette();
    const Tools::PaletteEntry entry = palette->FindNearest({220, 220, 220, 255});
    const Tools::Color stored = palette->GetColor(entry);
    const Linear color = Stored(stored.m_x, stored.m_y, stored.m_z);
    const auto toSun = m_renderer->GetStudio()->GetSun()->GetDirection();
    const Vector sun = Normalized({toSun.m_x, toSun.m_y, toSun.m_z});
    // Two faces the viewer sees, one tipped towards the sun and one away from it.
    const Linear centre = Unproject(0.0f, 0.0f, 0.5f);
    const Vector toViewer = Normalized(Minus(centre, Unproject(0.0f, 0.0f, 0.6f)));
    // The sun's part perpendicular to the view direction, normalized; this needs a sun that is not
    // along the view line.
    const Vector sunAcross = Normalized(Sum(sun, toViewer, -Dot(sun, toViewer)));
    // One-pixel steps along screen x and screen y at depth 0.5.
    const Vector right = Minus(Unproject(NdcX(width / 2 + 1), 0.0f, 0.5f), centre);
    const Vector down = Minus(Unproject(0.0f, NdcY(height / 2 + 1), 0.5f), centre);
    struct Face
    {
        PixelRect rect;
        Vector normal;
    };
    // Each normal is tipped by ±0.7 of sunAcross, one towards the sun and one away, and both still
    // face the viewer.
    const Face faces[] = {{{1, 1, 5, 7}, Normalized(Sum(toViewer, sunAcross, 0.7f))},
                          {{7, 1, 11, 7}, Normalized(Sum(toViewer, sunAcross, -0.7f))}};
    auto& triangles = Renderable(Kind::TrianglesPaletted);
    std::vector<PalettedVertex> vertices;
    for (const Face& face : faces)
    {
        // The face's corners over its pixels, moved along the view onto its tipped plane.
        const Linear middle =
            Unproject(NdcX(face.rect.x0 + face.rect.x1, 2 * width), NdcY(face.rect.y0 + face.rect.y1, 2 * height), 0.5f);
        for (const auto& corner : QuadVertices(face.rect, 0.5f, {}, false))
        {
            const Linear flat = Unproject(corner.position.m_x, corner.position.m_y, 0.5f);
            const Vector offset = Minus(flat, middle);
            // Solving dot(flat + along·toViewer − middle, normal) = 0 for along moves the corner
            // along the view line onto the tipped plane through middle, so it covers the same
            // pixels.
            const float along = -Dot(offset, face.normal) / Dot(toViewer, face.normal);
            const Vector tipped = Sum(Vector{flat.m_x, flat.m_y, flat.m_z}, toViewer, along);
            PalettedVertex vertex;
            vertex.position = {tipped.m_x, tipped.m_y, tipped.m_z, 1.0f};
            vertex.palette = PaletteField(entry);
            vertices.push_back(vertex);
        }
    }
    IMeshBuilder& builder = *triangles.GetMeshBuilder(true);
    builder.SetPalettedVertices(vertices);
    builder.SetTriangles({{0, 1, 2}, {0, 2, 3}, {4, 5, 6}, {4, 6, 7}});
    Place(triangles);
    // Checks that the face meant to be nearer the sun really is.
    ASSERT_GT(Dot(faces[0].normal, sun), Dot(faces[1].normal, sun));
    // Confirms the corner order makes the triangles face the viewer.
    ASSERT_GT(Dot(Cross(right, down), toViewer), 0.0f) << "screen x across screen y points at the viewer";

    const auto pixels = Frame();

    // The centres of the two faces: (3, 4) lies in {1, 1, 5, 7} and (9, 4) in {7, 1, 11, 7}.
    const Color towards = At(*pixels, 3, 4);
    const Color away = At(*pixels, 9, 4);
    EXPECT_GT(towards.m_x + towards.m_y + towards.m_z, away.m_x + away.m_y + away.m_z);
    EXPECT_TRUE(Near(towards, Lit(color, Dot(faces[0].normal, sun)), 2));
    EXPECT_TRUE(Near(away, Lit(color, Dot(faces[1].normal, sun)), 2));
}

TEST_F(OfflineFrames, ARenderableDrawsGeneralThenTransientsThenStaticPoolsEachInByteOrderOfTheirNames)
{
    // Each pool's instance covers the picture from its own column on, so the last one drawn over
    // a column shows there. Unlit in screen space an instance is black, with NoLight its colour:
    // neighbours alternate, so any two drawn out of order show.
    constexpr int columns = 7;
    // Seven 4-pixel columns make a 28-pixel-wide picture.
    constexpr int pictureWidth = 4 * columns;
    auto& sky = Renderable(Kind::SkyBox);
    FillQuad(sky, {0, 0, pictureWidth, height}, 0.5f, Stored(240, 200, 0), false, pictureWidth);
    // Holds the created instances so they stay alive; the transient pools' instances are not held
    // here.
    std::vector<boost::intrusive_ptr<IInstance>> held;
    const auto place = [&](IInstance& instance, int column) {
        auto& placement = instance.GetTransformer();
        // A shift of 2·column/columns spans 2 units across 28 pixels, so column c moves by 4c
        // pixels; column 3 moves 12.
        placement.SetOp({TransformOpKind::Translate, 2.0f * column / columns, 0.0f, 0.0f}, placement.TranslateIndex());
        if (column % 2 == 0)
        {
            instance.SetEffect(Sfx::EffectKind::NoLight, 1);
        }
    };
    // Byte order puts "Zeta" before "alpha", and "/Main" first.
    sky.GetOrCreateGeneralPool("alpha");
    sky.GetOrCreateGeneralPool("Zeta");
    sky.GetOrCreateTransientsPool("alpha");
    sky.GetOrCreateTransientsPool("Zeta");
    sky.GetOrCreateStaticPool("alpha");
    sky.GetOrCreateStaticPool("Zeta");
    // The renderable's own instance takes column 0, the first drawn.
    place(*held.emplace_back(sky.CreateInstance("")), 0);
    place(*held.emplace_back(sky.FindGeneralPool("Zeta")->CreateInstance("")), 1);
    place(*held.emplace_back(sky.FindGeneralPool("alpha")->CreateInstance("")), 2);
    place(*sky.FindTransientsPool("Zeta")->NextInstance(), 3);
    place(*sky.FindTransientsPool("alpha")->NextInstance(), 4);
    place(*held.emplace_back(sky.FindStaticPool("Zeta")->CreateInstance("")), 5);
    place(*held.emplace_back(sky.FindStaticPool("alpha")->CreateInstance("")), 6);

    const auto pixels = Frame("", pictureWidth);

    // Column x / 4 shows the sky's colour when even and black when odd; this holds only if each
    // instance listed above is drawn over the ones before it.
    ExpectEverywhere(*pixels, [](int x, int) { return (x / 4) % 2 == 0 ? Color{240, 200, 0, 255} : Color{0, 0, 0, 255}; });
}
} // namespace
} // namespace Vulkan
