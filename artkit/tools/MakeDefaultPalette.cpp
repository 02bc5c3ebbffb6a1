// Writes the default palette image: make-default-palette <output.png>
// The repository keeps its output in content/palettes; run it again after changing the ramps.
#include "OldtimerPalette.h"
#include "PaletteImpl.h"

#include <bedrock/MessageTotem.h>
#include <toolbelt/Singleton.h>

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: make-default-palette <output.png>\n";
        return 2;
    }
    // Drawing into pixel arrays stamps them with the frame number, so a totem must exist.
    const auto totem = Vyko::Singleton<Common::SMessageTotem>::Create(new Common::SMessageTotem());
    Tools::PaletteImpl palette;
    palette.SetTerminatorColor(Tools::Oldtimer::terminatorColor);
    for (auto& ramp : Tools::Oldtimer::Ramps())
    {
        palette.SetRamp(std::move(ramp));
    }
    palette.Save(Vyko::SharedPath::NewWrapped(argv[1]));
    std::cout << "Wrote " << int{palette.GetRampCount()} << " ramps to " << argv[1] << "\n";
    return 0;
}
