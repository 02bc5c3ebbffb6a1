// Conforming an image to the default palette, and the nearest-colour index against measuring
// every palette colour, on the default palette and on the palettes that once made the index
// grow without bound (one colour, or a few greys, filling a whole palette image). Goals: the
// index at least 4 times faster than measuring all, a one-colour palette indexed in
// milliseconds, a 16 × 16 image conformed no slower than by measuring all, conforming large
// images at least 50 megapixels per second.
#include "OldtimerPalette.h"
#include "PaletteImpl.h"
#include "PixelArray.h"

#include <artkit/NearestColorIndex.h>
#include <bedrock/MessageTotem.h>
#include <toolbelt/Singleton.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace
{
boost::intrusive_ptr<Tools::IPalette> DefaultPalette()
{
    boost::intrusive_ptr<Tools::IPalette> palette(new Tools::PaletteImpl());
    for (auto& ramp : Tools::Oldtimer::Ramps())
    {
        palette->SetRamp(std::move(ramp));
    }
    return palette;
}

std::vector<Common::Rgb> DefaultColors()
{
    std::vector<Common::Rgb> colors;
    for (const auto& color : DefaultPalette()->GetColors())
    {
        colors.push_back({color.m_x, color.m_y, color.m_z});
    }
    return colors;
}

// Something like a rendered scene: broad gradients of every hue with fine noise on top.
std::vector<Tools::Color> SceneLikePixels(unsigned short width, unsigned short height)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> noise(-12, 12);
    std::vector<Tools::Color> pixels(std::size_t{width} * height);
    const auto channel = [&](double value) {
        return static_cast<unsigned char>(std::clamp(static_cast<int>(value) + noise(random), 0, 255));
    };
    for (unsigned short y = 0; y < height; ++y)
    {
        for (unsigned short x = 0; x < width; ++x)
        {
            const double u = static_cast<double>(x) / width;
            const double v = static_cast<double>(y) / height;
            pixels[std::size_t{y} * width + x] = {channel(127.5 + 127.5 * std::sin(6.0 * u + 1.0)),
                                                  channel(255.0 * v), channel(127.5 + 127.5 * std::cos(9.0 * u * v)), 255};
        }
    }
    return pixels;
}

std::vector<Common::Rgb> RandomQueries(std::size_t count = 4096)
{
    std::mt19937 random(3);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<Common::Rgb> queries(count);
    for (auto& query : queries)
    {
        query = {static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random)),
                 static_cast<std::uint8_t>(byte(random))};
    }
    return queries;
}

// The largest palette an image holds: 254 ramps of 256 colours.
constexpr std::size_t fullPalette = 254 * 256;

std::vector<Common::Rgb> OneColorPalette()
{
    return std::vector<Common::Rgb>(fullPalette, {90, 140, 60});
}

std::vector<Common::Rgb> RepeatedGreys()
{
    std::vector<Common::Rgb> colors;
    for (std::size_t index = 0; index < fullPalette; ++index)
    {
        const auto grey = static_cast<std::uint8_t>(index % 32 * 8 + 3);
        colors.push_back({grey, grey, grey});
    }
    return colors;
}

// The plain search the index must beat: measure every colour, keep the first at the smallest
// distance, ties going to the lower red.
const Common::Rgb* MeasureEveryColor(const std::vector<Common::Rgb>& colors, const Common::Rgb& query)
{
    const Common::Rgb* nearest = nullptr;
    int best = std::numeric_limits<int>::max();
    for (const auto& color : colors)
    {
        const int red = color.m_r - query.m_r;
        const int green = color.m_g - query.m_g;
        const int blue = color.m_b - query.m_b;
        const int distance = red * red + green * green + blue * blue;
        if (distance < best || (distance == best && color.m_r < nearest->m_r))
        {
            best = distance;
            nearest = &color;
        }
    }
    return nearest;
}

