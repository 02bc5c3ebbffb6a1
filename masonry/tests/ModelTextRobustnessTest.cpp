// Damaged files. Every cut of a valid file, every flipped bit of it and every number field set to
// an extreme either fails with one of the reader's messages or reads as a model that stays the
// same when written and read again. Run in the sanitizer build too, which also watches for reads
// past the end and for what a failed read leaves behind.
#include "ModelFiles.h"
#include "ModelReader.h"
#include "ReadException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace
{
using MasonryTest::Record;
using MasonryTest::WrittenText;

// The reader's messages that quote the text where reading failed: the quote, up to 25
// characters of it, and "...".
constexpr std::array<std::string_view, 5> QuotingMessages = {
    "Failed to detect or read a vector: ", "Unable to detect effect or property at: ...",
    "Unable to detect effect name at: ...", "Unknown effect magnitude at: ...", "Unknown property magnitude at: ..."};

bool IsReaderMessage(const std::string& message, const std::string& text)
{
    static const std::vector<std::string> whole = {
        "Invalid format. Expected 'model' keyword.",      "Invalid format. Expected 'version' keyword.",
        "Invalid format. Expected 'name' keyword.",       "Invalid format. Expected 'size' keyword.",
        "Invalid format. Expected 'model_end' keyword.",  "Expected version number!",
        "Expected version time stamp!",                   "Expected model size!",
        "Error reading model size!",                      "Failed to read 'quarter' sprite size override",
        "Failed to read 'side' sprite size override",     "Failed to read 'vertical' sprite size override"};
    if (std::ranges::find(whole, message) != whole.end())
    {
        return true;
    }
    const std::string_view kindPrefix = "Unable to detect brick kind from: ";
    if (message.starts_with(kindPrefix))
    {
        const std::string_view name = std::string_view(message).substr(kindPrefix.size());
        return text.find(name) != std::string::npos;
    }
    for (const std::string_view prefix : QuotingMessages)
    {
        if (message.starts_with(prefix) && message.ends_with("..."))
        {
            const auto quoted = std::string_view(message).substr(prefix.size(), message.size() - prefix.size() - 3);
            return quoted.size() <= 25 && text.find(quoted) != std::string::npos;
        }
    }
    return false;
}

class ModelTextRobustness : public ::testing::Test
{
protected:
    // The sample with a short name: its long one adds a thousand flips of bytes that are only a
    // name, and the sanitizer build runs every case.
    void SetUp() override
    {
        const auto model = MasonryTest::SampleModel(*m_services.m_blueprint);
        const auto stamp = model->GetVersion();
        model->SetName("sample");
        model->SetVersion(stamp);
        m_sample = WrittenText(*model);
    }

    boost::intrusive_ptr<Model::IModel> ReadText(const std::string& text)
    {
        return Brick::ReadModel(text, *m_services.m_blueprint);
    }

    void ExpectMessageOrStableModel(const std::string& text, const std::string& what)
    {
        boost::intrusive_ptr<Model::IModel> model;
        try
        {
            model = ReadText(text);
        }
        catch (const Brick::ReadException& error)
        {
            EXPECT_TRUE(IsReaderMessage(error.what(), text)) << what << ": " << error.what();
            return;
        }
        try
        {
            EXPECT_EQ(Record(*ReadText(WrittenText(*model))), Record(*model)) << what;
        }
        catch (const Brick::ReadException& error)
        {
            ADD_FAILURE() << what << ": what was read does not read again: " << error.what();
        }
    }

    MasonryTest::ModelServices m_services;
    std::string m_sample;
};

TEST_F(ModelTextRobustness, EveryCutOfAValidFileFailsWithAMessageOrReadsAStableModel)
{
    for (std::size_t length = 0; length <= m_sample.size(); ++length)
    {
        ExpectMessageOrStableModel(m_sample.substr(0, length), "cut at " + std::to_string(length));
    }
}

TEST_F(ModelTextRobustness, EveryFlippedBitFailsWithAMessageOrReadsAStableModel)
{
    for (std::size_t index = 0; index < m_sample.size(); ++index)
    {
        for (int bit = 0; bit < 8; ++bit)
        {
            std::string text = m_sample;
            text[index] = static_cast<char>(text[index] ^ (1 << bit));
            ExpectMessageOrStableModel(text, "bit " + std::to_string(bit) + " of byte " + std::to_string(index));
        }
    }
}

TEST_F(ModelTextRobustness, EveryNumberSetToAnExtremeFailsWithAMessageOrReadsAStableModel)
{
    const std::vector<std::string> extremes = {"0",          "-1",
                                               "65535",      "65536",
                                               "4294967296", "18446744073709551616",
                                               std::string(10'000, '7'),
                                               "",           "+",
                                               "-"};
    // Numbers are the runs of digits, with their sign, that follow a blank, "{" or "," outside the
    // name's quotes (the digits of TileCornerAdjust10 belong to a name).
    const std::size_t nameOpen = m_sample.find('"');
    const std::size_t nameClose = m_sample.find('"', nameOpen + 1);
    std::size_t fields = 0;
    for (std::size_t start = 0; start < m_sample.size(); ++start)
    {
        const bool digit = m_sample[start] >= '0' && m_sample[start] <= '9';
        const bool opens = digit || m_sample[start] == '-';
        const bool separated = start > 0 && std::string_view(" {,").find(m_sample[start - 1]) != std::string_view::npos;
        if (!opens || !separated || (start > nameOpen && start < nameClose))
        {
            continue;
        }
        const std::size_t end = m_sample.find_first_not_of("0123456789", start + 1);
        ++fields;
        for (const std::string& extreme : extremes)
        {
            const std::string text = m_sample.substr(0, start) + extreme + m_sample.substr(end);
            ExpectMessageOrStableModel(text, "number at " + std::to_string(start) + " set to " + extreme.substr(0, 24));
        }
        start = end - 1;
    }
    // The format version, the stamp, the size and the sprite sizes (14), the cube's vectors, three
    // effects and gradient (18), the wedge's vectors (12), the corner's vectors, effect and
    // gradient (16).
    EXPECT_EQ(fields, 60u);
}
} // namespace
