/*
 * Checks that SpriteWriter saves queued pixel arrays as PNG files, each tagged by its view index,
 * and reports failures through the message log. Destroying the writer finishes every queued save.
 * Finish hands over each failed view once, with its log line. Written files are read back with the
 * asset tools and compared with what was saved.
 */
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

#include <cstdint>
#include <string>
#include <vector>

namespace
{
// For the test's length, the members register a fake message log whose errors the tests read, a
// fake configuration file, a message totem, the artkit asset tools and a temporary folder for the
// files.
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
        // The writer lives only in this block, so its destruction must complete all 25 saves
        // before the files are read back below.
        Editor::SpriteWriter writer;
        for (int index = 0; index < 24; ++index)
        {
            // Widths 1 to 24 and a red level of index times 10 make every sprite differ, so a file
            // written under the wrong name fails Equals.
            sprites.push_back(m_tools->CreatePixelArray({index + 1, 3}, {static_cast<unsigned char>(index * 10), 0, 200, 255}));
            writer.Save(static_cast<std::uint16_t>(index), sprites.back(), (m_folder / ("sprite_" + std::to_string(index) + ".png")).string());
        }
        // No "missing" folder is ever made, so this one save fails and gives the single error
        // expected below.
        writer.Save(24, sprites.front(), (m_folder / "missing/sprite.png").string());
    }

    for (int index = 0; index < 24; ++index)
    {
        const auto written = m_tools->LoadPixelArray((m_folder / ("sprite_" + std::to_string(index) + ".png")).string());
        EXPECT_TRUE(written->Equals(*sprites[index])) << index;
    }
    EXPECT_THAT(m_log->Errors(), testing::ElementsAre(testing::StartsWith("Failed to write PNG file: " + (m_folder / "missing/sprite.png").string())));
}

// The run learns which views have no file, each in the words of its log line, in the order saved.
TEST_F(SpriteWriter, FinishingHandsOverEveryViewWhoseFileIsNotInPlace)
{
    Editor::SpriteWriter writer;
    const auto sprite = m_tools->CreatePixelArray({2, 2}, {10, 20, 30, 255});
    writer.Save(0, sprite, (m_folder / "sprite_0.png").string());
    writer.Save(1, sprite, (m_folder / "missing/sprite_1.png").string());
    // A sprite 0 pixels wide cannot be written, so it fails with a file path that exists.
    writer.Save(2, m_tools->CreatePixelArray({0, 2}, {}), (m_folder / "sprite_2.png").string());
    writer.Save(3, sprite, (m_folder / "sprite_3.png").string());

    const auto failures = writer.Finish();

    const auto errors = m_log->Errors();
    ASSERT_EQ(errors.size(), 2u);
    // The failures match the log lines in saving order: view 1, then view 2.
    EXPECT_EQ(failures, (std::vector<Editor::SpriteWriter::Failure>{{1, errors[0]}, {2, errors[1]}}));
    EXPECT_THAT(errors[1], testing::StartsWith("Failed to write PNG file: " + (m_folder / "sprite_2.png").string() + ": "));
    EXPECT_TRUE(writer.Finish().empty()) << "handed over once";
}
} // namespace
