// Writes the render tests' content into a content folder: make-render-test-content <content>
//   textures/texture.jpg          the test card
//   ut_pattern/default_palette.png the palette image of palettes/oldtimer_palette.png
// The repository keeps the output; run it again after changing the card or the default palette.
#include "ArtkitImpl.h"
#include "PixelArray.h"
#include "TestCard.h"

#include <bedrock/MessageTotem.h>
#include <toolbelt/Singleton.h>

#include <fstream>
#include <iostream>
#include <string>

namespace
{
bool WriteFile(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return !bytes.empty() && out.good();
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: make-render-test-content <content folder>\n";
        return 2;
    }
    const std::string content = argv[1];
    // Drawing into pixel arrays stamps them with the frame number, so a totem must exist.
    const auto totem = Vyko::Singleton<Common::SMessageTotem>::Create(new Common::SMessageTotem());

    const std::string card = content + "/textures/texture.jpg";
    if (!WriteFile(card, Vulkan::TestCard::EncodeJpeg(*Vulkan::TestCard::Draw())))
    {
        std::cerr << "Could not write " << card << "\n";
        return 1;
    }
    std::cout << "Wrote " << card << "\n";

    const std::string palette = content + "/palettes/oldtimer_palette.png";
    const std::string pattern = content + "/ut_pattern/default_palette.png";
    Tools::ArtkitImpl tools;
    const auto image = tools.CreatePaletteImage(Vyko::SharedPath::NewWrapped(palette));
    image->SaveAsPng(pattern);
    if (!image->Equals(*Tools::PixelArray::FromFile(pattern)))
    {
        std::cerr << "Could not write " << pattern << "\n";
        return 1;
    }
    std::cout << "Wrote " << pattern << "\n";
    return 0;
}
