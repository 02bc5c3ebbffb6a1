/*
 * Implements the asset tools service. Construction registers the process's font access and makes a
 * 32 × 32 default icon; destruction drops the font access first. The default palette, the icon
 * atlas and the glyph atlas are made on first request, kept, and then shared by every later call.
 * Bounding boxes are scanned one axis per asynchronous task. Content lists go through the
 * registered configuration file, which also names the default palette.
 */
#include "ArtkitImpl.h"

#include "CoordinateSystemArrows.h"
#include "FileChecks.h"
#include "GlyphAtlas.h"
#include "IconAtlas.h"
#include "IconTable.h"
#include "LSFreetypeAccessor.h"
#include "PaletteImpl.h"
#include "PixelArray.h"
#include "RenderableFactoryImpl.h"
#include "TestText.h"
#include "TextureAtlas.h"

#include <bedrock/ConfigFile.h>
#include <bedrock/MessageLog.h>
#include <common/ContentPaths.h>
#include <toolbelt/Singleton.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <future>
#include <limits>

namespace Tools
{
namespace
{
// The colour of the 32 × 32 default icon that BuildIconAtlas receives at the first GetIconAtlas.
constexpr Color defaultIconColor{255, 110, 0, 255};
// 254 wide and 255 high: row 0 holds only the terminator colour, and rows 1 to 254 hold up to 254
// ramps of up to 254 shades each.
constexpr PixelSize paletteImageSize{254, 255};

Common::Config::SConfigFile& Config()
{
    return *Vyko::Singleton<Common::Config::SConfigFile>::Instance();
}

// Starts inverted so that the first number read replaces both bounds; with no points the bounds
// stay at max and -max, the empty box the header describes.
struct Extremes
{
    float minimum = std::numeric_limits<float>::max();
    float maximum = -std::numeric_limits<float>::max();
};

// axis is a pointer to member, so one function serves x, y and z. For example, x values 1 and -2
// take maximum from -max to 1 (kept at 1) and minimum from max to 1, then to -2.
Extremes ExtremesOf(const std::vector<Vyko::three_dimensional_coordinate<float>>& points,
                    float Vyko::three_dimensional_coordinate<float>::*axis)
{
    Extremes extremes;
    for (const auto& point : points)
    {
        // Every comparison with a coordinate that is not a number is false, so std::max and
        // std::min keep the running value then.
        extremes.maximum = std::max(extremes.maximum, point.*axis);
        extremes.minimum = std::min(extremes.minimum, point.*axis);
    }
    return extremes;
}

// The path below content/models when it lies there, else the whole path: content lists stay
// valid when the installation moves.
std::string TextRelativeToModels(const Vyko::SharedPath& path)
{
    const std::filesystem::path models = Common::Paths::ModelsFolder;
    // Without the models folder there is nothing to be relative to, so the path is written whole.
    if (!std::filesystem::exists(models))
    {
        return path.String();
    }
    try
    {
        std::filesystem::path prefix;
        bool matched = false;
        // Rebuilds the path one element at a time; at the first prefix that names the models
        // folder the prefix is cleared, so only the later elements remain.
        // content/models/cars/a.txt gives cars/a.txt, and a path outside the folder builds back
        // whole.
        for (const auto& element : path.Path())
        {
            prefix /= element;
            if (!matched && std::filesystem::equivalent(prefix, models))
            {
                matched = true;
                prefix.clear();
            }
        }
        return prefix.string();
    }
    catch (const std::filesystem::filesystem_error&)
    {
        return path.String();
    }
}
} // namespace

namespace
{
// A font access that cannot be registered is deleted here; one that can is owned by the handle.
std::shared_ptr<Vyko::Singleton<LSFreetypeAccessor>> RegisterFontAccess()
{
    auto accessor = std::make_unique<LSFreetypeAccessor>();
    auto handle = Vyko::Singleton<LSFreetypeAccessor>::Create(accessor.get());
    // Released only after Create returns, so if Create throws, the unique_ptr still deletes the
    // accessor.
    accessor.release();
    return handle;
}
} // namespace

ArtkitImpl::ArtkitImpl() : m_fontAccess(RegisterFontAccess()), m_defaultIcon(PixelArray::Filled({32, 32}, defaultIconColor))
{
}

ArtkitImpl::~ArtkitImpl()
{
    // Resetting in the body drops the font access before any other member is destroyed.
    m_fontAccess.reset();
}

Common::AlignedBox<float> ArtkitImpl::CalculateBoundingBox(const std::vector<Vyko::three_dimensional_coordinate<float>>& points) const
{
    using Coordinate = Vyko::three_dimensional_coordinate<float>;
    // Each task scans every point for one axis; the tasks read points by reference, which holds
    // because every get() below returns before this function does, and get() rethrows a task's
    // exception.
    auto x = std::async(std::launch::async, ExtremesOf, std::cref(points), &Coordinate::m_x);
    auto y = std::async(std::launch::async, ExtremesOf, std::cref(points), &Coordinate::m_y);
    auto z = std::async(std::launch::async, ExtremesOf, std::cref(points), &Coordinate::m_z);
    const Extremes alongX = x.get();
    const Extremes alongY = y.get();
    const Extremes alongZ = z.get();
    return {{alongX.minimum, alongY.minimum, alongZ.minimum}, {alongX.maximum, alongY.maximum, alongZ.maximum}};
}

boost::intrusive_ptr<IPalette> ArtkitImpl::GetPalette(const Vyko::SharedPath& path)
{
    // An existing path gives a newly read palette at each call; only the default is cached.
    if (path.Exists())
    {
        return MakePalette(path);
    }
    if (!m_defaultPalette)
    {
        // The file name comes from Global/DefaultPalette in the configuration and is looked up in
        // the palettes folder.
        const std::string name = Config().GetOrAdd("Global/DefaultPalette", "oldtimer_palette.png");
        m_defaultPalette = MakePalette(Vyko::SharedPath::NewWrapped(Common::Paths::PalettesFolder + "/" + name));
    }
    return m_defaultPalette;
}

boost::intrusive_ptr<IPalette> ArtkitImpl::GetDefaultPalette()
{
    // Goes through GetPalette's default branch while nothing is cached yet, so both methods share
    // one default palette.
    return m_defaultPalette ? m_defaultPalette : GetPalette(Vyko::SharedPath());
}

boost::intrusive_ptr<IPixelArray> ArtkitImpl::CreatePaletteImage(const Vyko::SharedPath& path)
{
    const auto palette = GetPalette(path);
    // Cells that no ramp shade covers keep the terminator colour.
    const auto image = PixelArray::Filled(paletteImageSize, palette->GetTerminatorColor());
    // Ramps and shades beyond the texture's 254 × 254 cells are left out rather than written past it.
    const unsigned ramps = std::min<unsigned>(palette->GetRampCount(), paletteImageSize.m_y - 1u);
    for (unsigned ramp = 0; ramp < ramps; ++ramp)
    {
        const auto& colors = palette->GetRamp(static_cast<unsigned char>(ramp));
        const std::size_t shades = std::min<std::size_t>(colors.size(), paletteImageSize.m_x);
        for (std::size_t shade = 0; shade < shades; ++shade)
        {
            // Ramp r is written on row r + 1 from column 0; for example, 3 ramps of 5 shades fill
            // columns 0 to 4 of rows 1 to 3.
            image->SetPixel(static_cast<unsigned short>(shade), static_cast<unsigned short>(ramp + 1), colors[shade]);
        }
    }
    return image;
}

boost::intrusive_ptr<IPixelArray> ArtkitImpl::CreateSparseMatrixImage(const Vyko::SparseMatrix& matrix,
                                                                  const Vyko::SparseMatrix::Rect& rect, Color set, Color clear)
{
    // Computed in 64 bits so that wide spans do not overflow int; min.x -5 and max.x 4 give a
    // width of 10. The cast keeps only the low 16 bits.
    const PixelSize size{static_cast<unsigned short>(std::int64_t{rect.m_max.m_x} - rect.m_min.m_x + 1),
                         static_cast<unsigned short>(std::int64_t{rect.m_max.m_y} - rect.m_min.m_y + 1)};
    const auto image = PixelArray::Filled(size, clear);
    // The size keeps only 16 bits, so a rectangle more than 65535 cells across would wrap round
    // onto pixels already drawn and past the end of the image: only the cells that fit are drawn.
    const std::int64_t lastY = std::min<std::int64_t>(rect.m_max.m_y, std::int64_t{rect.m_min.m_y} + size.m_y - 1);
    // For x from 0 to 70000, the width is 70001, which becomes 4465 after the cast, so lastX is
    // 4464 and only 4465 columns are drawn.
    const std::int64_t lastX = std::min<std::int64_t>(rect.m_max.m_x, std::int64_t{rect.m_min.m_x} + size.m_x - 1);
    for (std::int64_t y = rect.m_min.m_y; y <= lastY; ++y)
    {
        for (std::int64_t x = rect.m_min.m_x; x <= lastX; ++x)
        {
            const bool isSet = matrix.IsSet({static_cast<int>(x), static_cast<int>(y)});
            image->SetPixel(static_cast<unsigned short>(x - rect.m_min.m_x), static_cast<unsigned short>(y - rect.m_min.m_y),
                            isSet ? set : clear);
        }
    }
    return image;
}

boost::intrusive_ptr<IPixelArray> ArtkitImpl::LoadPixelArray(const std::string& path)
{
    return PixelArray::FromFile(path);
}

boost::intrusive_ptr<IPixelArray> ArtkitImpl::CreatePixelArray(const Vyko::two_dimensional_coordinate<int>& size, const Color& fill)
{
    // The cast keeps the low 16 bits: 65537 gives 1 and -1 gives 65535.
    return PixelArray::Filled({static_cast<unsigned short>(size.m_x), static_cast<unsigned short>(size.m_y)}, fill);
}

boost::intrusive_ptr<ITextureAtlas> ArtkitImpl::CreateTextureAtlas(PixelSize size)
{
    return new TextureAtlas(size, {0, 0, 0, 255});
}

boost::intrusive_ptr<ITextureAtlas> ArtkitImpl::GetIconAtlas()
{
    if (!m_iconAtlas)
    {
        // Built once and kept; every later call returns this same atlas.
        m_iconAtlas = BuildIconAtlas(m_defaultIcon);
    }
    return m_iconAtlas;
}

boost::intrusive_ptr<IGlyphAtlas> ArtkitImpl::GetGlyphAtlas()
{
    if (!m_glyphAtlas)
    {
        m_glyphAtlas = GlyphAtlas::MakeShared();
    }
    return m_glyphAtlas;
}

IconInfo ArtkitImpl::GetIconInfo(IconId id)
{
    return FindIconInfo(id);
}

void ArtkitImpl::RenderTestText()
{
    Tools::RenderTestText();
}

boost::intrusive_ptr<IRenderableFactory> ArtkitImpl::CreateRenderableFactory()
{
    return new RenderableFactoryImpl();
}

boost::intrusive_ptr<ICoordinateSystemArrows> ArtkitImpl::CreateCoordinateSystemArrows()
{
    return new CoordinateSystemArrows();
}

bool ArtkitImpl::CompareImageFiles(const std::string& first, const std::string& second)
{
    // A file that cannot be loaded gives a 0 × 0 array, whose byte size is 0.
    const auto one = LoadPixelArray(first);
    const auto other = LoadPixelArray(second);
    // Two files that both fail to load are not the same picture.
    if (one->GetByteSize() == 0 || other->GetByteSize() == 0)
    {
        return false;
    }
    return one->Equals(*other);
}

ContentList ArtkitImpl::ReadContentList(Vyko::SharedPath listFile, const Vyko::SharedPath& folder, const std::string& titleKey)
{
    const Common::Config::ValueMap pairs = Config().ReadFile(listFile);
    ContentList list;
    // The title is read before the loop so that warnings name the list even for items whose keys
    // sort before the title key.
    if (const auto title = pairs.find(titleKey); title != pairs.end())
    {
        list.m_title = title->second;
    }
    for (const auto& [key, value] : pairs)
    {
        if (key == titleKey)
        {
            continue;
        }
        std::filesystem::path path = value;
        // A value is tried first as written, then relative to folder; the warning reports the
        // folder-joined path.
        if (!PathExists(path))
        {
            path = folder.Path() / path;
        }
        if (PathExists(path))
        {
            list.m_items[key] = Vyko::SharedPath::NewWrapped(std::move(path));
            continue;
        }
        Vyko::Singleton<Common::Log::SMessageLog>::Instance()->Warning(
            "Could not load: '" + key + "'" + " on list '" + list.m_title + "'" + " from '" + listFile.String() + "'" +
            " or '" + path.string() + "'" + " content will be ignored.");
    }
    return list;
}

void ArtkitImpl::WriteContentList(const Vyko::SharedPath& listFile, const ContentList& list, bool, const std::string& titleKey)
{
    Common::Config::ValueMap pairs;
    // An item whose key equals titleKey replaces the title in the written file.
    pairs[titleKey] = list.m_title;
    for (const auto& [key, path] : list.m_items)
    {
        pairs[key] = TextRelativeToModels(path);
    }
    Config().WriteFile(pairs, listFile);
}
} // namespace Tools
