// The text of a brick-model file: the writer's layout character by character, the round trip,
// and the spellings and layouts the reader accepts.
#include "ModelFiles.h"
#include "ModelReader.h"
#include "ModelWriter.h"
#include "ReadException.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{
using MasonryTest::Record;
using MasonryTest::WrittenText;

// Each test gets its own fixture, so its services, clock and blueprint start over. Every read and
// every new model goes through the fixture's blueprint.
class ModelTextTest : public ::testing::Test
{
protected:
    // A file the reader refuses comes out as Brick::ReadException. Tests that expect failure catch
    // it; elsewhere it fails the test.
    boost::intrusive_ptr<Model::IModel> ReadText(const std::string& text)
    {
        return Brick::ReadModel(text, *m_services.m_blueprint);
    }

    MasonryTest::ModelServices m_services;
};

// The sample's whole written form. The header comes in a fixed order, the quoted name then stamp
// and size, and the sprite section comes before the bricks. Each brick gives four tab-indented
// triples, then its {name,value} entries, then the gradient last. The Wedge shows that a brick
// with no entries and no gradient writes only its four triples.
TEST_F(ModelTextTest, TheWriterPutsOutEveryLineOfTheLayout)
{
    const auto model = MasonryTest::SampleModel(*m_services.m_blueprint);

    EXPECT_EQ(WrittenText(*model), "model version 1\n"
                                   "name \"" + MasonryTest::SampleName() + "\"\n"
                                   "version 18446744073709551615\n"
                                   "size {10,12,14}\n"
                                   "sprite\n"
                                   "\t{64,64,32}\n"
                                   "\t{48,48,24}\n"
                                   "\t{65535,0,1}\n"
                                   "sprite_end\n"
                                   "brick Cube\n"
                                   "\t{1,2,3}\n"
                                   "\t{2,1,1}\n"
                                   "\t{0,1,2}\n"
                                   "\t{200,100,50}\n"
                                   "\t{NoLight,1}\n"
                                   "\t{Translucency,300}\n"
                                   "\t{WaterSparkling,7}\n"
                                   "\t{gradient,{-2,0,3}}\n"
                                   "brick_end\n"
                                   "brick Wedge\n"
                                   "\t{5,0,0}\n"
                                   "\t{1,2,3}\n"
                                   "\t{3,0,0}\n"
                                   "\t{0,0,0}\n"
                                   "brick_end\n"
                                   "brick Corner\n"
                                   "\t{0,9,0}\n"
                                   "\t{1,1,1}\n"
                                   "\t{0,0,0}\n"
                                   "\t{1,2,3}\n"
                                   "\t{TileCornerAdjust10,0}\n"
                                   "\t{gradient,{2147483647,-2147483648,1}}\n"
                                   "brick_end\n"
                                   "model_end\n");
}

// A model made fresh by NewModel writes version 0, and with no sprite override the sprite and
// sprite_end lines are left out altogether.
TEST_F(ModelTextTest, AModelWithoutBricksOrOverrideGoesFromItsSizeStraightToModelEnd)
{
    const auto model = m_services.m_blueprint->NewModel("empty", {1, 2, 3});

    EXPECT_EQ(WrittenText(*model), "model version 1\nname \"empty\"\nversion 0\nsize {1,2,3}\nmodel_end\n");
}

// Comparing records checks what was read. Comparing the rewritten text with the first text checks
// that the writer's output is a fixed point, byte for byte.
TEST_F(ModelTextTest, WhatIsWrittenReadsBackEqualAndWritesTheSameBytesAgain)
{
    const auto model = MasonryTest::SampleModel(*m_services.m_blueprint);
    const std::string text = WrittenText(*model);

    const auto read = ReadText(text);

    EXPECT_EQ(Record(*read), Record(*model));
    EXPECT_EQ(WrittenText(*read), text);
}

