/*
 * Gives brick-model tests a way to compare whole models, and fixtures to feed the reader. Record
 * copies everything a model exposes, its bricks in the order Bricks yields them, into a
 * ModelRecord whose defaulted equality compares field by field, and PrintTo lays that record out
 * when a comparison fails. SampleModel builds, through the caller's blueprint, a model that
 * reaches the edges of its fields, and MalformedModelFiles pairs each broken file text with the
 * message the reader must give.
 */
#pragma once
// Brick models for the tests of every library that reads or writes them: a model's whole content
// as one comparable record, the sample model, and malformed brick-model files with the message the
// reader gives for each. Header code over the model interfaces; the caller brings the model
// service.
#include <blueprint/Blueprint.h>
#include <blueprint/Model.h>
#include <testsupport/Printers.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Test
{
// One brick's state by value; two records are equal only when every field is, effects included.
struct BrickRecord
{
    Model::BrickKind kind{};
    Model::IBrick::Position position;
    Model::IBrick::Size size;
    Model::IBrick::Orientation orientation;
    Common::Rgb color;
    Model::IBrick::EffectMap effects;
    Model::IBrick::Gradient gradient;

    friend bool operator==(const BrickRecord&, const BrickRecord&) = default;
};

// Model-wide fields plus the bricks; since bricks is a vector, equal records also need the same
// bricks in the same order.
struct ModelRecord
{
    std::string name;
    Model::IModel::Cell size;
    std::optional<Model::SpriteSizesOverride> sprite;
    std::uint64_t version = 0;
    std::vector<BrickRecord> bricks;

    friend bool operator==(const ModelRecord&, const ModelRecord&) = default;
};

// Prints the three sprite sizes separated by spaces, for PrintTo.
inline std::ostream& operator<<(std::ostream& out, const Model::SpriteSizesOverride& sizes)
{
    return out << sizes.m_quarter << " " << sizes.m_side << " " << sizes.m_vertical;
}

inline ModelRecord Record(Model::IModel& model)
{
    // The braces follow the field order of ModelRecord; bricks starts empty and is filled below.
    ModelRecord record{model.GetName(), model.GetSize(), model.GetSpriteSizesOverride(), model.GetVersion(), {}};
    for (const auto& brick : model.Bricks())
    {
        // Effects yields an iterator pair; building an EffectMap from that range puts the effects
        // into the record itself.
        const auto [first, last] = brick->Effects();
        record.bricks.push_back({brick->GetKind(), brick->GetPosition(), brick->GetSize(), brick->GetOrientation(),
                                 brick->GetColor(), Model::IBrick::EffectMap(first, last), brick->GetGradient()});
    }
    return record;
}

// gtest calls this to show a ModelRecord. The name appears only as its byte count, since a name
// like SampleName's, with a NUL and bytes 0x80 to 0xFF, would not print legibly; enumerations are
// shown as their integer values.
inline void PrintTo(const ModelRecord& record, std::ostream* out)
{
    *out << "name of " << record.name.size() << " bytes, size " << record.size << ", version " << record.version;
    if (record.sprite)
    {
        *out << ", sprite " << *record.sprite;
    }
    for (const BrickRecord& brick : record.bricks)
    {
        *out << "\n  brick " << static_cast<int>(brick.kind) << " at " << brick.position << " size " << brick.size
             << " turned " << brick.orientation << " " << brick.color << " gradient " << brick.gradient;
        for (const auto& [kind, magnitude] : brick.effects)
        {
            *out << " effect " << static_cast<int>(kind) << "=" << magnitude;
        }
    }
}

// Every byte from 0x80 to 0xFF and a NUL between plain letters.
inline std::string SampleName()
{
    // Appending the NUL as a char keeps it, where a string literal holding it would end there. The
    // result is 5 + 128 + 1 + 5 = 139 bytes.
    std::string name = "Haus ";
    for (int byte = 0x80; byte <= 0xFF; ++byte)
    {
        name += static_cast<char>(byte);
    }
    name += '\0';
    return name + " Nord";
}

// Three bricks in a 10 × 12 × 14 box with a sprite override, effects set out of order, gradients
// with both 32-bit limits, and the largest version stamp.
inline boost::intrusive_ptr<Model::IModel> SampleModel(Model::SBlueprint& blueprint)
{
    auto model = blueprint.NewModel(SampleName(), {10, 12, 14});
    model->SetSpriteSizesOverride(Model::SpriteSizesOverride{{64, 64, 32}, {48, 48, 24}, {65535, 0, 1}});

    auto cube = blueprint.NewBrick(Model::BrickKind::Cube);
    cube->SetSize({2, 1, 1});
    cube->SetOrientation({0, 1, 2});
    cube->SetColor({200, 100, 50});
    // Translucency at 300, and the corner's TileCornerAdjust10 at 0, give magnitudes beyond one
    // byte and of zero.
    cube->SetEffect(Sfx::EffectKind::WaterSparkling, 7);
    cube->SetEffect(Sfx::EffectKind::NoLight, 1);
    cube->SetEffect(Sfx::EffectKind::Translucency, 300);
    cube->SetGradient({-2, 0, 3});
    model->PlaceBrick({1, 2, 3}, cube);

    // The wedge keeps its default colour, effects and gradient, so default values are part of the
    // record too.
    auto wedge = blueprint.NewBrick(Model::BrickKind::Wedge);
    wedge->SetSize({1, 2, 3});
    wedge->SetOrientation({3, 0, 0});
    model->PlaceBrick({5, 0, 0}, wedge);

    auto corner = blueprint.NewBrick(Model::BrickKind::Corner);
    corner->SetColor({1, 2, 3});
    corner->SetEffect(Sfx::EffectKind::TileCornerAdjust10, 0);
    // The minimum is written as -2147483647 - 1 because the literal 2147483648 does not fit in
    // int, so negating it would not give an int.
    corner->SetGradient({2147483647, -2147483647 - 1, 1});
    model->PlaceBrick({0, 9, 0}, corner);

    // 2^64 − 1; the malformed case "a stamp beyond 64 bits" uses 2^64, one more.
    model->SetVersion(18446744073709551615u);
    return model;
}

// One malformed case: what names it, text is the whole file handed to the reader, and message is
// the error text the reader must give.
struct MalformedModelFile
{
    const char* what;
    std::string text;
    std::string message;
};

namespace Detail
{
// Keyword("size") gives "Invalid format. Expected 'size' keyword."
inline std::string Keyword(const char* keyword)
{
    return std::string("Invalid format. Expected '") + keyword + "' keyword.";
}

// Well-formed building blocks: a header up to size, a brick's kind and four vectors without
// entries or brick_end, that brick closed with one effect entry, and a complete sprite block. The
// cases below build on them.
inline const std::string Head = "model version 1\nname \"house\"\nversion 42\nsize {10,10,10}\n";
inline const std::string BrickVectors = "brick Cube\n\t{1,2,3}\n\t{1,1,1}\n\t{0,0,0}\n\t{10,20,30}\n";
inline const std::string ValidBrick = BrickVectors + "\t{Discard,1}\nbrick_end\n";
inline const std::string Sprite = "sprite\n\t{1,2,3}\n\t{4,5,6}\n\t{7,8,9}\nsprite_end\n";
} // namespace Detail

// One file for every way of failing, each with the reader's exact message.
inline const std::vector<MalformedModelFile>& MalformedModelFiles()
{
    using namespace Detail;
    // Built once on first call and returned by reference, so callers can keep references into it.
    // Messages containing "..." quote the file text around the failing place, so editing a case's
    // text means editing its message too.
    static const std::vector<MalformedModelFile> files = {
        {"an empty file", "", Keyword("model")},
        {"model2", "model2 version 1\nname \"house\"\nversion 42\nsize {10,10,10}\nmodel_end\n", Keyword("model")},
        {"no format version keyword", "model 1\nname \"house\"\nversion 42\nsize {10,10,10}\nmodel_end\n",
         Keyword("version")},
        {"a format version with a letter", "model version 1a\nname \"house\"\nversion 42\nsize {1,1,1}\nmodel_end\n",
         "Expected version number!"},
        {"no name keyword", "model version 1\n\"house\"\nversion 42\nsize {10,10,10}\nmodel_end\n", Keyword("name")},
        {"a name without its closing quote", "model version 1\nname \"house\nversion 42\nsize {10,10,10}\nmodel_end\n",
         Keyword("version")},
        {"a name holding a double quote", "model version 1\nname \"say \"hi\"\"\nversion 42\nsize {1,1,1}\nmodel_end\n",
         Keyword("version")},
        {"no stamp keyword", "model version 1\nname \"house\"\n42\nsize {10,10,10}\nmodel_end\n", Keyword("version")},
        {"a negative stamp", "model version 1\nname \"house\"\nversion -42\nsize {10,10,10}\nmodel_end\n",
         "Expected version time stamp!"},
        {"a stamp beyond 64 bits",
         "model version 1\nname \"house\"\nversion 18446744073709551616\nsize {10,10,10}\nmodel_end\n",
         "Expected version time stamp!"},
        {"no size keyword", "model version 1\nname \"house\"\nversion 42\n{10,10,10}\nmodel_end\n", Keyword("size")},
        {"size followed only by blanks", "model version 1\nname \"house\"\nversion 42\nsize \t\r\n ", "Expected model size!"},
        {"a two-number size", "model version 1\nname \"house\"\nversion 42\nsize {10,10}\nmodel_end\n",
         "Error reading model size!"},
        {"a quarter sprite size of two numbers", Head + "sprite\n\t{1,2}\n\t{4,5,6}\n\t{7,8,9}\nsprite_end\nmodel_end\n",
         "Failed to read 'quarter' sprite size override"},
        {"no side sprite size", Head + "sprite\n\t{1,2,3}\nsprite_end\nmodel_end\n",
         "Failed to read 'side' sprite size override"},
        {"a vertical sprite size with a letter", Head + "sprite {1,2,3} {4,5,6} {7,x,9} sprite_end\nmodel_end\n",
         "Failed to read 'vertical' sprite size override"},
        {"no sprite_end", Head + "sprite\n\t{1,2,3}\n\t{4,5,6}\n\t{7,8,9}\n" + ValidBrick + "model_end\n",
         Keyword("model_end")},
        {"no model_end", Head + Sprite + ValidBrick, Keyword("model_end")},
        {"a pyramid", Head + "brick Pyramid\n\t{1,2,3}\n\t{1,1,1}\n\t{0,0,0}\n\t{1,2,3}\nbrick_end\nmodel_end\n",
         "Unable to detect brick kind from: Pyramid"},
        {"no kind name", Head + "brick \n\t{1,2,3}\n\t{1,1,1}\n\t{0,0,0}\n\t{1,2,3}\nbrick_end\nmodel_end\n",
         "Unable to detect brick kind from: "},
        {"an orientation of two numbers",
         Head + "brick Cube\n\t{1,2,3}\n\t{1,1,1}\n\t{0,0}\n\t{10,20,30}\n\t{Discard,1}\nbrick_end\nmodel_end\n",
         "Failed to detect or read a vector: {0,0}\n\t{10,20,30}\n\t{Disca..."},
        {"no brick_end", Head + BrickVectors + "model_end\n",
         "Unable to detect effect or property at: ...model_end\n..."},
        {"an entry without a comma", Head + BrickVectors + "\t{Discard}\nbrick_end\nmodel_end\n",
         "Unable to detect effect name at: ...{Discard}\nbrick_end\nmodel..."},
        {"an effect magnitude of 70000", Head + BrickVectors + "\t{Discard,70000}\nbrick_end\nmodel_end\n",
         "Unknown effect magnitude at: ...{Discard,70000}\nbrick_end..."},
        {"a property of one number", Head + BrickVectors + "\t{shine,5}\nbrick_end\nmodel_end\n",
         "Unknown property magnitude at: ...{shine,5}\nbrick_end\nmodel..."},
        {"two entries with nothing between", Head + BrickVectors + "\t{Discard,1}{NoLight,1}\nbrick_end\nmodel_end\n",
         "Unable to detect effect or property at: ...NoLight,1}\nbrick_end\nmode..."},
    };
    return files;
}
} // namespace Test
