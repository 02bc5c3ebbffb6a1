#include "TestText.h"

#include "LSFreetypeAccessor.h"
#include "TextureAtlas.h"

#include <common/ContentPaths.h>
#include <toolbelt/Singleton.h>

#include <string>

namespace Tools
{
void DrawTestText(LSFreetypeAccessor& accessor)
{
    const std::u16string text = u"Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod";
    const auto factory = accessor.RequireGlyphFactory(FontSpec{"Lato", 40, {}});
    TextureAtlas atlas({512, 512}, {0, 0, 0, 255});
    for (const char16_t character : text)
    {
        // The picture only shows the glyphs; nobody looks them up again, so one key serves all.
        atlas.Add("irrelevant", factory->LoadGlyph(character, 40).m_image);
    }
    atlas.GetPixelArray()->SaveAsPng(Common::Paths::TestResultFolder + "/test_text.png");
}

void RenderTestText()
{
    DrawTestText(*Vyko::Singleton<LSFreetypeAccessor>::Instance());
}
} // namespace Tools
