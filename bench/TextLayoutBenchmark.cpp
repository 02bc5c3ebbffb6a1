// Laying out a text asks the glyph atlas for every character, so the layout should cost little
// beyond those look-ups. Goal: 10,000 characters (250 texts of 40) at 24 pixels with their glyphs
// cached take at most 1.5 times the bare look-ups (GetGlyph and GetKerning per character) and
// under 3 ms. The renderer is the recording fake, so only the layout and the mesh hand-over count.
#include "Text.h"

#include <artkit/Tools.h>
#include <bedrock/FrameUtility.h>
#include <bedrock/MessageTotem.h>
#include <bedrock/RuntimeUniqueId.h>
#include <flourish/Effects.h>
#include <testsupport/FakeConfigFile.h>
#include <testsupport/FakeMessageLog.h>
#include <testsupport/FakePrism.h>
#include <testsupport/FakeTimeProvider.h>
#include <testsupport/Registered.h>
#include <testsupport/TempInstallation.h>

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
const Ui::TextStyle Style{"Lato", 24, {250, 250, 250}};
constexpr std::size_t TextCount = 250;
constexpr std::size_t TextLength = 40;

// Lines of 40 characters cut from a running text of mixed words, each starting elsewhere.
std::vector<std::wstring> Lines()
{
    const std::wstring prose = L"Rails, 12 wagons and 3 stations: the quick brown fox jumps over the lazy dog. "
                               L"Wagon loads of Coal, Grain & Timber reach Harbour Town by 7 AM! ";
    std::vector<std::wstring> lines;
    for (std::size_t line = 0; line < TextCount; ++line)
    {
        std::wstring text;
        for (std::size_t index = 0; index < TextLength; ++index)
        {
            text += prose[(line * 7 + index) % prose.size()];
        }
        lines.push_back(text);
    }
    return lines;
}

// The services a text reaches, made once for both benchmarks: the factories refuse a second call.
struct Setting
{
    Setting()
    {
        m_installation.CopyInstalledContent("fonts");
        m_installation.Enter();
        m_tools.emplace(::Test::Registered<Tools::Content::STools>::Adopt(Tools::ManufactureArtkit()));
        Vyko::Singleton<Common::SMessageTotem>::Instance()->DrawableSize.Write({1280, 720});
        m_frames->Tick();
        for (const auto& line : Lines())
        {
            auto text = Ui::MakeText("Line" + std::to_string(m_texts.size()), line, Style, 5);
            text->Show();
            m_texts.push_back(text);
        }
    }

    ::Test::TempInstallation m_installation;
    ::Test::Registered<Common::Log::SMessageLog, ::Test::FakeMessageLog> m_log;
    ::Test::Registered<Common::Config::SConfigFile, ::Test::FakeConfigFile> m_config;
    ::Test::Registered<Common::STimeProvider, ::Test::FakeTimeProvider> m_clock;
    ::Test::Registered<Common::SFrameUtility> m_frames =
        ::Test::Registered<Common::SFrameUtility>::Adopt(Common::ManufactureFrameUtility());
    ::Test::Registered<Common::Unique::SRuntimeUniqueId> m_ids =
        ::Test::Registered<Common::Unique::SRuntimeUniqueId>::Adopt(Common::Unique::Manufacture());
    ::Test::Registered<Sfx::SEffects> m_effects = ::Test::Registered<Sfx::SEffects>::Adopt(Sfx::ManufactureEffects());
    ::Test::Registered<Vulkan::SPrism, ::Test::FakePrism> m_prism;
    std::optional<::Test::Registered<Tools::Content::STools>> m_tools;
    std::vector<boost::intrusive_ptr<Ui::IText>> m_texts;
};

Setting& Shared()
{
    static Setting setting;
    return setting;
}

void TextLayout(benchmark::State& state)
{
    std::vector<Ui::Text*> texts;
    for (const auto& text : Shared().m_texts)
    {
        texts.push_back(&dynamic_cast<Ui::Text&>(*text));
    }
    for (auto _ : state)
    {
        for (Ui::Text* text : texts)
        {
            text->Relayout();
            benchmark::DoNotOptimize(text->GetRenderable());
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * TextCount * TextLength));
}
BENCHMARK(TextLayout)->Unit(benchmark::kMillisecond);

void GlyphLookUps(benchmark::State& state)
{
    Shared();
    const auto lines = Lines();
    const auto atlas = Vyko::Singleton<Tools::Content::STools>::Instance()->GetGlyphAtlas();
    const Tools::FontSpec font{Style.m_font, Style.m_size, Style.m_color};
    for (auto _ : state)
    {
        for (const auto& line : lines)
        {
            wchar_t previous = 0;
            for (const wchar_t character : line)
            {
                benchmark::DoNotOptimize(atlas->GetGlyph(character, font));
                benchmark::DoNotOptimize(atlas->GetKerning(previous, character, font));
                previous = character;
            }
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * TextCount * TextLength));
}
BENCHMARK(GlyphLookUps)->Unit(benchmark::kMillisecond);
} // namespace
