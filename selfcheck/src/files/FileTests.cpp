/*
 * Writes engine files into the result folder and reads them back. Each service is looked up with
 * Vyko::Get at the point of use. RunFileTests is the only entry. It renders the test text, then
 * fills a fresh container with seeded voxels and round-trips it, then round-trips the engine
 * image, builds the atlas, and writes the brick model. What it keeps goes into State().voxels and
 * State().atlas. A null result from a service ends only the round trip it belongs to; the later
 * ones still run.
 */
#include "files/FileTests.h"

#include "NextSeed.h"
#include "entry/SelfcheckState.h"

#include <artkit/PixelArray.h>
#include <artkit/TextureAtlas.h>
#include <artkit/Tools.h>
#include <blueprint/Blueprint.h>
#include <common/ContentPaths.h>
#include <common/FileKind.h>
#include <layerbook/VoxelFile.h>
#include <masonry/ModelFile.h>
#include <toolbelt/SharedPath.h>
#include <toolbelt/Singleton.h>

namespace Selfcheck
{
namespace
{
using Common::Paths::TestResultFolder;

// Output paths are built once from the result folder and each file kind's extension.
// FileTestOutputs lists them in the order they are written.
const std::string VoxelFile = TestResultFolder + "/test_file" + Common::ExtensionOf(Common::FileKind::Voxels);
const std::string VoxelFileCopy = TestResultFolder + "/test_file_copy" + Common::ExtensionOf(Common::FileKind::Voxels);
const std::string LocoVoxelFile = TestResultFolder + "/single_loco" + Common::ExtensionOf(Common::FileKind::Voxels);
const std::string LocoImageCopy = TestResultFolder + "/single_loco_copy.png";
const std::string ConstrainedImage = TestResultFolder + "/constrained_palette.png";
const std::string AtlasImageFile = TestResultFolder + "/atlast_test.png";
const std::string ModelFile = TestResultFolder + "/model_file" + Common::ExtensionOf(Common::FileKind::BrickModel);
const std::string ModelFileCopy = TestResultFolder + "/model_file_2" + Common::ExtensionOf(Common::FileKind::BrickModel);

// Input images, read from the installed content folders.
const std::string SingleLoco = Common::Paths::TexturesFolder + "/single_loco.png";
const std::string Locos = Common::Paths::TexturesFolder + "/locos3.png";
const std::string Check = Common::Paths::TexturesFolder + "/check.png";
const std::string Cursor = Common::Paths::UiIconsFolder + "/select_cursor.png";

// Fixed starting seed, so the generated voxel file has the same content on every run.
constexpr std::uint64_t VoxelSeed = 562002756761194;
constexpr Tools::PixelSize AtlasSize{651, 313};

using Vyko::Get;

// The voxel services take shared paths, so plain strings are wrapped first.
Vyko::SharedPath Wrapped(const std::string& path)
{
    return Vyko::SharedPath::NewWrapped(std::filesystem::path(path));
}

// The next step's value scaled down by the divisor: (s mod 10^8) / divisor.
std::uint8_t NextByte(std::uint64_t& seed, std::uint64_t divisor)
{
    seed = NextSeed(seed);
    // The seed is advanced through the reference, so successive calls draw successive steps. The
    // ranges follow from the divisor: 25000000 gives 0 to 3, 6250000 gives 0 to 15, and 3125000
    // gives 0 to 31. Every result fits in a byte.
    return static_cast<std::uint8_t>(seed % 100000000 / divisor);
}

void VoxelFileRoundTrip(const boost::intrusive_ptr<Voxels::IVoxelsContainer>& generated)
{
    auto& voxels = Get<Voxels::SVoxelFile>();
    voxels.WriteVoxelFile(generated, Wrapped(VoxelFile));
    // The same path is written and then read. A null read stops before the copy is written.
    const auto readBack = voxels.ReadVoxelFile(Wrapped(VoxelFile));
    if (!readBack)
    {
        return;
    }
    voxels.WriteVoxelFile(readBack, Wrapped(VoxelFileCopy));
    // Looks up every generated position in the read-back container. The colours are dropped; only
    // the lookups are exercised.
    for (auto [voxel, end] = generated->Voxels(); voxel != end; ++voxel)
    {
        readBack->ColorAt(voxel->first);
    }
}

// The engine's image as voxels, through a voxel file and back into an image, then reduced to the
// default palette.
void ImageRoundTrip()
{
    auto& voxels = Get<Voxels::SVoxelFile>();
    // A null container returns quietly. A missing image raises instead, as the header says.
    auto container = voxels.ReadImage(Wrapped(SingleLoco));
    if (!container)
    {
        return;
    }
    voxels.WriteVoxelFile(container, Wrapped(LocoVoxelFile));
    // The container is reassigned, so the image copy and the palette reduction work on what was
    // read back from the file.
    container = voxels.ReadVoxelFile(Wrapped(LocoVoxelFile));
    if (!container)
    {
        return;
    }
    voxels.WriteImage(container, Wrapped(LocoImageCopy));
    // An empty shared path is passed for the palette. Without a palette, the constrained image is
    // written unreduced.
    const auto palette = Get<Tools::Content::STools>().GetPalette(Vyko::SharedPath());
    if (palette)
    {
        container->ConformToPalette(*palette);
    }
    voxels.WriteImage(container, Wrapped(ConstrainedImage));
}

void AtlasTest()
{
    auto& tools = Get<Tools::Content::STools>();
    // The atlas is stored before the null check, so a null atlas still replaces the one held
    // earlier. The four images load either way.
    State().atlas = tools.CreateTextureAtlas(AtlasSize);
    const auto cursor = tools.LoadPixelArray(Cursor);
    const auto single = tools.LoadPixelArray(SingleLoco);
    const auto group = tools.LoadPixelArray(Locos);
    const auto check = tools.LoadPixelArray(Check);
    if (!State().atlas)
    {
        return;
    }
    // Adds 100 items, keyed Item0 to Item99. Each image is chosen by AtlasImageFor: index 0 takes
    // the group image, 10 the single one, 14 the cursor and 1 the check.
    for (int index = 0; index < 100; ++index)
    {
        const auto image = [&] {
            switch (AtlasImageFor(index))
            {
            case AtlasImage::Group:
                return group;
            case AtlasImage::Single:
                return single;
            case AtlasImage::Cursor:
                return cursor;
            case AtlasImage::Check:
                break;
            }
            // The Check case breaks out to this shared return, which also covers any value outside
            // the enum.
            return check;
        }();
        State().atlas->Add("Item" + std::to_string(index), image);
    }
    if (const auto pixels = State().atlas->GetPixelArray())
    {
        // The PNG is saved only when the atlas gives a pixel array.
        pixels->SaveAsPng(AtlasImageFile);
    }
}

void ModelRoundTrip()
{
    auto& blueprint = Get<Model::SBlueprint>();
    // A 10×10×10 model holding one brick of each of four kinds.
    auto model = blueprint.NewModel("Test model", {10, 10, 10});
    model->PlaceBrick({0, 0, 0}, blueprint.NewBrick(Model::BrickKind::Cube));
    model->PlaceBrick({1, 1, 0}, blueprint.NewBrick(Model::BrickKind::Cone));
    model->PlaceBrick({1, 2, 0}, blueprint.NewBrick(Model::BrickKind::Wedge));
    model->PlaceBrick({2, 2, 0}, blueprint.NewBrick(Model::BrickKind::Cylinder));
    auto& files = Get<Brick::SModelFile>();
    files.Write(model, Wrapped(ModelFile));
    // The copy is written from the model read back, not from the one built. The two files
    // therefore differ only where the read changes the model.
    model = files.Read(Wrapped(ModelFile));
    files.Write(model, Wrapped(ModelFileCopy));
}
} // namespace

std::array<std::string, 9> FileTestOutputs()
{
    // The text image comes first because RenderTestText is the first call in RunFileTests.
    return {TestResultFolder + "/test_text.png", VoxelFile, VoxelFileCopy, LocoVoxelFile, LocoImageCopy,
            ConstrainedImage, AtlasImageFile, ModelFile, ModelFileCopy};
}

void GenerateVoxels(Voxels::IVoxelsContainer& container)
{
    // A local copy of the seed, so every call draws the same 512 voxels.
    std::uint64_t seed = VoxelSeed;
    for (int count = 0; count < 8 * 8 * 8; ++count)
    {
        Common::Rgb color;
        color.m_r = NextByte(seed, 25000000);
        color.m_g = NextByte(seed, 25000000);
        color.m_b = NextByte(seed, 25000000);
        Voxels::Position position;
        // Positions fall within x 0 to 31, y 0 to 15 and z 0 to 3, and each colour channel within
        // 0 to 3. Repeated positions keep their first colour.
        position.m_x = NextByte(seed, 3125000);
        position.m_y = NextByte(seed, 6250000);
        position.m_z = NextByte(seed, 25000000);
        container.SetColor(position, color);
    }
}

AtlasImage AtlasImageFor(int index)
{
    // The tests run in this order, so 15 and 21 give Group, not Single or Cursor, and 35 gives
    // Single, not Cursor.
    if (index % 3 == 0)
    {
        return AtlasImage::Group;
    }
    if (index % 5 == 0)
    {
        return AtlasImage::Single;
    }
    if (index % 7 == 0)
    {
        return AtlasImage::Cursor;
    }
    return AtlasImage::Check;
}

void RunFileTests()
{
    Get<Tools::Content::STools>().RenderTestText();
    // This replaces any container held from an earlier Prepare.
    State().voxels = Get<Voxels::SVoxelFile>().NewContainer();
    // A voxel service that gives no container leaves nothing to write or read back.
    if (State().voxels)
    {
        GenerateVoxels(*State().voxels);
        VoxelFileRoundTrip(State().voxels);
    }
    // These steps run whether or not a voxel container was made.
    ImageRoundTrip();
    AtlasTest();
    ModelRoundTrip();
}
} // namespace Selfcheck
