#pragma once
// Where the 640 x 480 screen lies in a window or a page's canvas: scaled by a whole
// factor, centred, black borders around it. The one mapping between window and screen
// coordinates, shared by the backends that show the screen.

namespace zar {

struct ScreenPlacement {
    int x = 0, y = 0, w = 0, h = 0;  // destination rectangle in window pixels
    int factor = 1;                  // 0 when the window is smaller than the screen
};

// The largest whole factor by which the screen fits into an area, at least 1.
int WholeScaleFactor(int areaW, int areaH);

// The destination rectangle for a window of this size. A window smaller than the
// screen gets the screen shrunk to fit, keeping its proportions.
ScreenPlacement PlaceScreen(int windowW, int windowH);

struct ScreenPoint {
    long x, y;
};

// The screen pixel under a window point; points on the borders give the nearest
// edge pixel.
ScreenPoint WindowToScreen(const ScreenPlacement& p, int wx, int wy);

// The window point at the centre of a screen pixel.
void ScreenToWindow(const ScreenPlacement& p, long sx, long sy, int& wx, int& wy);

// A part of the screen: columns x0 .. x1 - 1 by rows y0 .. y1 - 1.
struct ScreenArea {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

ScreenArea WholeScreen();
ScreenArea Union(ScreenArea a, ScreenArea b);
ScreenArea ClipToScreen(ScreenArea a);

struct WindowRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The window pixels that show an area: exactly those whose screen pixel (by
// WindowToScreen) lies in it.
WindowRect DestinationOf(const ScreenPlacement& p, ScreenArea a);

}  // namespace zar
