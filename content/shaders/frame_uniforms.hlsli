// The per-frame uniform block (set 0, binding 0), 180 bytes. Only the vertex stage sees it.
//
// The engine's matrices are row-major for column vectors. Declared row_major, mul(M, v) gives the
// engine's M * v; the default packing would read them transposed and lose the translations.
//
//   offset  content
//   0       projection
//   64      view
//   128     sun direction (normalised, w = 1)
//   144     sun light (w = 1)
//   160     ambient light (w = 1)
//   176     time in milliseconds
//
// Screen kinds get identity matrices and zero lights.
[[vk::binding(0, 0)]] cbuffer FrameUniforms
{
    row_major float4x4 projection;
    row_major float4x4 view;
    float4 sunDirection;
    float4 sunLight;
    float4 ambientLight;
    uint timeMilliseconds;
};

float4 WorldToClip(float4 world)
{
    return mul(projection, mul(view, world));
}
