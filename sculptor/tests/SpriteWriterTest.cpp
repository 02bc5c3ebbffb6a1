#include "sprites/SpriteWriter.h"

#include <artkit/PixelArray.h>
#include <artkit/Tools.h>
#include <bedrock/MessageTotem.h>

#include <testsupport/FakeConfigFile.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/Registered.h>
#include <testsupport/TempInstallation.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class SpriteWriter : public testing::Test
{
protected:
    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> m_log;
    ::Test::Registered<Common::Config::SConfigFile, ::Test::FakeConfigFile> m_config;
    ::Test::Registered<Common::SMessageTotem> m_totem;
    ::Test::Registered<Tools::Content::STools> m_tools = ::Test::Registered<Tools::Content::STools>::Adopt(Tools::ManufactureArtkit());
    ::Test::TempInstallation m_folder;
};

TEST_F(SpriteWriter, EveryQueuedSpriteIsWrittenByTheTimeTheWriterGoes)
{
    std::vector<boost::intrusive_ptr<Tools::IPixelArray>> sprites;
    {
        Editor::SpriteWriter writer;
        for (int index = 0; index < 24; ++index)
        {
            sprites.push_back(m_tools->CreatePixelArray({index + 1, 3}, {static_cast<unsigned char>(index * 10), 0, 200, 255}));
            writer.Save(sprites.back(), (m_folder / ("sprite_" + std::to_string(index) + ".png")).string());
        }
        writer.Save(sprites.front(), (m_folder / "missing/sprite.png").string());
    }

    for (int index = 0; index < 24; ++index)
    {
        const auto written = m_tools->LoadPixelArray((m_folder / ("sprite_" + std::to_string(index) + ".png")).string());
        EXPECT_TRUE(written->Equals(*sprites[index])) << index;
    }
    EXPECT_THAT(m_log->Errors(), testing::ElementsAre(testing::StartsWith("Failed to write PNG file: " + (m_folder / "missing/sprite.png").string())));
}
} // namespace
