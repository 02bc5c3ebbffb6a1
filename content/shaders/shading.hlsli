// What every shader shares: the effect flags it acts on, the placement by an instance's matrix rows
// and the lighting formula. Pure functions: no stage reads a resource through this file.

// Effect word 0 (the layout of the effect words lives with the effects library). Every other
// effect reaches the shaders but is not drawn yet.
static const uint NoLightBit = 1u;
static const uint DiscardBit = 2u;

// An effect acts when either the vertex or its instance carries it.
uint4 CombinedEffects(uint4 vertexWords, uint4 instanceWords)
{
    return vertexWords | instanceWords;
}

bool HasEffect(uint4 words, uint bit)
{
    return (words.x & bit) != 0u;
}

// A discarded vertex goes behind the near plane, so a primitive whose corners all carry the flag
// (producers set effects per mesh or per instance) is clipped away before rasterisation. The
// fragment stages discard as well, for the corner that decides flat values.
static const float4 BehindTheNearPlane = float4(0.0, 0.0, -1.0, 1.0);

// The instance record holds rows 0 to 2 of the instance's matrix; row 3 is always (0, 0, 0, 1).
struct InstanceRows
{
    float4 row0;
    float4 row1;
    float4 row2;
};

InstanceRows MakeInstanceRows(float4 row0, float4 row1, float4 row2)
{
    InstanceRows rows;
    rows.row0 = row0;
    rows.row1 = row1;
    rows.row2 = row2;
    return rows;
}

float4 PlaceInWorld(InstanceRows rows, float4 position)
{
    return float4(dot(rows.row0, position), dot(rows.row1, position), dot(rows.row2, position), 1.0);
}

// Turned by the matrix without its translation.
float3 TurnByInstance(InstanceRows rows, float3 direction)
{
    return float3(dot(rows.row0.xyz, direction), dot(rows.row1.xyz, direction), dot(rows.row2.xyz, direction));
}

// rgb * (ambient + sun * max(0, N.L)). A zero normal gets the ambient light only.
float3 Lit(float3 rgb, float3 normal, float3 toSun, float3 sun, float3 ambient)
{
    const float lengthSquared = dot(normal, normal);
    const float facing = lengthSquared > 0.0 ? max(0.0, dot(normal * rsqrt(lengthSquared), toSun)) : 0.0;
    return rgb * (ambient + sun * facing);
}
