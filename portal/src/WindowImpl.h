/*
 * Declares the SDL-backed IWindow implementation; SDL_Window is only forward-declared, so code
 * that includes this header does not need SDL's headers.
 */
#pragma once
#include <portal/Window.h>

#include <memory>
#include <string>

struct SDL_Window;

namespace Window
{
class WindowImpl final : public IWindow
{
public:
    WindowImpl(const std::string& title, Vyko::two_dimensional_coordinate<unsigned short> size, bool fullScreen);
    ~WindowImpl() override;

    void SetFullScreen(bool on) override;
    void SetResolution(const Vyko::two_dimensional_coordinate<unsigned short>& size) override;
    Vyko::two_dimensional_coordinate<unsigned short> GetSize() override;
    Vyko::two_dimensional_coordinate<unsigned short> GetDrawableSize() override;
    float GetAspectRatio() override;
    void* GetNativeHandle() override;
    void SetTitleSuffix(const std::string& suffix) override;
    InstanceExtensions GetVulkanInstanceExtensions() override;
    VkSurfaceKHR CreateVulkanSurface(VkInstance instance) override;

private:
    // {0,0} while minimised, otherwise what SDL measures, each side cut to 16 bits.
    Vyko::two_dimensional_coordinate<unsigned short> MeasuredSize(void (*measure)(SDL_Window*, int*, int*)) const;

    // Base title, left unchanged for log lines and for SetTitleSuffix to append to.
    std::string m_title;
    // Last requested full-screen state; SetFullScreen compares against it and the destructor saves
    // it.
    bool m_fullScreen = false;
    // Holds the SDL window with SDL_DestroyWindow as its deleter; the destructor resets it after
    // measuring the size.
    std::shared_ptr<SDL_Window> m_window;
};

// Neither side of a window is ever below 700 pixels.
Vyko::two_dimensional_coordinate<unsigned short> AtLeastMinimumSize(Vyko::two_dimensional_coordinate<unsigned short> size);
} // namespace Window
