/*
 * Builds the blocks of unit tiles from a half cube made by the registered primitives factory. A
 * zone block takes its turn, shade, heights and name from the zoning and size-level looks in
 * ZoneTables; the grey block has a fixed colour. Each transform is baked with ApplyTransform
 * before the next one, so every later step acts on vertices the earlier steps already moved.
 */
#include "ZoneBlocks.h"

#include "Primitives.h"

#include <string>

namespace Placeholders
{
namespace
{
// Halves the unit cube, the first step of every block.
Mesh HalfCube()
{
    Mesh block = PrimitivesFactory().CreateCube();
    block->Scale({0.5f, 0.5f, 0.5f});
    block->ApplyTransform();
    return block;
}
} // namespace

Mesh BuildZonePlaceholder(const ZoneKey& key)
{
    const ZoningLook& zoning = LookOf(key.m_zoning);
    const SizeLevelLook& level = LookOf(key.m_level);

    Mesh block = HalfCube();
    if (level.m_turn)
    {
        block->RotateY(*level.m_turn);
    }
    block->SetColor(Shaded(zoning.m_color, level.m_colorFactor), -1);
    block->Translate({0.5f, 0.5f, 0.5f});
    block->ApplyTransform();
    // The scale acts on the already translated vertices, so it scales their offset too; Rural at
    // an unlisted level gives y 1.0 * 0.125 = 0.125.
    block->Scale({0.9f, level.m_heightFactor * zoning.m_heightFactor, 0.9f});
    block->ApplyTransform();
    block->Translate({0.05f, 0.0f, 0.05f});
    block->ApplyTransform();
    block->SetName(std::string("Placeholder/") + zoning.m_word + "/" + level.m_word);
    return block;
}

Mesh BuildGreyPlaceholder()
{
    Mesh block = HalfCube();
    block->Translate({0.5f, -8.0f, 0.5f});
    block->ApplyTransform();
    block->Scale({1.0f, 20.0f, 1.0f});
    block->ApplyTransform();
    block->SetColor({87, 85, 79}, -1);
    return block;
}
} // namespace Placeholders
