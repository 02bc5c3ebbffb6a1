#pragma once
// An asset tools service that hands out the palette a test gives it, as the default palette and
// for every path, and the icon and glyph atlases and renderable factory the test sets
// (FakeGlyphAtlas.h); all other
// operations answer empty (null objects, empty lists, false) and are not meant to be called.
// Register it for a test with
//   Test::Registered<Tools::Content::STools, Test::FakeTools> tools(palette);
// Header-only: a test that uses it links artkit_headers.
#include <artkit/Tools.h>

#include <boost/intrusive_ptr.hpp>

#include <string>
#include <utility>
#include <vector>

namespace Test
{
class FakeTools final : public Tools::Content::STools
{
public:
    explicit FakeTools(boost::intrusive_ptr<Tools::IPalette> palette = {}) : m_palette(std::move(palette)) {}

    boost::intrusive_ptr<Tools::IPalette> GetPalette(const Vyko::SharedPath&) override { return m_palette; }
    boost::intrusive_ptr<Tools::IPalette> GetDefaultPalette() override { return m_palette; }

    Common::AlignedBox<float> CalculateBoundingBox(const std::vector<Vyko::three_dimensional_coordinate<float>>&) const override
    {
        return {};
    }
    boost::intrusive_ptr<Tools::IPixelArray> CreatePaletteImage(const Vyko::SharedPath&) override { return {}; }
    boost::intrusive_ptr<Tools::IPixelArray> CreateSparseMatrixImage(const Vyko::SparseMatrix&, const Vyko::SparseMatrix::Rect&,
                                                                     Tools::Color, Tools::Color) override
    {
        return {};
    }
    boost::intrusive_ptr<Tools::IPixelArray> LoadPixelArray(const std::string&) override { return {}; }
    boost::intrusive_ptr<Tools::IPixelArray> CreatePixelArray(const Vyko::two_dimensional_coordinate<int>&,
                                                              const Tools::Color&) override
    {
        return {};
    }
    boost::intrusive_ptr<Tools::ITextureAtlas> CreateTextureAtlas(Tools::PixelSize) override { return {}; }
    boost::intrusive_ptr<Tools::ITextureAtlas> GetIconAtlas() override { return m_iconAtlas; }
    boost::intrusive_ptr<Tools::IGlyphAtlas> GetGlyphAtlas() override { return m_glyphAtlas; }
    Tools::IconInfo GetIconInfo(Tools::IconId) override { return {}; }
    void RenderTestText() override {}
    boost::intrusive_ptr<Tools::IRenderableFactory> CreateRenderableFactory() override { return m_renderableFactory; }
    boost::intrusive_ptr<Tools::ICoordinateSystemArrows> CreateCoordinateSystemArrows() override { return {}; }
    bool CompareImageFiles(const std::string&, const std::string&) override { return false; }
    Tools::ContentList ReadContentList(Vyko::SharedPath, const Vyko::SharedPath&, const std::string&) override { return {}; }
    void WriteContentList(const Vyko::SharedPath&, const Tools::ContentList&, bool, const std::string&) override {}

    // Null unless the test sets them.
    boost::intrusive_ptr<Tools::ITextureAtlas> m_iconAtlas;
    boost::intrusive_ptr<Tools::IGlyphAtlas> m_glyphAtlas;
    boost::intrusive_ptr<Tools::IRenderableFactory> m_renderableFactory;

private:
    boost::intrusive_ptr<Tools::IPalette> m_palette;
};
} // namespace Test
