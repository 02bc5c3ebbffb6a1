// Every damaged form of a valid layer file must give a reader whose layers read and place into a
// model without an exception: bad lines are logged and skipped, never fatal. A layer image made to
// harm the decoder fails its own layer alone.
#include "DamagedFiles.h"
#include "ModelsFromVoxels.h"
#include "VoxelFileImpl.h"

#include <testsupport/HostileImages.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Voxels
{
namespace
{
using Testing::BitFlip;
using Testing::CutAtEveryByte;
using Testing::Damage;
using Testing::TestImage;

// A line of every kind, each side with and without a depth, sizes before, between and after.
const std::string sample = "size {4,4,4}\n# a comment\n\nfront 1 a.png\nrear 2 a.png # late\nleft a.png\nright 3 a.png\n"
                           "size {6,5,4}\nbottom 0 a.png\ntop 1 a.png\nsize {2,3,4}\n";

class DamagedLayerFile : public Testing::ModelsFromVoxels, public testing::WithParamInterface<Damage>
{
protected:
    DamagedLayerFile() { TestImage(3, 3).FillOpaque().Set(1, 1, {0, 0, 0}, 0).WritePng(m_folder / "a.png"); }

    void ReadAndPlace(const std::string& text)
    {
        m_folder.WriteFile("damaged.lum_lyr", text);
        // Making the model reads every layer and places all from the first with voxels on.
        m_service.NewModelFromLayers("damaged", m_service.OpenLayerFile(PathOf("damaged.lum_lyr")));
    }

    VoxelFileImpl m_service;
};

TEST_P(DamagedLayerFile, ReadsAndPlacesWithoutAnException)
{
    Testing::ExpectEveryFormSafe(GetParam(), sample, [this](const std::string& text) -> testing::AssertionResult {
        try
        {
            ReadAndPlace(text);
        }
        catch (...)
        {
            return testing::AssertionFailure() << "an exception left the reading or the placing";
        }
        return testing::AssertionSuccess();
    });
}

// Each decimal number of the sample in turn replaced by the value.
Damage NumbersSetTo(std::string name, std::string value)
{
    return {std::move(name), [value](const std::string& sample, const auto& check) {
                for (std::size_t at = sample.find_first_of("0123456789"); at != std::string::npos;
                     at = sample.find_first_of("0123456789", at + 1))
                {
                    const std::size_t end = sample.find_first_not_of("0123456789", at);
                    check(sample.substr(0, at) + value + sample.substr(end));
                    at = end;
                }
            }};
}

INSTANTIATE_TEST_SUITE_P(
    LayerFile, DamagedLayerFile,
    testing::Values(CutAtEveryByte(),
                    BitFlip(0), BitFlip(1), BitFlip(2), BitFlip(3), BitFlip(4), BitFlip(5), BitFlip(6), BitFlip(7),
                    NumbersSetTo("Zero", "0"), NumbersSetTo("MinusOne", "-1"), NumbersSetTo("Largest", "65535"),
                    NumbersSetTo("AboveTheLargest", "65536"), NumbersSetTo("TenThousandDigits", std::string(10000, '9'))),
    [](const auto& info) { return info.param.name; });

class HostileLayerImage : public Testing::ModelsFromVoxels, public testing::WithParamInterface<::Test::HostileImage>
{
protected:
    VoxelFileImpl m_service;
};

TEST_P(HostileLayerImage, FailsItsOwnLayerAlone)
{
    const auto& image = GetParam();
    m_folder.WriteFile("hostile.img", image.bytes);
    TestImage(4, 4).FillOpaque().WritePng(m_folder / "good.png");
    m_folder.WriteFile("model.lum_lyr", "size {8,8,8}\nfront 1 hostile.img\nfront 2 good.png\n");

    const std::string report = ::Test::ReportWithin(m_folder / "report.txt", [this] {
        const auto model = m_service.NewModelFromLayers("hostile", m_service.OpenLayerFile(PathOf("model.lum_lyr")));
        std::string text = model ? std::to_string(model->GetSize().m_x) + " x " + std::to_string(model->GetSize().m_y) +
                                       " x " + std::to_string(model->GetSize().m_z) + ", " +
                                       std::to_string(model->Bricks().size()) + " bricks"
                                 : "no model";
        for (const std::string& error : m_log->Errors())
        {
            text += "\n" + error;
        }
        return text;
    });

    EXPECT_EQ(report, "8 x 8 x 8, 16 bricks\nError reading layer image 0 reason: " +
                          ::Test::MessageFor(image, (m_folder / "hostile.img").string()));
}

INSTANTIATE_TEST_SUITE_P(LayerFile, HostileLayerImage, testing::ValuesIn(::Test::HostileImages()),
                         [](const auto& info) { return info.param.name; });
} // namespace
} // namespace Voxels
