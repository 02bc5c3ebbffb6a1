#pragma once
#include <portal/WindowFactory.h>

namespace Window
{
// SDL's video subsystem runs from the factory's making (ManufactureWindowFactory) to its destruction.
class WindowFactoryImpl final : public SWindowFactory
{
public:
    ~WindowFactoryImpl() override;

    boost::intrusive_ptr<IWindow> CreateWindow() override;
    void SetFailureHandler(WindowSystemFailureHandler handler) override;

    // Once SDL's video runs: the window system's failures reach the handler from then on (on
    // X11; SDL's other drivers report none).
    void CatchFailures();

private:
    void Report(const WindowSystemFailure& failure) const;

    WindowSystemFailureHandler m_failureHandler;
    // The window system's connection that SDL made the windows on; it lasts as long as SDL's video.
    void* m_display = nullptr;
};
} // namespace Window
