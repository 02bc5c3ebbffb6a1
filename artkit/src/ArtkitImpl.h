#pragma once
// The asset tools service. Its shared members (default palette, icon atlas) are made on first use.
#include <artkit/Tools.h>
#include <toolbelt/Singleton.h>

#include <memory>

namespace Tools
{
class LSFreetypeAccessor;

class ArtkitImpl final : public Content::STools
{
public:
    ArtkitImpl();
    ~ArtkitImpl() override;

    Common::AlignedBox<float> CalculateBoundingBox(const std::vector<Vyko::three_dimensional_coordinate<float>>& points) const override;
    boost::intrusive_ptr<IPalette> GetPalette(const Vyko::SharedPath& path) override;
    boost::intrusive_ptr<IPalette> GetDefaultPalette() override;
    boost::intrusive_ptr<IPixelArray> CreatePaletteImage(const Vyko::SharedPath& path) override;
    boost::intrusive_ptr<IPixelArray> CreateSparseMatrixImage(const Vyko::SparseMatrix& matrix, const Vyko::SparseMatrix::Rect& rect,
                                                              Color set, Color clear) override;
    boost::intrusive_ptr<IPixelArray> LoadPixelArray(const std::string& path) override;
    boost::intrusive_ptr<IPixelArray> CreatePixelArray(const Vyko::two_dimensional_coordinate<int>& size, const Color& fill) override;
    boost::intrusive_ptr<ITextureAtlas> CreateTextureAtlas(PixelSize size) override;
    boost::intrusive_ptr<ITextureAtlas> GetIconAtlas() override;
    boost::intrusive_ptr<IGlyphAtlas> GetGlyphAtlas() override;
    IconInfo GetIconInfo(IconId id) override;
    void RenderTestText() override;
    boost::intrusive_ptr<IRenderableFactory> CreateRenderableFactory() override;
    boost::intrusive_ptr<ICoordinateSystemArrows> CreateCoordinateSystemArrows() override;
    bool CompareImageFiles(const std::string& first, const std::string& second) override;
    ContentList ReadContentList(Vyko::SharedPath listFile, const Vyko::SharedPath& folder, const std::string& titleKey) override;
    void WriteContentList(const Vyko::SharedPath& listFile, const ContentList& list, bool unused,
                          const std::string& titleKey) override;

private:
    boost::intrusive_ptr<IPalette> m_defaultPalette;
    // Keeps the one font access registered; released first, so that glyph atlases still held
    // elsewhere find no font instead of closed faces.
    std::shared_ptr<Vyko::Singleton<LSFreetypeAccessor>> m_fontAccess;
    boost::intrusive_ptr<ITextureAtlas> m_iconAtlas;
    boost::intrusive_ptr<IGlyphAtlas> m_glyphAtlas;
    // Stands in for every icon whose file is missing.
    boost::intrusive_ptr<IPixelArray> m_defaultIcon;
};
} // namespace Tools
