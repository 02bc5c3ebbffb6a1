/*
 * Writes a model as brick-model text through a buffer that gathers output and hands it to the
 * stream once it holds at least 64 KiB. WriteModel writes the header lines and an optional sprite
 * block, then each brick through WriteBrick, flushing between bricks and stopping as soon as the
 * stream has failed. A brick block holds its kind, four triples and one line per named effect,
 * plus a gradient line when the gradient is not the default. Effects whose kind has no name go to
 * the warning callback instead of the text.
 */
#include "ModelWriter.h"

#include "FormatNames.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace Brick
{
namespace
{
// What is gathered before it goes to the stream: large enough that the stream is called rarely.
constexpr std::size_t ChunkSize = 64 * 1024;

class Chunks
{
public:
    // The extra 256 bytes leave room past the threshold, since Flush checks the size only between
    // bricks, so the text can grow beyond ChunkSize first.
    explicit Chunks(std::ostream& out) : m_out(out) { m_text.reserve(ChunkSize + 256); }

    Chunks& operator<<(std::string_view text)
    {
        m_text += text;
        return *this;
    }

    Chunks& operator<<(char c)
    {
        m_text += c;
        return *this;
    }

    template <class Number>
    Chunks& Decimal(Number value)
    {
        // 24 bytes hold the decimal form of any 64-bit integer with its sign; unsigned char
        // components also go through to_chars, so they appear as numbers rather than characters.
        char digits[24];
        const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
        m_text.append(digits, end);
        return *this;
    }

    template <class Component>
    Chunks& Triple(const Vyko::three_dimensional_coordinate<Component>& triple)
    {
        *this << '{';
        // No spaces are written: position {1,0,2} becomes "{1,0,2}".
        Decimal(triple.m_x) << ',';
        Decimal(triple.m_y) << ',';
        Decimal(triple.m_z) << '}';
        return *this;
    }

    // Hands what was gathered to the stream once it is large enough, or always when final.
    void Flush(bool final = false)
    {
        if (final || m_text.size() >= ChunkSize)
        {
            m_out.write(m_text.data(), static_cast<std::streamsize>(m_text.size()));
            m_text.clear();
        }
    }

private:
    std::ostream& m_out;
    std::string m_text;
};

// Used only in warnings, with the same layout as Triple, so a brick at {1,0,2} is named "{1,0,2}".
std::string CellText(const Model::IBrick::Position& position)
{
    return "{" + std::to_string(position.m_x) + "," + std::to_string(position.m_y) + "," + std::to_string(position.m_z) + "}";
}

void WriteBrick(const Model::IBrick& brick, Chunks& chunks, const WriteWarning& warn)
{
    // A brick starts with "brick <kind>" on its own line; each triple after it sits on a
    // tab-indented line.
    chunks << "brick " << Model::BrickKindName(brick.GetKind()) << "\n\t";
    chunks.Triple(brick.GetPosition()) << "\n\t";
    chunks.Triple(brick.GetSize()) << "\n\t";
    chunks.Triple(brick.GetOrientation()) << "\n\t";
    const Common::Rgb color = brick.GetColor();
    // The colour's three channels are packed into a triple so that they share the layout of the
    // other triples.
    chunks.Triple(Vyko::three_dimensional_coordinate<unsigned char>{color.m_r, color.m_g, color.m_b}) << '\n';
    const auto [first, last] = brick.Effects();
    for (auto effect = first; effect != last; ++effect)
    {
        const auto name = EffectName(effect->first);
        // An effect without a name is skipped rather than written, so that the reader never meets
        // a name it cannot match.
        if (!name)
        {
            warn("The brick at " + CellText(brick.GetPosition()) + " has an effect of kind " +
                 std::to_string(static_cast<std::uint32_t>(effect->first)) + ", which has no name; it is not saved.");
            continue;
        }
        chunks << "\t{" << *name << ',';
        chunks.Decimal(effect->second) << "}\n";
    }
    const Model::IBrick::Gradient gradient = brick.GetGradient();
    // A gradient equal to the default-constructed one writes no line at all.
    if (gradient != Model::IBrick::Gradient{})
    {
        chunks << "\t{gradient,";
        chunks.Triple(gradient) << "}\n";
    }
    chunks << "brick_end\n";
}
} // namespace

std::string WrittenName(const std::string& name)
{
    std::string written = name;
    std::replace(written.begin(), written.end(), '"', '\'');
    return written;
}

void WriteModel(Model::IModel& model, std::ostream& out, const WriteWarning& warn)
{
    Chunks chunks(out);
    // The header is "model version 1", the name in double quotes, the model's version and its size
    // triple, each on its own line.
    chunks << "model version 1\nname \"" << WrittenName(model.GetName()) << "\"\nversion ";
    chunks.Decimal(model.GetVersion()) << "\nsize ";
    chunks.Triple(model.GetSize()) << '\n';
    // The sprite block appears only when the model overrides the sprite sizes.
    if (const auto sprite = model.GetSpriteSizesOverride())
    {
        chunks << "sprite\n\t";
        chunks.Triple(sprite->m_quarter) << "\n\t";
        chunks.Triple(sprite->m_side) << "\n\t";
        chunks.Triple(sprite->m_vertical) << "\nsprite_end\n";
    }
    for (const auto& brick : model.Bricks())
    {
        WriteBrick(*brick, chunks, warn);
        chunks.Flush();
        // Nothing more can reach a stream that has failed; its owner reports why.
        if (!out)
        {
            // Returning here skips model_end and the final flush, so whatever is still gathered
            // never reaches the stream.
            return;
        }
    }
    chunks << "model_end\n";
    // The final flush writes the rest however small it is.
    chunks.Flush(true);
}
} // namespace Brick
