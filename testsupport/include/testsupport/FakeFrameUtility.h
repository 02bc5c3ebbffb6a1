#pragma once
// A frame utility for tests whose objects make frame reactors (an orthographic camera, a refresh
// timer) on a stage that never ticks: reactors are handed out and never called, tasks are queued
// and never run. Unlike the real one it registers no message totem, so it sits beside
// HeadlessRenderer, which brings its own. Header-only.
#include <bedrock/FrameUtility.h>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <utility>

namespace Test
{
class FakeFrameUtility final : public Common::SFrameUtility
{
public:
    boost::intrusive_ptr<Common::IFrameReactor> CreateReactor(std::uint64_t) override { return new Reactor(); }
    std::uint64_t Schedule(Common::FrameTaskFunction, std::uint64_t, std::uint64_t) override { return ++m_lastTask; }
    void Cancel(std::uint64_t) override {}
    void Tick() override {}

private:
    class Reactor final : public Common::IFrameReactor
    {
    public:
        void SetCallback(Common::FrameCallback callback) override { m_callback = std::move(callback); }
        void Clear() override { m_callback = nullptr; }

    private:
        Common::FrameCallback m_callback;
    };

    std::uint64_t m_lastTask = 0;
};
} // namespace Test
