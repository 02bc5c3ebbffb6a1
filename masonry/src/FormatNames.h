#pragma once
// The names under which brick-model files write brick kinds and effect kinds. Files compare them
// with ASCII letters folded, so "cube" and "DISCARD" name Cube and Discard. Plain data; any thread.
#include <blueprint/BrickKind.h>
#include <flourish/EffectKind.h>

#include <optional>
#include <string_view>

namespace Brick
{
// Nothing for a value outside the named kinds.
std::optional<std::string_view> EffectName(Sfx::EffectKind kind);

std::optional<Model::BrickKind> FindBrickKind(std::string_view name);
std::optional<Sfx::EffectKind> FindEffectKind(std::string_view name);

// Only a to z fold onto A to Z, whatever the locale.
constexpr char FoldAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool EqualFolded(std::string_view left, std::string_view right);
} // namespace Brick
