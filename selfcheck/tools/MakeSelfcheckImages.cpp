// Writes the self test's input images into a textures folder:  make-selfcheck-images <folder>
// single_loco.png  a locomotive in side view as six square slices of 32 pixels, side by side, as
//                  voxel images hold a model's layers (the outer slices carry the wheels);
// locos3.png       three such engines in a row, each in colours of its own;
// check.png        a 32 × 32 checkerboard of 4-pixel squares.
// The repository keeps its output in content/textures; run it again after changing a drawing.
#include "PixelArray.h"
#include "ToolSetting.h"

#include <filesystem>
#include <iostream>
#include <string>

namespace
{
using Tools::Color;

constexpr unsigned short Side = 32;
constexpr unsigned short Slices = 6;

struct Livery
{
    Color body;
    Color cab;
    Color trim;
};

constexpr Color Clear{0, 0, 0, 0};
constexpr Color Wheel{40, 40, 44, 255};
constexpr Color Hub{170, 170, 170, 255};
constexpr Color Chassis{70, 60, 55, 255};

// One slice of the engine at x0: boiler, cab, chimney and dome on a chassis; wheels only on the
// outer slices, so the model made from the slices has them on both sides.
void DrawSlice(Tools::IPixelArray& image, unsigned short x0, const Livery& livery, bool wheels)
{
    image.FillRectangle(x0 + 2, 22, 28, 3, Chassis);
    image.FillRectangle(x0 + 3, 12, 18, 10, livery.body);
    image.FillRectangle(x0 + 3, 15, 18, 1, livery.trim);
    image.FillRectangle(x0 + 21, 7, 8, 15, livery.cab);
    image.FillRectangle(x0 + 20, 5, 10, 2, livery.trim);
    image.FillRectangle(x0 + 23, 9, 4, 4, Clear);
    image.FillRectangle(x0 + 5, 6, 3, 6, livery.trim);
    image.FillRectangle(x0 + 11, 10, 4, 2, livery.trim);
    if (!wheels)
    {
        return;
    }
    for (const unsigned short centre : {7, 15, 24})
    {
        for (int dy = -3; dy <= 3; ++dy)
        {
            for (int dx = -3; dx <= 3; ++dx)
            {
                if (dx * dx + dy * dy <= 10)
                {
                    const bool hub = dx * dx + dy * dy <= 1;
                    image.SetPixel(static_cast<unsigned short>(x0 + centre + dx), static_cast<unsigned short>(27 + dy),
                                   hub ? Hub : Wheel);
                }
            }
        }
    }
}

void DrawEngine(Tools::IPixelArray& image, unsigned short x0, const Livery& livery)
{
    for (unsigned short slice = 0; slice < Slices; ++slice)
    {
        DrawSlice(image, static_cast<unsigned short>(x0 + slice * Side), livery, slice == 0 || slice == Slices - 1);
    }
}

constexpr Livery Green{{30, 110, 60, 255}, {20, 80, 45, 255}, {200, 170, 60, 255}};
constexpr Livery Red{{160, 35, 30, 255}, {110, 25, 20, 255}, {220, 210, 190, 255}};
constexpr Livery Blue{{40, 70, 150, 255}, {25, 45, 100, 255}, {230, 200, 80, 255}};
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: make-selfcheck-images <textures folder>\n";
        return 2;
    }
    const Tools::ToolSetting setting("make-selfcheck-images");
    const std::filesystem::path folder(argv[1]);

    const auto single = Tools::PixelArray::Filled({Side * Slices, Side}, Clear);
    DrawEngine(*single, 0, Green);
    single->SaveAsPng((folder / "single_loco.png").string());

    const auto group = Tools::PixelArray::Filled({Side * Slices, Side * 3}, Clear);
    unsigned short row = 0;
    for (const Livery& livery : {Green, Red, Blue})
    {
        const auto engine = Tools::PixelArray::Filled({Side * Slices, Side}, Clear);
        DrawEngine(*engine, 0, livery);
        group->DrawPixelArray(0, row, engine);
        row = static_cast<unsigned short>(row + Side);
    }
    group->SaveAsPng((folder / "locos3.png").string());

    const auto check = Tools::PixelArray::Filled({32, 32}, Color{255, 255, 255, 255});
    for (unsigned short y = 0; y < 32; y += 4)
    {
        for (unsigned short x = (y / 4 % 2) * 4; x < 32; x += 8)
        {
            check->FillRectangle(x, y, 4, 4, Color{0, 0, 0, 255});
        }
    }
    check->SaveAsPng((folder / "check.png").string());
    return setting.Finish("Wrote single_loco.png, locos3.png and check.png to " + folder.string());
}
