/*
 * Holds the FreeType library, faces opened by name, and one glyph factory per family, made on
 * first request and sharing that family's face. The constructor opens Lato; Close releases every
 * face, then the library; the static lookup goes through the registered singleton.
 */
#include "LSFreetypeAccessor.h"

#include <bedrock/MessageLog.h>
#include <common/ApplicationErrorException.h>
#include <common/ContentPaths.h>
#include <toolbelt/Singleton.h>

namespace Tools
{
LSFreetypeAccessor::LSFreetypeAccessor()
{
    if (FT_Init_FreeType(&m_library) != 0)
    {
        throw Common::ApplicationErrorException("Failed to initialize FreeType.");
    }
    try
    {
        OpenFont("Lato", Common::Paths::FontsFolder + "/Lato-regular.ttf");
    }
    catch (...)
    {
        // The destructor does not run for an object that was never made.
        Close();
        throw;
    }
}

LSFreetypeAccessor::~LSFreetypeAccessor()
{
    Close();
}

void LSFreetypeAccessor::Close() noexcept
{
    for (const auto& [name, face] : m_fonts)
    {
        FT_Done_Face(face);
    }
    // Faces are released before the library. The error is logged only when a message log is
    // registered, since Close runs from the destructor and from a failed constructor.
    if (FT_Done_FreeType(m_library) != 0 && Vyko::Singleton<Common::Log::SMessageLog>::HasInstance())
    {
        Vyko::Singleton<Common::Log::SMessageLog>::Instance()->Error("Failed to dispose FreeType.");
    }
    // The factories hold the faces just closed, so they are dropped with them.
    m_glyphFactories.clear();
    m_fonts.clear();
}

void LSFreetypeAccessor::OpenFont(const std::string& name, const std::string& path)
{
    if (m_fonts.contains(name))
    {
        return;
    }
    FT_Face face = nullptr;
    const FT_Error error = FT_New_Face(m_library, path.c_str(), 0, &face);
    // An unreadable format names the path, and any other FreeType error gets a general message;
    // nothing is stored in either case.
    if (error == FT_Err_Unknown_File_Format)
    {
        throw Common::ApplicationErrorException("Failed to open font file " + path);
    }
    if (error != 0)
    {
        throw Common::ApplicationErrorException("Error while opening font");
    }
    m_fonts[name] = face;
}

boost::intrusive_ptr<GlyphFactory> LSFreetypeAccessor::GetGlyphFactory(const FontSpec& font)
{
    if (const auto made = m_glyphFactories.find(font.m_family); made != m_glyphFactories.end())
    {
        return made->second;
    }
    const auto face = m_fonts.find(font.m_family);
    if (face == m_fonts.end())
    {
        return nullptr;
    }
    // Made once per family and kept, so later requests share it, along with the current size of
    // its face.
    boost::intrusive_ptr<GlyphFactory> factory(new GlyphFactory(face->second));
    m_glyphFactories[font.m_family] = factory;
    return factory;
}

boost::intrusive_ptr<GlyphFactory> LSFreetypeAccessor::RequireGlyphFactory(const FontSpec& font)
{
    auto factory = GetGlyphFactory(font);
    if (!factory)
    {
        throw Common::ApplicationErrorException("No font was opened for the family '" + font.m_family + "'");
    }
    return factory;
}

boost::intrusive_ptr<GlyphFactory> LSFreetypeAccessor::RegisteredGlyphFactory(const FontSpec& font)
{
    return Vyko::Singleton<LSFreetypeAccessor>::Instance()->RequireGlyphFactory(font);
}
} // namespace Tools
