// Conforming an image to the default palette, and the indexed nearest-colour search against
// measuring every palette colour. Goals: the index at least 4 times faster than measuring all,
// conforming at least 50 megapixels per second.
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

std::vector<Common::Rgb> RandomQueries()
{
    std::mt19937 random(3);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<Common::Rgb> queries(4096);
    for (auto& query : queries)
    {
        query = {static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random)),
                 static_cast<std::uint8_t>(byte(random))};
    }
    return queries;
}

// The plain search the index must beat: measure every colour, keep all at the smallest distance.
std::vector<Common::Rgb> MeasureEveryColor(const std::vector<Common::Rgb>& colors, const Common::Rgb& query)
{
    std::vector<Common::Rgb> nearest;
    float best = std::numeric_limits<float>::max();
    for (const auto& color : colors)
    {
        const float red = static_cast<float>(color.m_r - query.m_r);
        const float green = static_cast<float>(color.m_g - query.m_g);
        const float blue = static_cast<float>(color.m_b - query.m_b);
        const float distance = std::sqrt(red * red + green * green + blue * blue);
        if (distance < best)
        {
            best = distance;
            nearest.assign(1, color);
        }
        else if (distance == best)
        {
            nearest.push_back(color);
        }
    }
    return nearest;
}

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

void NearestColorIndexed(benchmark::State& state)
{
    const Tools::NearestColorIndex index(DefaultColors());
    const auto queries = RandomQueries();
    for (auto _ : state)
    {
        for (const auto& query : queries)
        {
            benchmark::DoNotOptimize(index.FindNearest(query));
        }
    }
    state.SetItemsProcessed(state.iterations() * queries.size());
}
BENCHMARK(NearestColorIndexed)->Unit(benchmark::kMicrosecond);

void NearestColorMeasuringAll(benchmark::State& state)
{
    const auto colors = DefaultColors();
    const auto queries = RandomQueries();
    for (auto _ : state)
    {
        for (const auto& query : queries)
        {
            benchmark::DoNotOptimize(MeasureEveryColor(colors, query));
        }
    }
    state.SetItemsProcessed(state.iterations() * queries.size());
}
BENCHMARK(NearestColorMeasuringAll)->Unit(benchmark::kMicrosecond);
} // namespace
