// Effects are set, read and cleared for every brick and instance whose looks change, often for
// whole models at once; these measure one such round per kind of field.
#include <flourish/Effects.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
std::unique_ptr<Sfx::SEffects> effects(Sfx::ManufactureEffects());

void SetReadAndClearAnEffect(benchmark::State& state)
{
    const auto kind = static_cast<Sfx::EffectKind>(state.range(0));
    Sfx::EffectWords words;
    std::uint32_t magnitude = 0;
    for (auto _ : state)
    {
        effects->SetEffect(kind, ++magnitude, words);
        benchmark::DoNotOptimize(effects->GetEffect(kind, words));
        effects->ClearEffect(kind, words);
    }
}
BENCHMARK(SetReadAndClearAnEffect)->Arg(0)->Arg(6)->Arg(10)->Arg(16);

void SetAFraction(benchmark::State& state)
{
    Sfx::EffectWords words;
    float fraction = 0.0f;
    for (auto _ : state)
    {
        fraction += 0.001f;
        effects->SetEffectFraction(Sfx::EffectKind::Translucency, fraction, words);
        benchmark::DoNotOptimize(words);
    }
}
BENCHMARK(SetAFraction);
} // namespace
