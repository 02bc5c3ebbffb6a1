// The fragment stage of paletted triangles: the palette texel, lit by the face it lies on.
#include "shading.hlsli"

// Fed by a combined image sampler descriptor; read texel by texel, so no sampler is needed.
[[vk::binding(1, 0)]] Texture2D paletteImage;

struct FragmentInput
{
    [[vk::location(0)]] float4 worldAndShade : POSITION1;
    [[vk::location(1)]] nointerpolation uint3 entry : TEXCOORD0;
    [[vk::location(2)]] nointerpolation float3 toSun : TEXCOORD1;
    [[vk::location(3)]] nointerpolation float3 sun : COLOR0;
    [[vk::location(4)]] nointerpolation float3 ambient : COLOR1;
    [[vk::location(5)]] nointerpolation uint4 effects : BLENDINDICES0;
};

// The texel of the entry's place moved by the shade, rounded to a whole place and kept in the
// ramp: column = position, row = ramp + 1 (the first row holds no ramp).
int2 PaletteTexel(uint3 entry, float shade)
{
    // A ramp of 256 colours records its length as 0.
    const int length = entry.z == 0u ? 256 : int(entry.z);
    const int position = clamp(int(entry.y) + int(floor(shade + 0.5)), 0, length - 1);
    return int2(position, int(entry.x) + 1);
}

float4 main(FragmentInput input) : SV_Target0
{
    if (HasEffect(input.effects, DiscardBit))
    {
        discard;
    }
    const float3 color = paletteImage.Load(int3(PaletteTexel(input.entry, input.worldAndShade.w), 0)).rgb;
    if (HasEffect(input.effects, NoLightBit))
    {
        return float4(color, 1.0);
    }
    // The projection mirrors y (view space looks down +z, Vulkan's y points down), so screen x
    // across screen y gives the face's normal on the viewer's side, the only side not culled.
    const float3 world = input.worldAndShade.xyz;
    const float3 faceNormal = cross(ddx(world), ddy(world));
    return float4(Lit(color, faceNormal, input.toSun, input.sun, input.ambient), 1.0);
}
