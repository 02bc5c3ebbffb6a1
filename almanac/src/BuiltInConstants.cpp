/*
 * Defines the built-in tables with designated initializers, which must follow ConstantTables'
 * member order. Every list holds at least one value, so each built-in key passes the lookup's
 * empty check, and a single-value getter returns the first entry, e.g. 4.0f for
 * Global::MeshResolution.
 */
#include "BuiltInConstants.h"

namespace Config
{
const ConstantTables BuiltInConstants{
    .m_reals =
        {
            {"Global::MeshResolution", {4.0f, 0.25f, 4.0f}},
            {"Global::TileMetrics", {16.0f, 1.0f, 16.0f}},
            {"Global::TileRatio", {4.0f}},
        },
    .m_texts =
        {
            {"Global::DefaultMaterial", {"kov/vertexColourShadedCull"}},
        },
    .m_integers =
        {
            {"Forest::MaximumRating", {2500}},
            {"Forest::MaximumSize", {64, 64}},
            {"Forest::ShrinkThreshold", {66}},
        },
    .m_moreIntegers =
        {
            {"Global::DefaultLifecycleDuration", {25, 100, 50, 18250, 50, 100, 50, 0}},
        },
};
} // namespace Config
