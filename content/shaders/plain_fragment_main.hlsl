// The fragment stage of the untextured kinds: the interpolated colour.
#include "shading.hlsli"

struct FragmentInput
{
    [[vk::location(0)]] float4 color : COLOR0;
    [[vk::location(2)]] nointerpolation uint4 effects : BLENDINDICES0;
};

float4 main(FragmentInput input) : SV_Target0
{
    if (HasEffect(input.effects, DiscardBit))
    {
        discard;
    }
    return input.color;
}
