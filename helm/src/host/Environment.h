#pragma once
// Owns every service of the system but the message log. Construction calls each library's factory
// in the system's dependency order and registers each instance before the next factory runs;
// destruction releases them in exact reverse order, so every service still finds, while it is
// destroyed, all the services made before it. Main thread only.
#include <toolbelt/Singleton.h>

#include <deque>
#include <memory>
#include <span>

namespace Core
{
class Environment
{
public:
    struct Impl
    {
        class AnchorRoot
        {
        public:
            virtual ~AnchorRoot() = default;
        };

        // Releasing the anchor unregisters the service and deletes it through its interface.
        template <class T>
        class Anchor final : public AnchorRoot
        {
        public:
            explicit Anchor(T* instance) : m_handle(Vyko::Singleton<T>::Create(instance)) {}

        private:
            std::shared_ptr<Vyko::Singleton<T>> m_handle;
        };
    };

    using Anchors = std::deque<Impl::AnchorRoot*>;
    // One step of the construction: makes and registers one service, or ticks the frame utility.
    using Row = void (*)(Anchors& anchors);

    // The rows of the system's services in their order; what the default constructor builds. A
    // test's environment may leave rows out or put its own at a row's place.
    static std::span<const Row> SystemRows();

    // The system's services.
    Environment();
    // Services of the given rows, in their order.
    explicit Environment(std::span<const Row> rows);
    ~Environment();
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    // The row of a service: calls the factory and registers the instance under T. An instance
    // the registry refuses is deleted again, so a failed row leaves nothing behind.
    template <class T, T* (*Factory)()>
    static void Service(Anchors& anchors)
    {
        std::unique_ptr<T> instance(Factory());
        std::unique_ptr<Impl::AnchorRoot> anchor(new Impl::Anchor<T>(instance.get()));
        instance.release();
        anchors.push_back(anchor.get());
        anchor.release();
    }

private:
    void Release() noexcept;

    Anchors m_anchors;
};
} // namespace Core
