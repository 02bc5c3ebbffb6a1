// The vertex stage of paletted triangles. Paletted vertices carry no normal, so the fragment stage
// lights each face from the screen derivatives of the world position; it cannot read the uniform
// block, so the lights travel with the vertex.
#include "frame_uniforms.hlsli"
#include "shading.hlsli"

struct VertexInput
{
    // Binding 0, one per vertex (48 bytes).
    [[vk::location(0)]] float4 position : POSITION0;
    [[vk::location(1)]] uint4 effects : BLENDINDICES0;
    // (ramp, position in the ramp, ramp length, shade): the colour's place in the palette image,
    // whose first row holds no ramp. A gradient's shade moves the position along the ramp by
    // whole places once rounded; it varies across a face, the rest is the same at every corner.
    [[vk::location(2)]] float4 palette : COLOR0;
    // Binding 1, one per instance (64 bytes).
    [[vk::location(3)]] float4 row0 : TEXCOORD1;
    [[vk::location(4)]] float4 row1 : TEXCOORD2;
    [[vk::location(5)]] float4 row2 : TEXCOORD3;
    [[vk::location(6)]] uint4 instanceEffects : BLENDINDICES1;
};

struct VertexOutput
{
    float4 position : SV_Position;
    // The world position, and in w the palette shade: both interpolated, in one slot.
    [[vk::location(0)]] float4 worldAndShade : POSITION1;
    // Ramp, position and length.
    [[vk::location(1)]] nointerpolation uint3 entry : TEXCOORD0;
    [[vk::location(2)]] nointerpolation float3 toSun : TEXCOORD1;
    [[vk::location(3)]] nointerpolation float3 sun : COLOR0;
    [[vk::location(4)]] nointerpolation float3 ambient : COLOR1;
    [[vk::location(5)]] nointerpolation uint4 effects : BLENDINDICES0;
};

VertexOutput main(VertexInput input)
{
    const InstanceRows rows = MakeInstanceRows(input.row0, input.row1, input.row2);
    const uint4 effects = CombinedEffects(input.effects, input.instanceEffects);
    const float4 world = PlaceInWorld(rows, input.position);

    VertexOutput output;
    output.position = HasEffect(effects, DiscardBit) ? BehindTheNearPlane : WorldToClip(world);
    output.worldAndShade = float4(world.xyz, input.palette.w);
    output.entry = uint3(input.palette.xyz);
    output.toSun = sunDirection.xyz;
    output.sun = sunLight.rgb;
    output.ambient = ambientLight.rgb;
    output.effects = effects;
    return output;
}
