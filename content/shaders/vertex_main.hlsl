// The vertex stage of every content kind but paletted triangles: places the vertex by its
// instance, lights its colour unless NoLight is set, and hands colour, texture coordinate and
// effect flags to the fragment stage.
#include "frame_uniforms.hlsli"
#include "shading.hlsli"

struct VertexInput
{
    // Binding 0, one per vertex (72 bytes).
    [[vk::location(0)]] float4 position : POSITION0;
    [[vk::location(1)]] float2 uv : TEXCOORD0;
    [[vk::location(2)]] float4 color : COLOR0;
    [[vk::location(3)]] float4 normal : NORMAL0;
    [[vk::location(4)]] uint4 effects : BLENDINDICES0;
    // Binding 1, one per instance (64 bytes).
    [[vk::location(5)]] float4 row0 : TEXCOORD1;
    [[vk::location(6)]] float4 row1 : TEXCOORD2;
    [[vk::location(7)]] float4 row2 : TEXCOORD3;
    [[vk::location(8)]] uint4 instanceEffects : BLENDINDICES1;
};

struct VertexOutput
{
    float4 position : SV_Position;
    [[vk::location(0)]] float4 color : COLOR0;
    [[vk::location(1)]] float2 uv : TEXCOORD0;
    [[vk::location(2)]] nointerpolation uint4 effects : BLENDINDICES0;
};

VertexOutput main(VertexInput input)
{
    const InstanceRows rows = MakeInstanceRows(input.row0, input.row1, input.row2);
    const uint4 effects = CombinedEffects(input.effects, input.instanceEffects);

    VertexOutput output;
    output.position = HasEffect(effects, DiscardBit) ? BehindTheNearPlane : WorldToClip(PlaceInWorld(rows, input.position));
    // Unlit colours pass unchanged: the sprite maker crops on exact colours.
    output.color = HasEffect(effects, NoLightBit)
                       ? input.color
                       : float4(Lit(input.color.rgb, TurnByInstance(rows, input.normal.xyz), sunDirection.xyz,
                                    sunLight.rgb, ambientLight.rgb),
                                input.color.a);
    output.uv = input.uv;
    output.effects = effects;
    return output;
}
