// The fragment stage of the textured overlay kinds (icons, cursor, text): the atlas texel as it
// stands. The atlases already hold the final colours (glyphs are tinted when cached, icons are
// drawn in colour), so the vertex colour is not applied; the texel's alpha drives the blend.
#include "shading.hlsli"

// One combined image sampler descriptor feeds both: the compiler takes no combined declaration
// without extra flags.
[[vk::binding(1, 0)]] Texture2D atlas;
[[vk::binding(1, 0)]] SamplerState atlasSampler;

struct FragmentInput
{
    [[vk::location(1)]] float2 uv : TEXCOORD0;
    [[vk::location(2)]] nointerpolation uint4 effects : BLENDINDICES0;
};

float4 main(FragmentInput input) : SV_Target0
{
    if (HasEffect(input.effects, DiscardBit))
    {
        discard;
    }
    return atlas.Sample(atlasSampler, input.uv);
}