// Each file reads as the model of its plainly written form.
TEST_F(ModelTextTest, ReadsEverySpellingAndLayoutThatKeepsTheItemsInOrder)
{
    // The reference text. Each case below is compared with a read of its own plain text, not with
    // a hand-built model, so only the reader's view of the two texts must agree.
    const std::string plain = "model version 1\nname \"m\"\nversion 5\nsize {4,4,4}\n"
                              "brick Cube\n\t{1,2,3}\n\t{1,1,1}\n\t{0,0,0}\n\t{10,20,30}\n\t{Discard,2}\n"
                              "\t{gradient,{1,-1,0}}\nbrick_end\nmodel_end\n";
    // what labels a failing case, text is the variant under test, and plain is the writer-style
    // text that should give the same model.
    const struct
    {
        const char* what;
        std::string text;
        std::string plain;
    } cases[] = {
        {"keywords and names in any case",
         "MODEL Version 1\nNAME \"m\"\nVERSION 5\nSize {4,4,4}\n"
         "Brick cube\n\t{1,2,3}\n\t{1,1,1}\n\t{0,0,0}\n\t{10,20,30}\n\t{discard,2}\n\t{gradient,{1,-1,0}}\n"
         "BRICK_END\nModel_End\n",
         plain},
        {"the whole file on one line",
         "model version 1 name \"m\" version 5 size {4,4,4} brick Cube {1,2,3} {1,1,1} {0,0,0} {10,20,30} "
         "{Discard,2} {gradient,{1,-1,0}} brick_end model_end",
         plain},
        {"CR LF line ends",
         "model version 1\r\nname \"m\"\r\nversion 5\r\nsize {4,4,4}\r\nbrick Cube\r\n\t{1,2,3}\r\n\t{1,1,1}\r\n"
         "\t{0,0,0}\r\n\t{10,20,30}\r\n\t{Discard,2}\r\n\t{gradient,{1,-1,0}}\r\nbrick_end\r\nmodel_end\r\n",
         plain},
        {"text after model_end", plain + "model_end brick }{ \"", plain},
        {"blanks and signs inside triples, doubled commas and braces",
         "model version 1\nname \"m\"\nversion 5\nsize { +4 ,,4, 4\v}\n"
         "brick Cube\n\t{{1,2,3}}\n\t{1,,1,1}\n\t{0,0,-0}\n\t{10,20,30}\n\t{ Discard , +2 }\n"
         "\t{gradient,{+1,-1,0}}\nbrick_end\nmodel_end\n",
         plain},
        {"text before a vector's brace",
         "model version 1\nname \"m\"\nversion 5\nsize is {4,4,4}\n"
         "brick Cube at {1,2,3}\n\tsize{1,1,1}\n\t{0,0,0}\n\t{10,20,30}\n\t{Discard,2}\n\t{gradient,{1,-1,0}}\n"
         "brick_end\nmodel_end\n",
         plain},
        {"a property named Gradient, and others with a triple, passed over",
         "model version 1\nname \"m\"\nversion 5\nsize {4,4,4}\nbrick Cube\n\t{1,2,3}\n\t{1,1,1}\n\t{0,0,0}\n"
         "\t{10,20,30}\n\t{Discard,2}\n\t{Gradient,{7,7,7}}\n\t{shine,{1,2,3}}\nbrick_end\nmodel_end\n",
         "model version 1\nname \"m\"\nversion 5\nsize {4,4,4}\nbrick Cube\n\t{1,2,3}\n\t{1,1,1}\n\t{0,0,0}\n"
         "\t{10,20,30}\n\t{Discard,2}\nbrick_end\nmodel_end\n"},
        {"300 keeps its low byte, -1 wraps to the largest value",
         "model version 1\nname \"m\"\nversion 5\nsize {-1,4,4}\nbrick Cube\n\t{1,2,3}\n\t{1,1,257}\n"
         "\t{0,0,0}\n\t{300,-1,30}\n\t{Discard,-1}\nbrick_end\nmodel_end\n",
         "model version 1\nname \"m\"\nversion 5\nsize {65535,4,4}\nbrick Cube\n\t{1,2,3}\n\t{1,1,1}\n"
         "\t{0,0,0}\n\t{44,255,30}\n\t{Discard,65535}\nbrick_end\nmodel_end\n"},
        {"a sprite section and no bricks",
         "model version 1\nname \"\"\nversion 0\nsize {4,4,4}\nSPRITE {1,2,3}{4,5,6}{7,8,9}Sprite_End model_end",
         "model version 1\nname \"\"\nversion 0\nsize {4,4,4}\nsprite\n\t{1,2,3}\n\t{4,5,6}\n\t{7,8,9}\nsprite_end\n"
         "model_end\n"},
    };
    // A case whose text the reader refuses throws out of the loop and fails the test, so every
    // entry here must read.
    for (const auto& entry : cases)
    {
        const auto model = ReadText(entry.text);
        EXPECT_EQ(Record(*model), Record(*ReadText(entry.plain))) << entry.what;
    }
}

