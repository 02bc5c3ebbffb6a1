// Writes every icon image of the icon table: make-icons <folder>
// Run it in an installation folder, whose content/fonts holds the interface font. The repository
// keeps its output in content/ui_icons; run it again after changing a picture.
#include "IconArt.h"
#include "IconTable.h"
#include "LSFreetypeAccessor.h"

#include <bedrock/MessageTotem.h>
#include <toolbelt/Singleton.h>

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: make-icons <folder>\n";
        return 2;
    }
    // Drawing into pixel arrays stamps them with the frame number, so a totem must exist.
    const auto totem = Vyko::Singleton<Common::SMessageTotem>::Create(new Common::SMessageTotem());
    Tools::LSFreetypeAccessor fonts;
    const auto lato = fonts.RequireGlyphFactory({"Lato", 12, {}});
    int written = 0;
    for (const auto& [id, info] : Tools::Icons())
    {
        if (!info.m_file.empty())
        {
            Tools::IconArt::Draw(id, *lato)->SaveAsPng(std::string(argv[1]) + "/" + info.m_file);
            ++written;
        }
    }
    std::cout << "Wrote " << written << " icons to " << argv[1] << "\n";
    return 0;
}
