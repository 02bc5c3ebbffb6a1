/*
 * Builds the interface's icon atlas from the icon table. Each icon's file name comes from the
 * configuration, falling back to the table's own file with a warning, and then to the given
 * default icon.
 */
#include "IconAtlas.h"

#include "FileChecks.h"
#include "IconTable.h"
#include "PixelArray.h"
#include "TextureAtlas.h"

#include <bedrock/MessageLog.h>
#include <common/ConfigKeys.h>
#include <common/ContentPaths.h>


namespace Tools
{
namespace
{
const Common::Config::KeyWithDefault<PixelSize> atlasSizeKey{"Icon/AtlasSize", {512, 512}};
constexpr Color atlasFill{0, 0, 100, 255};
} // namespace

boost::intrusive_ptr<ITextureAtlas> BuildIconAtlas(const boost::intrusive_ptr<IPixelArray>& defaultIcon)
{
    auto& config = *Vyko::Singleton<Common::Config::SConfigFile>::Instance();
    boost::intrusive_ptr<ITextureAtlas> atlas(new TextureAtlas(Common::Config::ReadKey(config, atlasSizeKey), atlasFill));
    for (const auto& [id, icon] : Icons())
    {
        const std::string configured = config.GetOrAdd(icon.m_key, icon.m_file);
        std::string path = Common::Paths::UiIconsFolder + "/" + configured;
        if (!PathExists(path))
        {
            Vyko::Singleton<Common::Log::SMessageLog>::Instance()->Warning("Failed to load icon or cursor: " + path +
                                                                           ". Trying default.");
            path = Common::Paths::UiIconsFolder + "/" + icon.m_file;
        }
        // An icon that does not fit is simply missing from the atlas; the interface draws nothing for it.
        atlas->Add(icon.m_key, PathExists(path) ? PixelArray::FromFile(path) : defaultIcon);
    }
    return atlas;
}
} // namespace Tools
