#pragma once
// Kept apart from the rest of the window layer: SDL's window-manager header brings in X11, whose
// global Window type collides with the namespace Window.
struct SDL_Window;

namespace Platform
{
// The window system's display connection (X11 or Wayland) of the window; null when SDL cannot tell.
void* NativeHandleOf(SDL_Window* window);
} // namespace Platform