// Building the index and searching, against measuring every colour for the same searches. The
// default palette is searched as often as a 256 × 256 image has pixels, which is worth an index;
// measuring all of a full palette that often would take minutes.
void IndexAndSearch(benchmark::State& state, std::vector<Common::Rgb> (*palette)(), std::size_t searches)
{
    const auto colors = palette();
    const auto queries = RandomQueries(searches);
    for (auto _ : state)
    {
        const Tools::NearestColorIndex index(colors, queries.size());
        for (const auto& query : queries)
        {
            benchmark::DoNotOptimize(index.FindFirstNearest(query));
        }
    }
    state.SetItemsProcessed(state.iterations() * queries.size());
}
BENCHMARK_CAPTURE(IndexAndSearch, one_color_65024_times, OneColorPalette, 4096)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IndexAndSearch, 32_greys_repeated, RepeatedGreys, 4096)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IndexAndSearch, default_palette, DefaultColors, 65536)->Unit(benchmark::kMillisecond);

void MeasureAll(benchmark::State& state, std::vector<Common::Rgb> (*palette)(), std::size_t searches)
{
    const auto colors = palette();
    const auto queries = RandomQueries(searches);
    for (auto _ : state)
    {
        for (const auto& query : queries)
        {
            benchmark::DoNotOptimize(MeasureEveryColor(colors, query));
        }
    }
    state.SetItemsProcessed(state.iterations() * queries.size());
}
BENCHMARK_CAPTURE(MeasureAll, one_color_65024_times, OneColorPalette, 4096)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MeasureAll, 32_greys_repeated, RepeatedGreys, 4096)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MeasureAll, default_palette, DefaultColors, 65536)->Unit(benchmark::kMillisecond);

// Searches alone, once the index is built.
void NearestColorIndexed(benchmark::State& state)
{
    const Tools::NearestColorIndex index(DefaultColors());
    const auto queries = RandomQueries();
    for (auto _ : state)
    {
        for (const auto& query : queries)
        {
            benchmark::DoNotOptimize(index.FindFirstNearest(query));
        }
    }
    state.SetItemsProcessed(state.iterations() * queries.size());
}
BENCHMARK(NearestColorIndexed)->Unit(benchmark::kMicrosecond);

// A large image, with a run of one colour here and there as in a rendered scene.
void ConformToDefaultPalette(benchmark::State& state)
{
    const auto totem = Vyko::Singleton<Common::SMessageTotem>::Create(new Common::SMessageTotem());
    const auto palette = DefaultPalette();
    const auto source = SceneLikePixels(1024, 1024);
    const auto image = Tools::PixelArray::Filled({1024, 1024}, {});
    for (auto _ : state)
    {
        state.PauseTiming();
        std::memcpy(image->Data(), source.data(), image->GetByteSize());
        state.ResumeTiming();
        image->ConformToPalette(*palette);
        benchmark::DoNotOptimize(image->Data());
    }
    state.SetItemsProcessed(state.iterations() * 1024 * 1024);
    state.counters["megapixels/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1024 * 1024 / 1e6,
                                                        benchmark::Counter::kIsRate);
}
BENCHMARK(ConformToDefaultPalette)->Unit(benchmark::kMillisecond)->UseRealTime();

// A small image: conforming it must not pay for an index it hardly uses.
void ConformSmallImage(benchmark::State& state)
{
    const auto totem = Vyko::Singleton<Common::SMessageTotem>::Create(new Common::SMessageTotem());
    const auto palette = DefaultPalette();
    const auto source = SceneLikePixels(16, 16);
    const auto image = Tools::PixelArray::Filled({16, 16}, {});
    for (auto _ : state)
    {
        std::memcpy(image->Data(), source.data(), image->GetByteSize());
        image->ConformToPalette(*palette);
        benchmark::DoNotOptimize(image->Data());
    }
    state.SetItemsProcessed(state.iterations() * 16 * 16);
}
BENCHMARK(ConformSmallImage)->Unit(benchmark::kMicrosecond);

void ConformSmallImageMeasuringAll(benchmark::State& state)
{
    const auto colors = DefaultColors();
    auto pixels = SceneLikePixels(16, 16);
    for (auto _ : state)
    {
        for (auto& pixel : pixels)
        {
            const Common::Rgb* nearest = MeasureEveryColor(colors, {pixel.m_x, pixel.m_y, pixel.m_z});
            pixel = {nearest->m_r, nearest->m_g, nearest->m_b, pixel.m_w};
        }
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * 16 * 16);
}
BENCHMARK(ConformSmallImageMeasuringAll)->Unit(benchmark::kMicrosecond);
} // namespace
