#pragma once
#include <bedrock/FrameUtility.h>


namespace Common
{
class FrameUtilityImpl;

class FrameReactorImpl final : public IFrameReactor
{
public:
    FrameReactorImpl(FrameUtilityImpl& owner, std::uint64_t serial, std::uint64_t periodMicroseconds);
    // Leaves the owner's walk, so a released reactor is never called again.
    ~FrameReactorImpl() override;

    void SetCallback(FrameCallback callback) override;
    void Clear() override;

    // Calls the callback with the frame number when the period has passed since the last call;
    // a new reactor is due at its first Tick.
    void CallIfDue(std::uint64_t frameNumber);
    // The owner is going away first; releasing this reactor later must not reach it.
    void Detach() { m_owner = nullptr; }

private:
    FrameCallback m_callback;
    FrameUtilityImpl* m_owner;
    std::uint64_t m_serial;
    std::uint64_t m_period;
    std::uint64_t m_lastCall = 0;
    bool m_called = false;
};
} // namespace Common
