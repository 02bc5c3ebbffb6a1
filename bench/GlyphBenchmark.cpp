// Text layout asks the glyph atlas for every character of every text each time it is built, so
// a cached glyph must cost far less than rendering one. Goal: a cached line of 60 characters
// costs less than rendering a single glyph.
#include "GlyphAtlas.h"
#include "LSFreetypeAccessor.h"
#include "TextureAtlas.h"

#include <bedrock/MessageTotem.h>
#include <testsupport/FakeRuntimeUniqueId.h>
#include <testsupport/Registered.h>
#include <testsupport/TempInstallation.h>

#include <benchmark/benchmark.h>

#include <optional>

namespace
{
const std::wstring line = L"The quick brown fox jumps over the lazy dog, again and again.";

// An installation with the interface font and the services the glyph atlas reaches for.
struct FontSetting
{
    FontSetting()
    {
        m_installation.CopyInstalledContent("fonts");
        m_installation.Enter();
        m_fonts.emplace();
    }

    Test::TempInstallation m_installation;
    Test::Registered<Common::SMessageTotem> m_totem;
    Test::Registered<Common::Unique::SRuntimeUniqueId, Test::FakeRuntimeUniqueId> m_ids;
    std::optional<Test::Registered<Tools::LSFreetypeAccessor>> m_fonts;
};

void CachedLineOfGlyphs(benchmark::State& state)
{
    FontSetting setting;
    Tools::GlyphAtlas atlas(new Tools::TextureAtlas({512, 512}, {55, 155, 255, 255}));
    const Tools::FontSpec font{"Lato", 16, {255, 255, 255}};
    atlas.GetGlyphs(line, font);
    for (auto _ : state)
    {
        for (const wchar_t character : line)
        {
            benchmark::DoNotOptimize(atlas.GetGlyph(character, font));
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}
BENCHMARK(CachedLineOfGlyphs);

void RenderOneGlyph(benchmark::State& state)
{
    FontSetting setting;
    const auto factory = setting.m_fonts->get()->GetGlyphFactory({"Lato", 16, {}});
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(factory->LoadGlyph(u'g', 16));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RenderOneGlyph);
} // namespace
