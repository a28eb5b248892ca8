/*
 * Finds top-level windows on the X11 display by exact title. Each public function opens its own
 * connection through Display_, which connects only when DISPLAY is set and closes on scope exit.
 * Around the search it installs a handler that discards X errors, then walks the tree depth-first
 * from the root with Find, and restores the old handler before returning. WindowPid then reads the
 * window's _NET_WM_PID property, and AskWindowToClose sends it a WM_DELETE_WINDOW client message.
 */
#include "app/ui/x11_windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace kestrin::x11 {

namespace {

class Display_ {
 public:
  Display_() {
    // With DISPLAY unset or empty no connection is tried, and get() stays null, which each caller
    // reports as no window.
    const char* name = std::getenv("DISPLAY");
    if (name && *name) d_ = XOpenDisplay(nullptr);
  }
  ~Display_() {
    if (d_) XCloseDisplay(d_);
  }
  ::Display* get() const { return d_; }

 private:
  ::Display* d_ = nullptr;
};

// Prefers the UTF-8 _NET_WM_NAME, reading at most 1024 32-bit units. It falls back to WM_NAME
// through XFetchName when either atom does not exist yet (True interns only existing atoms) or the
// property is absent or empty.
std::string TitleOf(::Display* d, Window w) {
  Atom net_name = XInternAtom(d, "_NET_WM_NAME", True);
  Atom utf8 = XInternAtom(d, "UTF8_STRING", True);
  if (net_name != None && utf8 != None) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, w, net_name, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
      std::string t(reinterpret_cast<char*>(data), count);
      XFree(data);
      if (!t.empty()) return t;
    }
  }
  char* name = nullptr;
  if (XFetchName(d, w, &name) && name) {
    std::string t(name);
    XFree(name);
    return t;
  }
  return {};
}

// Depth-first search, because window managers wrap the program's windows in frames.
Window Find(::Display* d, Window w, const std::string& title, int depth) {
  // Depth 0 is the root, which is never tested itself; only mapped, viewable windows whose title
  // matches exactly count.
  XWindowAttributes attr;
  if (depth > 0 && XGetWindowAttributes(d, w, &attr) && attr.map_state == IsViewable &&
      TitleOf(d, w) == title) {
    return w;
  }
  // Windows are tested at depths 1 to 5, and the children of a depth-5 window are never listed.
  if (depth > 4) return 0;
  Window root, parent, *children = nullptr;
  unsigned int n = 0;
  if (!XQueryTree(d, w, &root, &parent, &children, &n)) return 0;
  // The children are copied out so Xlib's array can be freed before the recursion.
  std::vector<Window> list(children, children + n);
  if (children) XFree(children);
  for (Window c : list) {
    // The first match in depth-first order wins, and XQueryTree lists siblings bottom to top in
    // stacking order.
    if (Window f = Find(d, c, title, depth + 1)) return f;
  }
  return 0;
}

// Returning 0 discards errors such as BadWindow for a window destroyed between being listed and
// being queried, which Xlib's default handler would turn into an exit.
int IgnoreErrors(::Display*, XErrorEvent*) { return 0; }

}  // namespace

bool WindowExists(const std::string& title) {
  Display_ d;
  if (!d.get()) return false;
  // The error handler is process-wide, so each path restores the previous one before returning.
  auto old = XSetErrorHandler(IgnoreErrors);
  bool found = Find(d.get(), DefaultRootWindow(d.get()), title, 0) != 0;
  XSetErrorHandler(old);
  return found;
}

std::optional<std::int64_t> WindowPid(const std::string& title) {
  Display_ d;
  if (!d.get()) return std::nullopt;
  auto old = XSetErrorHandler(IgnoreErrors);
  std::optional<std::int64_t> pid;
  if (Window w = Find(d.get(), DefaultRootWindow(d.get()), title, 0)) {
    // Zero marks a window that was found but names no process, kept apart from nullopt for no
    // window.
    pid = 0;
    Atom net_pid = XInternAtom(d.get(), "_NET_WM_PID", True);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    // Asks for exactly one 32-bit CARDINAL item.
    if (net_pid != None &&
        XGetWindowProperty(d.get(), w, net_pid, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
      // Format 32 properties come as longs, whatever the width of a long.
      if (format == 32 && count == 1) pid = *reinterpret_cast<unsigned long*>(data);
      XFree(data);
    }
  }
  XSetErrorHandler(old);
  return pid;
}

bool AskWindowToClose(const std::string& title) {
  Display_ d;
  if (!d.get()) return false;
  auto old = XSetErrorHandler(IgnoreErrors);
  Window w = Find(d.get(), DefaultRootWindow(d.get()), title, 0);
  if (w) {
    XEvent ev;
    std::memset(&ev, 0, sizeof ev);
    // A WM_PROTOCOLS client message carrying WM_DELETE_WINDOW in its first long is what a window
    // manager's close box sends; the program may still refuse to close.
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(d.get(), "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(d.get(), "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(d.get(), w, False, NoEventMask, &ev);
    XFlush(d.get());
  }
  XSetErrorHandler(old);
  // True only means the request was sent, not that the window closed.
  return w != 0;
}

}  // namespace kestrin::x11
