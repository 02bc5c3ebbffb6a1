// Every service look-up searches the registry; this measures one look-up among a realistic
// number of registered services.
#include <toolbelt/Singleton.h>

#include <benchmark/benchmark.h>

namespace
{
template <int N>
class IService
{
public:
    virtual ~IService() = default;
};

template <int N>
class Service final : public IService<N>
{
};

template <int... N>
auto RegisterAll(std::integer_sequence<int, N...>)
{
    return std::make_tuple(Vyko::Singleton<IService<N>>::Create(new Service<N>())...);
}

void SingletonInstanceAmongThirtyServices(benchmark::State& state)
{
    const auto handles = RegisterAll(std::make_integer_sequence<int, 30>());
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(Vyko::Singleton<IService<17>>::Instance());
    }
}
BENCHMARK(SingletonInstanceAmongThirtyServices);
} // namespace
