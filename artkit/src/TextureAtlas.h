#pragma once
// The only texture atlas: row packing over one pixel array.
#include <artkit/TextureAtlas.h>

namespace Tools
{
class TextureAtlas final : public ITextureAtlas
{
public:
    // The image starts filled with fill.
    TextureAtlas(PixelSize size, Color fill);

    bool Add(const std::string& key, boost::intrusive_ptr<IPixelArray> image) override;
    std::optional<UvRect> Find(const std::string& key) const override;
    boost::intrusive_ptr<IPixelArray> GetPixelArray() const override;
    EntryRange GetEntries() const override;
    void Clear() override;

private:

    boost::intrusive_ptr<IPixelArray> m_image;
    Entries m_entries;
    unsigned short m_cursorX = 0;
    unsigned short m_nextRowTop = 0;
    unsigned short m_rowTop = 0;
};
} // namespace Tools
