// A desktop panel as the window managers know one: a dock window along the
// bottom of the screen that reserves its height (a strut), so that the work
// area ends above it. Runs until it is killed.
//   strut_panel HEIGHT
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char* argv[])
{
    const int height = argc > 1 ? std::atoi(argv[1]) : 40;
    Display* display = XOpenDisplay(nullptr);
    if (!display || height <= 0)
        return 1;
    const int screen = DefaultScreen(display);
    const int width = DisplayWidth(display, screen);
    const int top = DisplayHeight(display, screen) - height;
    const Window panel = XCreateSimpleWindow(display, RootWindow(display, screen), 0, top, unsigned(width),
                                             unsigned(height), 0, BlackPixel(display, screen),
                                             WhitePixel(display, screen));
    const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom dock = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(display, panel, type, XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&dock),
                    1);
    // left, right, top, bottom, then the start and end of each along its edge.
    const long strut[12] = {0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1};
    XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(strut), 12);
    XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_STRUT", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(strut), 4);
    XMapWindow(display, panel);
    XFlush(display);
    std::puts("panel shown");
    std::fflush(stdout);
    for (;;)
        pause();
}