// The writer's own "{x,y,z}" is read on a shorter way than other vectors. Text before a vector's
// "{" is passed over, so a word in front of each vector sends the same numbers the general way:
// both must give the same model, or both fail.
TEST_F(ModelTextTest, TheWritersVectorFormAndItsNearMissesReadAsTheGeneralRuleReadsThem)
{
    // Builds a file in which the three sprite rows and all four Cube triples are the same vector,
    // each preceded by before. An empty before leaves the writer's own form, and "at" forces the
    // general path.
    const auto textWith = [](const std::string& vector, const std::string& before) {
        const std::string entry = "\n\t" + before + vector;
        return "model version 1\nname \"m\"\nversion 5\nsize {4,4,4}\nsprite" + entry + entry + entry +
               "\nsprite_end\nbrick Cube" + entry + entry + entry + entry + "\nbrick_end\nmodel_end\n";
    };
    // Maps a read to its record, or to nullopt on ReadException. Two failures then compare equal,
    // while a read on one path against a failure on the other shows up at the EXPECT_EQ below.
    const auto outcome = [this](const std::string& text) -> std::optional<MasonryTest::ModelRecord> {
        try
        {
            return Record(*ReadText(text));
        }
        catch (const Brick::ReadException&)
        {
            return std::nullopt;
        }
    };
    // reads is what the writer-form text must do. The rows show that 65535 is accepted and 65536
    // refused, so larger components fail instead of wrapping. Meanwhile 300, in a field that keeps
    // only its low byte, reads as 44, as the earlier case shows.
    const struct
    {
        const char* vector;
        bool reads;
    } cases[] = {
        {"{1,2,3}", true},
        {"{0,0,0}", true},
        {"{65535,255,300}", true},
        {"{01,002,3}", true},
        {"{000001,2,3}", true},
        {"{1, 2,3}", true},
        {"{ 1,2,3}", true},
        {"{1,2,3 }", true},
        {"{1,2,3\v}", true},
        {"{+1,2,3}", true},
        {"{1,-2,3}", true},
        {"{1,2,-0}", true},
        {"{1,2,3,}", true},
        {"{,1,2,3}", true},
        {"{1,,2,3}", true},
        {"{{1,2,3}}", true},
        {"{1,2,65536}", false},
        {"{1,2,99999}", false},
        {"{1,2,99999999999999999999999999}", false},
        {"{1,2}", false},
        {"{1,2,3,4}", false},
        {"{1,2,x}", false},
        {"{1.5,2,3}", false},
        {"{1,2,3", false},
        {"{}", false},
    };
    // Each vector is read twice, once in the writer's form and once behind a word, and both
    // results are compared.
    for (const auto& entry : cases)
    {
        // Puts the vector text into every failure message from this pass, since the expectations
        // themselves do not name it.
        SCOPED_TRACE(entry.vector);

        const auto written = outcome(textWith(entry.vector, ""));
        const auto general = outcome(textWith(entry.vector, "at"));

        // Checks the writer-form path against the table: the text must read exactly when reads is
        // true.
        EXPECT_EQ(written.has_value(), entry.reads);
        // This also covers two failures, because both sides are then nullopt.
        EXPECT_EQ(written, general);
    }
}

// Sets the clock to 777, so a stamp taken from placing the brick would show as 777. Only 12 from
// the file's version line passes.
TEST_F(ModelTextTest, TheVersionStampIsSetAfterTheBricksThatStampItArePlaced)
{
    m_services.m_clock->SetNow(777);

    const auto model = ReadText("model version 1\nname \"m\"\nversion 12\nsize {4,4,4}\nsprite {1,1,1}{1,1,1}{1,1,1} "
                                "sprite_end brick Cube {1,1,1} {1,1,1} {0,0,0} {1,1,1} brick_end model_end");

    EXPECT_EQ(model->GetVersion(), 12u);
    // Shows that the brick was placed, and that the sprite section did not add one, so the stamp
    // survived a real placement.
    EXPECT_EQ(model->Bricks().size(), 1u);
}
} // namespace
