#pragma once
// Which deliverables this build holds. The build defines HEWMARK_HAS_<NAME> as 1 or 0 for each;
// the host leaves out the services and the per-frame work of a library that does not exist yet,
// so that the program runs at every stage of the system's construction.

namespace Core::Built
{
inline constexpr bool Bedrock = HEWMARK_HAS_BEDROCK;
inline constexpr bool Portal = HEWMARK_HAS_PORTAL;
inline constexpr bool Flourish = HEWMARK_HAS_FLOURISH;
inline constexpr bool Artkit = HEWMARK_HAS_ARTKIT;
inline constexpr bool Prism = HEWMARK_HAS_PRISM;
inline constexpr bool Blueprint = HEWMARK_HAS_BLUEPRINT;
inline constexpr bool Masonry = HEWMARK_HAS_MASONRY;
inline constexpr bool Layerbook = HEWMARK_HAS_LAYERBOOK;
inline constexpr bool Trellis = HEWMARK_HAS_TRELLIS;
inline constexpr bool Gizmos = HEWMARK_HAS_GIZMOS;
inline constexpr bool Sculptor = HEWMARK_HAS_SCULPTOR;
inline constexpr bool Almanac = HEWMARK_HAS_ALMANAC;
inline constexpr bool Placeholders = HEWMARK_HAS_PLACEHOLDERS;
inline constexpr bool Primitives = HEWMARK_HAS_PRIMITIVES;
inline constexpr bool Panes = HEWMARK_HAS_PANES;
} // namespace Core::Built
