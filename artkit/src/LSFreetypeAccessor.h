#pragma once
// The process's font access: FreeType, the open faces by name and one glyph factory per family.
// The tools service makes one and registers it as a singleton for as long as it lives; the glyph
// atlas and the test text find it there. Main thread only: faces are not shared between threads.
#include "GlyphFactory.h"

#include <artkit/FontSpec.h>

#include <boost/intrusive_ptr.hpp>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <string>

namespace Tools
{
class LSFreetypeAccessor
{
public:
    // Starts FreeType and opens "Lato" from the fonts folder; throws Common::ApplicationErrorException.
    LSFreetypeAccessor();
    // Closes every face: glyph factories still held elsewhere must not be used afterwards.
    ~LSFreetypeAccessor();
    LSFreetypeAccessor(const LSFreetypeAccessor&) = delete;
    LSFreetypeAccessor& operator=(const LSFreetypeAccessor&) = delete;

    // Once per name: a name already open keeps its face, whatever path comes with it.
    void OpenFont(const std::string& name, const std::string& path);
    // Empty for a family that was never opened.
    boost::intrusive_ptr<GlyphFactory> GetGlyphFactory(const FontSpec& font);
    // Throws Common::ApplicationErrorException naming a family that was never opened.
    boost::intrusive_ptr<GlyphFactory> RequireGlyphFactory(const FontSpec& font);
    // The registered accessor's factory; Vyko::MissingInstance when none is registered.
    static boost::intrusive_ptr<GlyphFactory> RegisteredGlyphFactory(const FontSpec& font);

private:
    void Close() noexcept;

    FT_Library m_library = nullptr;
    std::map<std::string, FT_Face> m_fonts;
    std::map<std::string, boost::intrusive_ptr<GlyphFactory>> m_glyphFactories;
};
} // namespace Tools
