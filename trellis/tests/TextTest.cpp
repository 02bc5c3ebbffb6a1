// The text primitive's glyph layout, against the recording renderer: in whole numbers with a fake
// glyph atlas, and with the real atlas and the interface font.
#include "Text.h"
#include "UiServices.h"

#include <flourish/SrgbTransfer.h>
#include <testsupport/ExpectApplicationError.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace
{
using Vulkan::RenderedContentKind;
using ::testing::ElementsAre;

// The style handed to MakeText. Font holds the same name, size and colour in the form the atlas
// should receive them.
const Ui::TextStyle Style{"Lato", 20, {250, 250, 250}};
const Tools::FontSpec Font{"Lato", 20, {250, 250, 250}};
// Areas in the atlas: A's covers a quarter of the width and half the height, and B's is the same
// size, half-way across.
const Tools::UvRect AreaA{0.0f, 0.0f, 0.25f, 0.5f};
const Tools::UvRect AreaB{0.5f, 0.0f, 0.75f, 0.5f};

// One vertex's place in pixels of the 800 × 600 drawable, as the layout should put it.
struct Point
{
    // Pixels from the left, where the unplaced text's edge lies at 0.
    float x;
    // Pixels down from the text's top edge.
    float y;
};

class TextLayout : public UiTest::WithFakeGlyphs
{
protected:
    // Each Define gives a glyph's width, height, advance and top above the baseline, as the
    // expected corners bear out. A is 12 × 14, advances 11 and rises 12; B is 10 × 14 and advances
    // 9.
    TextLayout()
    {
        // Bitmaps two pixels above the cap height (the atlas's empty border row).
        m_glyphs->Define(L'A', 12, 14, 11, 12, AreaA);
        m_glyphs->Define(L'B', 10, 14, 9, 12, AreaB);
        // Only A followed by B is kerned. In "ABAB" the pen steps 11 - 2, 9, 11 - 2, reaching 9,
        // 18 and 27 and ending at 36.
        m_glyphs->m_kerning[{L'A', L'B'}] = -2;
    }

    // The mesh lives in the renderable of the overlay text kind named after the text, so texts of
    // other names fill other renderables.
    const ::Test::FakeMesh& Mesh(const std::string& name = "Label") const
    {
        return m_prism->Renderable(name, RenderedContentKind::OverlayText)->Mesh();
    }
    // In vertex units the drawable spans 2.0 on each axis: 2 × pixels / 800 across and / 600 down,
    // so 400 pixels across is 1.0.
    static void ExpectAt(const Vulkan::Vertex& vertex, Point pixels, const std::string& what)
    {
        EXPECT_FLOAT_EQ(vertex.position.m_x, 2.0f * pixels.x / 800) << what;
        EXPECT_FLOAT_EQ(vertex.position.m_y, 2.0f * pixels.y / 600) << what;
    }
};

TEST_F(TextLayout, AnEmptyTextIsOnePixelWideAndCapHighWithAnEmptyMesh)
{
    // GetSize gives 32 × 32 before the first Show. The layout at Show makes the empty text 1 pixel
    // wide and as high as the cap height, 10.
    const auto text = Ui::MakeText("Label", L"", Style, 4);
    EXPECT_EQ(text->GetSize(), (Ui::Pixels{32, 32}));
    text->Show();
    EXPECT_EQ(text->GetSize(), (Ui::Pixels{1, 10}));
    EXPECT_TRUE(Mesh().m_vertices.empty());
    EXPECT_TRUE(Mesh().m_triangles.empty());
    EXPECT_EQ(text->GetZDepth(), 1);
}

TEST_F(TextLayout, ASpaceMovesThePenAndKerningStillJoinsTheLettersAroundIt)
{
    const auto text = Ui::MakeText("Label", L"A B", Style, 4);
    text->Show();

    // A at 0 advances 11; the space 14 (0.7 × 20); the pair A, B is kerned by -2; B advances 9.
    EXPECT_EQ(text->GetSize(), (Ui::Pixels{11 + 14 - 2 + 9, 10}));
    EXPECT_THAT(m_glyphs->m_kerningRequests, ElementsAre(std::pair{L'A', L'B'}));
    const auto& mesh = Mesh();
    // There are two quads of four vertices, since the space draws none. Each quad is two triangles
    // over its corners 0 to 3, clockwise from the top-left.
    ASSERT_EQ(mesh.m_vertices.size(), 8u);
    EXPECT_THAT(mesh.m_triangles, ElementsAre(Vulkan::IndexTriangle{0, 1, 3}, Vulkan::IndexTriangle{1, 2, 3},
                                              Vulkan::IndexTriangle{4, 5, 7}, Vulkan::IndexTriangle{5, 6, 7}));
    // The bitmaps' tops (12) lie 2 pixels above the text's top edge (the cap height, 10); the
    // top-left corners sit inside by a quarter and a half pixel, as every overlay rectangle's.
    const Point corners[8] = {
        {0.25f, 0.25f - 2},      {12, 0.5f - 2},      {12, 14 - 2},      {0.5f, 14 - 2},
        {23 + 0.25f, 0.25f - 2}, {23 + 10, 0.5f - 2}, {23 + 10, 14 - 2}, {23 + 0.5f, 14 - 2},
    };
    // B's quad starts at 23, where the pen lies after A (11), the space (14) and the kerning (-2).
    for (int corner = 0; corner < 8; ++corner)
    {
        ExpectAt(mesh.m_vertices[corner], corners[corner], "corner " + std::to_string(corner));
    }
    // Vertex 0, A's top-left, takes its area's minimum corner; vertex 6, B's bottom-right, takes
    // B's maximum.
    EXPECT_EQ(mesh.m_vertices[0].uv, (Vyko::two_dimensional_coordinate<float>{AreaA.m_uMin, AreaA.m_vMin}));
    EXPECT_EQ(mesh.m_vertices[6].uv, (Vyko::two_dimensional_coordinate<float>{AreaB.m_uMax, AreaB.m_vMax}));
    // The effects service fills these words for the no-light effect, and every vertex must carry
    // them.
    Sfx::EffectWords unlit;
    m_effects->SetEffect(Sfx::EffectKind::NoLight, 1, unlit);
    for (const auto& vertex : mesh.m_vertices)
    {
        // Every vertex is black in linear terms, whatever colour the style holds.
        EXPECT_EQ(vertex.color, Sfx::SrgbToLinear(Common::Rgb{0, 0, 0}));
        EXPECT_EQ(vertex.normal, (Vyko::four_dimensional_coordinate<float>{0, 0, 1, 1}));
        EXPECT_EQ(vertex.effects, unlit);
    }
}

TEST_F(TextLayout, AGlyphBelowTheBaselineHangsByItsNegativeTop)
{
    // A comma 5 × 6, advancing 4, with its top 2 below the baseline.
    m_glyphs->Define(L',', 5, 6, 4, -2);
    const auto text = Ui::MakeText("Label", L",", Style, 4);
    text->Show();
    // The top row 2 below the baseline, which lies 10 below the text's top edge.
    ExpectAt(Mesh().m_vertices[0], {0.25f, 0.25f + 12}, "top-left");
    // Bottom-right: 5 across and 12 + 6 down.
    ExpectAt(Mesh().m_vertices[2], {5, 6 + 12}, "bottom-right");
}

TEST_F(TextLayout, TheStyleReachesTheAtlasAndTheCapHeightIsAskedOnce)
{
    const auto text = Ui::MakeText("Label", L"A", Style, 4);
    text->Show();
    // SetText between two Shows lays the text out again, yet the cap height is not asked for a
    // second time.
    text->SetText(L"AB");
    text->Show();
    EXPECT_EQ(text->GetCapHeight(), 10);
    // One request in all, for size 20 with the style's font.
    EXPECT_THAT(m_glyphs->m_capHeightRequests, ElementsAre(std::pair{static_cast<unsigned char>(20), Font}));
    EXPECT_THAT(m_glyphs->m_glyphFonts, ::testing::Each(Font));
    EXPECT_EQ(text->GetStyle(), Style);
    ASSERT_NE(m_prism->Renderable("Label", RenderedContentKind::OverlayText), nullptr);
    EXPECT_EQ(m_prism->Renderable("Label", RenderedContentKind::OverlayText)->Instances().back()->Name(), "Label");
}

TEST_F(TextLayout, OnlyANewTextIsLaidOutAgainAndFillsADrawnMesh)
{
    const auto text = Ui::MakeText("Label", L"A", Style, 4);
    text->Show();
    auto* renderable = m_prism->Renderable("Label", RenderedContentKind::OverlayText);
    renderable->Draw();

    // Setting the same text as before leaves the layout as it is.
    text->SetText(L"A");
    EXPECT_FALSE(text->NeedsRelayout());
    text->SetText(L"AB");
    EXPECT_TRUE(text->NeedsRelayout());
    EXPECT_EQ(text->GetText(), L"AB");
    text->Show();

    EXPECT_EQ(Mesh().m_vertices.size(), 8u);
    EXPECT_EQ(Mesh().m_triangles.size(), 4u);
    // The renderable already drawn took the new mesh with no call ignored.
    EXPECT_EQ(renderable->Ignoring().m_ignoredCalls, 0);
    // A advances 11, the pair kerns by -2 and B advances 9, giving 18.
    EXPECT_EQ(text->GetSize(), (Ui::Pixels{11 - 2 + 9, 10}));
}

TEST_F(TextLayout, GlyphsBeyondTheSixteenBitIndicesAreLeftOutWithOneWarning)
{
    // 'i' advances 1 pixel, so the width counts the glyphs.
    m_glyphs->Define(L'i', 4, 14, 1, 12);
    // 16386 glyphs is two more than the 16384 quads of four vertices that 16-bit indices can
    // number (65536 vertices).
    const auto text = Ui::MakeText("Label", std::wstring(16386, L'i'), Style, 4);
    text->Show();
    const auto& mesh = Mesh();
    EXPECT_EQ(mesh.m_vertices.size(), 65536u);
    ASSERT_EQ(mesh.m_triangles.size(), 32768u);
    // The last quad kept starts at vertex 65532, so its second triangle is 65533, 65534, 65535.
    EXPECT_EQ(mesh.m_triangles.back(), (Vulkan::IndexTriangle{65533, 65534, 65535}));
    EXPECT_EQ(text->GetSize().m_x, 16386) << "the pen still crosses the glyphs left out";
    EXPECT_THAT(m_log->Warnings(), ElementsAre("Text Label has 2 glyphs beyond the 16384 one mesh can draw; they are left out."));
}

// Positions are signed 16-bit values: a pen beyond 32,767 pixels would put glyphs back at the left.
TEST_F(TextLayout, ALineStopsWhereItsPenWouldPassTheWidestPositionWithOneWarning)
{
    // W advances 10000, so the pen falls at 0, 10000, 20000, 30000 and 40000.
    m_glyphs->Define(L'W', 12, 14, 10000, 12);
    const auto text = Ui::MakeText("Label", L"WWWWW", Style, 4);
    text->Show();
    const auto& mesh = Mesh();
    // Three glyphs are drawn. The fourth, at pen 30000, would carry the pen to 40000, past 32767,
    // so it and the fifth are left out and the width stops at 30000.
    ASSERT_EQ(mesh.m_vertices.size(), 12u);
    for (const auto& vertex : mesh.m_vertices)
    {
        EXPECT_GE(vertex.position.m_x, 0.0f);
    }
    // Vertex 8 is the third glyph's top-left, at 20000 plus the quarter-pixel inset.
    EXPECT_NEAR(mesh.m_vertices[8].position.m_x, 2.0f * 20000 / 800, 0.01f) << "the last glyph drawn";
    EXPECT_EQ(text->GetSize().m_x, 30000);
    EXPECT_THAT(m_log->Warnings(),
                ElementsAre("Text Label has 2 glyphs beyond the 32767 pixels one line can span; they are left out."));
}

// The quads' left and right edges in pixels, and the left edge of each quad's texture area.
struct Quad
{
    float left;
    float right;
    float uMin;
    friend bool operator==(const Quad&, const Quad&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Quad& quad)
    {
        return out << '{' << quad.left << ", " << quad.right << ", " << quad.uMin << '}';
    }
};

// A text wider than its room: "ABAB" puts A at 0 (12 wide), B at 9 (10 wide), A at 18 and B at 27,
// the pen ending at 36.
TEST_F(TextLayout, ATextWiderThanItsRoomShowsTheRoomsWidthFromTheKeptEndCutAtItsEdges)
{
    struct Case
    {
        const char* what;
        std::optional<Ui::TextRoom> room;
        std::vector<Quad> quads;
        unsigned short width;
    };
    // Without a room each glyph keeps its whole bitmap, and A and B start their areas at u 0 and
    // 0.5.
    const std::vector<Quad> whole{{0, 12, 0.0f}, {9, 19, 0.5f}, {18, 30, 0.0f}, {27, 37, 0.5f}};
    // With the end kept in a room of 20, the text shifts left by 36 - 20 = 16. B at 9 spans -7 to
    // 3 and is cut at 0, so its area starts 7 pixels in, at 7 × 0.025 (B's 0.25 of width over 10
    // pixels). A at 18 spans 2 to 14, and B at 27 spans 11 to 21, cut at 20.
    const Case cases[] = {
        {"no room", std::nullopt, whole, 36},
        {"a room it fits", Ui::TextRoom{40, Ui::KeptEnd::End}, whole, 36},
        // Cut at the room's edge, though the pen ends inside it.
        {"a room the last bitmap crosses", Ui::TextRoom{36, Ui::KeptEnd::End},
         {{0, 12, 0.0f}, {9, 19, 0.5f}, {18, 30, 0.0f}, {27, 36, 0.5f}}, 36},
        {"the start kept", Ui::TextRoom{20, Ui::KeptEnd::Start}, {{0, 12, 0.0f}, {9, 19, 0.5f}, {18, 20, 0.0f}}, 20},
        {"the end kept", Ui::TextRoom{20, Ui::KeptEnd::End}, {{0, 3, 0.5f + 7 * 0.025f}, {2, 14, 0.0f}, {11, 20, 0.5f}}, 20},
    };
    for (const auto& [what, room, quads, width] : cases)
    {
        const auto text = Ui::MakeRoomedText({"Label", L"ABAB", Ui::TextSize::Large, 4});
        text->SetRoom(room);
        text->Show();
        std::vector<Quad> drawn;
        const auto& vertices = Mesh().m_vertices;
        // Each quad is four vertices in turn: vertex first is its top-left and first + 1 its
        // top-right.
        for (std::size_t first = 0; first + 3 < vertices.size(); first += 4)
        {
            // Rounded, as float sums of pixels and texture steps are not exact.
            const auto rounded = [](float value) { return std::round(value * 1000) / 1000; };
            // Multiplying by 400 turns the position back into pixels. Taking off the top-left's
            // quarter-pixel inset gives the left edge.
            drawn.push_back({rounded(vertices[first].position.m_x * 400 - 0.25f),
                             rounded(vertices[first + 1].position.m_x * 400), rounded(vertices[first].uv.m_x)});
        }
        EXPECT_THAT(drawn, ::testing::Pointwise(::testing::Eq(), quads)) << what;
        EXPECT_EQ(text->GetSize().m_x, width) << what;
        // Closed so that the next case's text, which has the same name, is not a second open text
        // of that name.
        text->Close();
    }
}

TEST_F(TextLayout, ANewRoomIsLaidOutAtTheNextShowAndTheSameRoomIsNot)
{
    const auto text = Ui::MakeRoomedText({"Label", L"ABAB", Ui::TextSize::Large, 4});
    text->Show();
    // A new room after a Show marks the text for layout; the same room set again does not.
    text->SetRoom(Ui::TextRoom{20, Ui::KeptEnd::Start});
    EXPECT_TRUE(text->NeedsRelayout());
    text->Show();
    EXPECT_EQ(text->GetSize().m_x, 20);
    text->SetRoom(Ui::TextRoom{20, Ui::KeptEnd::Start});
    EXPECT_FALSE(text->NeedsRelayout());
    text->SetRoom(Ui::TextRoom{20, Ui::KeptEnd::End});
    EXPECT_TRUE(text->NeedsRelayout());
}

// Texts of one name lay their glyphs out into one renderable, so both show the one laid out last.
TEST_F(TextLayout, ASecondOpenTextOfOneNameIsWarnedOf)
{
    const auto first = Ui::MakeText("Label", L"A", Style, 4);
    const auto other = Ui::MakeText("Other", L"A", Style, 4);
    EXPECT_TRUE(m_log->Warnings().empty());

    // A second open text named "Label" is warned of at once, while "Other" raised no warning.
    auto second = Ui::MakeText("Label", L"B", Style, 4);
    EXPECT_THAT(m_log->Warnings(),
                ElementsAre("Text Label takes the name of another text; both show the one laid out last."));

    // Releasing one text and closing the other leaves no open text of that name, so the third
    // raises no warning.
    second.reset();
    first->Close();
    const auto third = Ui::MakeText("Label", L"AB", Style, 4);
    EXPECT_EQ(m_log->Warnings().size(), 1u) << "a released text and a closed one draw nothing";
}

class RealGlyphs : public UiTest::WithAssetTools
{
protected:
    // The real asset tools' atlas, asked directly for the values the layout should have used.
    Tools::IGlyphAtlas& Atlas() { return *m_tools->GetGlyphAtlas(); }
    const ::Test::FakeMesh& Mesh(const std::string& name) const
    {
        return m_prism->Renderable(name, RenderedContentKind::OverlayText)->Mesh();
    }
};

TEST_F(RealGlyphs, ASpaceDrawsNoQuadAndTheWidthIsThePensPath)
{
    const auto text = Ui::MakeText("Label", L"A B", Style, 4);
    text->Show();
    const auto a = Atlas().GetGlyph(L'A', Font);
    const auto b = Atlas().GetGlyph(L'B', Font);
    // Vertex 4 begins B's quad, since the space draws no quad of its own.
    EXPECT_EQ(Mesh("Label").m_vertices.size(), 8u);
    EXPECT_EQ(Mesh("Label").m_vertices[4].uv, (Vyko::two_dimensional_coordinate<float>{b.m_uv.m_uMin, b.m_uv.m_vMin}));
    // 14 is the space width at size 20.
    EXPECT_EQ(text->GetSize().m_x, a.m_advance + 14 + Atlas().GetKerning(L'A', L'B', Font) + b.m_advance);
    EXPECT_EQ(text->GetSize().m_y, Atlas().GetCapHeight(20, Font));
}

TEST_F(RealGlyphs, LettersBeyondAsciiDrawTheirOwnGlyphs)
{
    const std::wstring words[] = {L"Zoë", L"ß", L"Ж", L"Ω", L"€"};
    for (const auto& word : words)
    {
        // Named after the first letter's code, so each word fills its own renderable.
        const std::string name = "Word" + std::to_string(word[0]);
        const auto text = Ui::MakeText(name, word, Style, 4);
        text->Show();
        const auto& vertices = Mesh(name).m_vertices;
        // One quad per letter, each taking its own glyph's area; vertex 4 × index + 2 is that
        // letter's bottom-right.
        ASSERT_EQ(vertices.size(), 4 * word.size()) << name;
        for (std::size_t index = 0; index < word.size(); ++index)
        {
            const auto glyph = Atlas().GetGlyph(word[index], Font);
            EXPECT_EQ(vertices[4 * index + 2].uv, (Vyko::two_dimensional_coordinate<float>{glyph.m_uv.m_uMax, glyph.m_uv.m_vMax}))
                << name << " letter " << index;
        }
    }
}

TEST_F(RealGlyphs, ACharacterBeyondSixteenBitsDrawsTheReplacementGlyph)
{
    // 0x1F600 does not fit in 16 bits, so it is drawn with the glyph of U+FFFD and advances as far
    // as that glyph.
    const auto text = Ui::MakeText("Label", std::wstring(1, static_cast<wchar_t>(0x1F600)), Style, 4);
    text->Show();
    const auto replacement = Atlas().GetGlyph(L'\xFFFD', Font);
    ASSERT_EQ(Mesh("Label").m_vertices.size(), 4u);
    EXPECT_EQ(Mesh("Label").m_vertices[0].uv,
              (Vyko::two_dimensional_coordinate<float>{replacement.m_uv.m_uMin, replacement.m_uv.m_vMin}));
    EXPECT_EQ(text->GetSize().m_x, replacement.m_advance);
}

TEST_F(RealGlyphs, AFullGlyphAtlasFailsTheShow)
{
    // MakeText succeeds; the error about sixteen letters at size 250 comes only at Show, when the
    // glyphs are asked for.
    const auto text = Ui::MakeText("Label", L"ABCDEFGHIJKLMNOP", {"Lato", 250, {250, 250, 250}}, 4);
    ::Test::ExpectApplicationError([&] { text->Show(); }, "Glyph cache is full!");
}
} // namespace
