#include "app/ui/x11_windows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

// Xlib's macros (None, Bool ...) clash with gtest's names, so it comes last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace kestrin {
namespace {

// A window of "another program": a bare X client made here.
TEST(X11Windows, FindsAWindowByItsExactTitleAndAsksItToClose) {
  const char* display_name = std::getenv("DISPLAY");
  if (!display_name || !*display_name) GTEST_SKIP() << "no X11 display";
  Display* d = XOpenDisplay(nullptr);
  if (!d) GTEST_SKIP() << "X11 display not reachable";
  Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 50, 50, 0, 0, 0);
  XStoreName(d, w, "Dream");
  Atom wm_delete = XInternAtom(d, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(d, w, &wm_delete, 1);
  // The process the window names as its owner, as toolkits set it.
  Atom net_pid = XInternAtom(d, "_NET_WM_PID", False);
  unsigned long pid = 31337;
  XChangeProperty(d, w, net_pid, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&pid), 1);
  XSelectInput(d, w, StructureNotifyMask);
  XMapWindow(d, w);
  for (XEvent e;;) {
    XNextEvent(d, &e);
    if (e.type == MapNotify) break;
  }

  EXPECT_TRUE(x11::WindowExists("Dream"));
  EXPECT_FALSE(x11::WindowExists("Drea"));
  EXPECT_FALSE(x11::WindowExists("Dream 2"));
  EXPECT_EQ(x11::WindowPid("Dream"), std::optional<std::int64_t>(31337));
  EXPECT_EQ(x11::WindowPid("Dream 2"), std::nullopt);
  EXPECT_TRUE(x11::AskWindowToClose("Dream"));

  bool asked = false;
  for (int i = 0; i < 100 && !asked; ++i) {
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == ClientMessage && static_cast<Atom>(e.xclient.data.l[0]) == wm_delete) {
        asked = true;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(asked);
  XDestroyWindow(d, w);
  XCloseDisplay(d);
  EXPECT_FALSE(x11::AskWindowToClose("Dream"));
}

}  // namespace
}  // namespace kestrin
