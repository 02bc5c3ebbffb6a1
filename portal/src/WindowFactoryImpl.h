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
};
} // namespace Window
