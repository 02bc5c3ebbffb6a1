#pragma once
// What a desktop's window manager would do to a window; Xvfb runs none.
struct SDL_Window;

namespace WindowManagerStandIn
{
// Marks the window hidden in its window-manager state, as a window manager does when the user
// minimises it, and waits until SDL has seen it. False when SDL never reports it minimised.
bool Minimise(SDL_Window* window);
} // namespace WindowManagerStandIn
