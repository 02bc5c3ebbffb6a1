#pragma once
// Many small images packed into one pixel array, each found again by a text key as a rectangle of
// texture coordinates. Handed out as boost::intrusive_ptr; the atlas shares its image with whoever
// asks for it. Main thread only.
#include <artkit/PixelArray.h>
#include <common/Export.h>
#include <toolbelt/Intrudable.h>

#include <boost/intrusive_ptr.hpp>

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace Tools
{
// Texture coordinates of an entry's edges, each moved half a texel inwards; v grows downwards.
struct UvRect
{
    float m_uMin = 0.0f;
    float m_vMin = 0.0f;
    float m_uMax = 0.0f;
    float m_vMax = 0.0f;

    friend bool operator==(const UvRect&, const UvRect&) = default;
};

// Images are placed left to right along a row; one that does not fit the rest of the row starts a
// new row below everything placed so far, and the rest of the old row stays unused.
class VYKO_API ITextureAtlas : public Vyko::Intrudable
{
public:
    using Entries = std::map<std::string, UvRect>;
    // Valid until the next Add or Clear.
    using EntryRange = std::pair<Entries::const_iterator, Entries::const_iterator>;

    // False when there is no room; the atlas is then unchanged. Adding a key again moves its entry
    // to the new place.
    virtual bool Add(const std::string& key, boost::intrusive_ptr<IPixelArray> image) = 0;
    virtual std::optional<UvRect> Find(const std::string& key) const = 0;
    // The atlas image itself, not a copy.
    virtual boost::intrusive_ptr<IPixelArray> GetPixelArray() const = 0;
    // In key order.
    virtual EntryRange GetEntries() const = 0;
    // Forgets the entries and starts packing at the top left again; the pixels stay as they are.
    virtual void Clear() = 0;
};
} // namespace Tools
