#pragma once
// The only palette, and how palettes come from palette images.
#include <artkit/Palette.h>

namespace Tools
{
class PaletteImpl final : public IPalette
{
public:
    void SetTerminatorColor(Color color) override;
    Color GetTerminatorColor() const override;
    unsigned char GetRampCount() const override;
    PaletteEntry FindNearest(Color color) const override;
    PaletteEntry FindNearestInRamp(unsigned char ramp, Color color) const override;
    void SetRamp(PaletteRamp&& ramp) override;
    void AddColor(unsigned char ramp, Color color) override;
    const std::vector<Color>& GetRamp(unsigned char ramp) const override;
    std::vector<Color> GetColors() const override;
    Color GetColor(const PaletteEntry& entry) const override;
    void SetName(const std::string& name) override;
    const std::string& GetName() const override;
    void Reserved() override;
    void Save(const Vyko::SharedPath& path) const override;
    Color FindNearestColor(const Color& color) const override;

private:
    Color m_terminatorColor{};
    std::vector<PaletteRamp> m_ramps;
    std::string m_name;
};

// An empty palette, filled from the palette image when the path ends in ".png" (any letter case).
boost::intrusive_ptr<IPalette> MakePalette(const Vyko::SharedPath& path);

// Throws Common::ApplicationErrorException for a missing or undecodable file, reading nothing then.
void ReadPaletteImage(IPalette& palette, const Vyko::SharedPath& path);
} // namespace Tools
