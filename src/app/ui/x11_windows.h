#pragma once
// Top-level windows of other programs on the X11 display, found by their exact title.

#include <cstdint>
#include <optional>
#include <string>

namespace kestrin::x11 {

// False as well when there is no X11 display (another platform, or no display at all).
bool WindowExists(const std::string& title);
// The process id the window's program gave it (_NET_WM_PID): none when there is no such
// window, 0 when the window names no process.
std::optional<std::int64_t> WindowPid(const std::string& title);
// Sends the window the close request its own close box would (WM_DELETE_WINDOW).
bool AskWindowToClose(const std::string& title);

}  // namespace kestrin::x11
