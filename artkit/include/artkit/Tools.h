#pragma once
// The asset tools service: pixel arrays, palettes and palette images, texture atlases, the shared
// icon and glyph atlases, icon descriptions, renderable factories and axis arrows, bounding boxes,
// image comparison and content lists. Made once by the host (ManufactureArtkit) and found through
// Vyko::Singleton<Tools::Content::STools>; it keeps the process's font access registered while it
// lives. Every object it hands out is reference counted and outlives the service while held.
// Main thread only.
#include <artkit/CoordinateSystemArrows.h>
#include <artkit/GlyphAtlas.h>
#include <artkit/IconInfo.h>
#include <artkit/Palette.h>
#include <artkit/PixelArray.h>
#include <artkit/RenderableFactory.h>
#include <artkit/TextureAtlas.h>
#include <common/AlignedBox.h>
#include <common/Export.h>
#include <toolbelt/SharedPath.h>
#include <toolbelt/SparseMatrix.h>

#include <map>
#include <string>
#include <vector>

namespace Tools
{
// A titled list of files, read from and written to a key and value file.
struct ContentList
{
    std::string m_title;
    std::map<std::string, Vyko::SharedPath> m_items;
};
} // namespace Tools

namespace Tools::Content
{
class VYKO_API STools
{
public:
    virtual ~STools() = default;

    // m_min holds the smallest coordinates, m_max the largest; coordinates that are not numbers
    // are skipped. Without points the box runs from the largest float to the lowest.
    virtual Common::AlignedBox<float> CalculateBoundingBox(const std::vector<Vyko::three_dimensional_coordinate<float>>& points) const = 0;
    // A new palette read from an existing path; the shared default palette for an empty or missing one.
    virtual boost::intrusive_ptr<IPalette> GetPalette(const Vyko::SharedPath& path) = 0;
    virtual boost::intrusive_ptr<IPalette> GetDefaultPalette() = 0;
    // The palette of GetPalette(path) as the renderer's 254 × 255 palette texture: ramp r on row
    // r + 1, everything else the terminator colour.
    virtual boost::intrusive_ptr<IPixelArray> CreatePaletteImage(const Vyko::SharedPath& path) = 0;
    // One pixel per cell of rect (both corners included): set where the matrix has the cell, clear elsewhere.
    virtual boost::intrusive_ptr<IPixelArray> CreateSparseMatrixImage(const Vyko::SparseMatrix& matrix,
                                                                      const Vyko::SparseMatrix::Rect& rect, Color set,
                                                                      Color clear) = 0;
    // A 0 × 0 array for a file that cannot be read or decoded.
    virtual boost::intrusive_ptr<IPixelArray> LoadPixelArray(const std::string& path) = 0;
    // Width and height are the low 16 bits of size.
    virtual boost::intrusive_ptr<IPixelArray> CreatePixelArray(const Vyko::two_dimensional_coordinate<int>& size,
                                                               const Color& fill) = 0;
    // A new atlas whose image starts opaque black.
    virtual boost::intrusive_ptr<ITextureAtlas> CreateTextureAtlas(PixelSize size) = 0;
    // The shared atlas of every icon, keyed by the icons' configuration keys; built on the first call.
    virtual boost::intrusive_ptr<ITextureAtlas> GetIconAtlas() = 0;
    // The shared atlas of every glyph drawn so far; made on the first call.
    virtual boost::intrusive_ptr<IGlyphAtlas> GetGlyphAtlas() = 0;
    // The missing-icon entry for an id the table lacks.
    virtual IconInfo GetIconInfo(IconId id) = 0;
    // Draws a fixed line of text into content/ut_result/test_text.png, to look at the font.
    virtual void RenderTestText() = 0;
    // A new factory at every call; the renderer, the effects codec and the primitives factory
    // must be registered when its shapes are asked for.
    virtual boost::intrusive_ptr<IRenderableFactory> CreateRenderableFactory() = 0;
    // A new, visible set of axis arrows at every call.
    virtual boost::intrusive_ptr<ICoordinateSystemArrows> CreateCoordinateSystemArrows() = 0;
    // False also when either file cannot be read as an image.
    virtual bool CompareImageFiles(const std::string& first, const std::string& second) = 0;
    // Items whose file exists neither as written nor inside folder are skipped with a warning.
    virtual ContentList ReadContentList(Vyko::SharedPath listFile, const Vyko::SharedPath& folder, const std::string& titleKey) = 0;
    // Item paths below content/models are written relative to it; unused is ignored.
    virtual void WriteContentList(const Vyko::SharedPath& listFile, const ContentList& list, bool unused,
                                  const std::string& titleKey) = 0;
};
} // namespace Tools::Content

namespace Tools
{
// Throws Common::ApplicationErrorException at a second call, when the configuration file, the
// message totem or the message log is not registered, and when the interface font cannot be
// opened. The caller owns and registers the result.
VYKO_API Content::STools* ManufactureArtkit();
} // namespace Tools
