// The render tests' content in the repository is what the content tool makes today.
#include "ArtkitImpl.h"
#include "PixelArray.h"
#include "TestCard.h"

#include <bedrock/MessageTotem.h>
#include <common/ContentPaths.h>
#include <testsupport/Registered.h>
#include <testsupport/TempInstallation.h>

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <memory>

namespace Vulkan
{
namespace
{
// Added to each failure to say how the shipped content is rebuilt.
const char* const regenerate = "regenerate with: cmake --build build --target render_test_content";

// Resolves a path under the test source folder, where the shipped content lies.
std::string Shipped(const std::string& relative)
{
    return (::Test::SourceFolder() / relative).string();
}

TEST(RenderTestContent, ShippedTestCardIsTheDrawnCard)
{
    const auto shipped = Tools::PixelArray::FromFile(Shipped(Common::Paths::TexturesFolder + "/texture.jpg"));
    ASSERT_EQ(shipped->GetSize(), (Tools::PixelSize{TestCard::side, TestCard::side})) << regenerate;

    // The card is drawn and encoded now, so it can be compared with what was shipped.
    const auto encoded = TestCard::EncodeJpeg(*TestCard::Draw());
    int width = 0;
    int height = 0;
    int channels = 0;
    // The last argument asks stb_image for four channels, and the deleter frees the decoded pixels
    // on every exit, a failed ASSERT included.
    const std::unique_ptr<unsigned char, void (*)(void*)> drawn(
        stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()), &width, &height, &channels, 4), stbi_image_free);
    ASSERT_NE(drawn, nullptr);
    ASSERT_EQ(width, TestCard::side);

    // Within one level per channel: a newer encoder or decoder may round differently.
    const auto* bytes = reinterpret_cast<const unsigned char*>(shipped->Data());
    // Indexes run over the shipped array's bytes, so the decoded image must have the same layout
    // and size.
    for (std::size_t index = 0; index < shipped->GetByteSize(); ++index)
    {
        ASSERT_LE(std::abs(bytes[index] - drawn.get()[index]), 1) << "byte " << index << "; " << regenerate;
    }
}

TEST(RenderTestContent, ShippedPatternIsThePaletteImageOfTheShippedPalette)
{
    ::Test::TempInstallation installation;
    // The palette tool runs inside a temporary installation holding the installed fonts, with a
    // message totem registered while the test lasts.
    installation.CopyInstalledContent("fonts");
    installation.Enter();
    ::Test::Registered<Common::SMessageTotem> totem;
    Tools::ArtkitImpl tools;

    const auto palette = Vyko::SharedPath::NewWrapped(Shipped(Common::Paths::PalettesFolder + "/oldtimer_palette.png"));
    const auto image = tools.CreatePaletteImage(palette);
    const auto pattern = Tools::PixelArray::FromFile(Shipped(Common::Paths::TestPatternFolder + "/default_palette.png"));
    // The pattern is 254 wide and 255 high.
    EXPECT_EQ(pattern->GetSize(), (Tools::PixelSize{254, 255}));
    EXPECT_TRUE(image->Equals(*pattern)) << regenerate;
}
} // namespace
} // namespace Vulkan
