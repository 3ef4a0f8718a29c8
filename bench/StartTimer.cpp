// SPDX-License-Identifier: MIT
// Times how long each of two programs takes from its start to its first correct picture on an X
// display, started in pairs, one right after the other, and prints the medians of each and the median
// of the pairs' ratios; exits 1 where that ratio is over BOUND. The picture is read from the screen: a
// few pixels of the depth 1 triangle and its frame where the form puts its picture.
//
// sierpinski_start_bench PAIRS PROGRAM PEER BOUND
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The picture's place on the screen: the form's stored place, on a screen without a window manager.
constexpr int PictureLeft = 299;
constexpr int PictureTop = 114;

struct Probe {
    int x, y;
    bool black;
};

// The frame's corners, the triangle's vertices and two pixels inside it and beside it.
constexpr Probe Probes[] {
    {0, 0, true},
    {652, 554, true},
    {5, 5, true},
    {325, 554, true},
    {645, 5, true},
    {325, 200, false},
    {100, 100, false},
    {600, 500, false},
};

bool ShowsPicture(Display* display)
{
    const Window root = DefaultRootWindow(display);
    for (const Probe& probe : Probes) {
        XImage* image = XGetImage(display, root, PictureLeft + probe.x, PictureTop + probe.y, 1, 1, AllPlanes, ZPixmap);
        if (!image)
            return false;
        const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
        XDestroyImage(image);
        if (pixel != (probe.black ? 0x000000 : 0xFFFFFF))
            return false;
    }
    return true;
}

// The screen with nothing on it, so that a picture left over cannot count.
void ClearScreen(Display* display)
{
    XSetWindowBackground(display, DefaultRootWindow(display), 0x808080);
    XClearWindow(display, DefaultRootWindow(display));
    XSync(display, False);
}

// Milliseconds from the start to the first correct picture, or a negative number after 20 seconds.
double TimeToPicture(Display* display, const char* program)
{
    ClearScreen(display);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    double elapsed = -1;
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
        if (ShowsPicture(display)) {
            elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            break;
        }
        usleep(200);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return elapsed;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}

int main(int argc, char** argv)
{
    if (argc != 5 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: %s PAIRS PROGRAM PEER BOUND\n", argv[0]);
        return 2;
    }
    const int pairs = std::atoi(argv[1]);
    const double bound = std::atof(argv[4]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no display\n");
        return 2;
    }
    std::vector<double> program, peer, ratios;
    // The two of a pair start one right after the other, the first of them taking turns. The machine's
    // load changes within seconds, and a pair's ratio leaves out what falls on both; the ratio of the
    // two medians does not: on the shared machine, over runs of 21 pairs, it spread with a standard
    // deviation of 0.035, the median of the pairs' ratios with 0.015 (over 41 pairs, 0.006).
    for (int pair = 0; pair < pairs; ++pair) {
        for (const bool own : {pair % 2 == 0, pair % 2 != 0}) {
            const double ms = TimeToPicture(display, own ? argv[2] : argv[3]);
            if (ms < 0) {
                std::fprintf(stderr, "%s showed no correct picture\n", own ? argv[2] : argv[3]);
                return 1;
            }
            (own ? program : peer).push_back(ms);
        }
        ratios.push_back(program.back() / peer.back());
    }
    XCloseDisplay(display);
    const double ratio = Median(ratios);
    const bool met = ratio <= bound;
    std::printf("start to first correct picture, %d pairs: medians program %.1f ms, plain Qt form %.1f ms; "
                "median of the pairs' ratios %.3f  <= %.2f  %s\n",
        pairs, Median(program), Median(peer), ratio, bound, met ? "met" : "MISSED");
    return met ? 0 : 1;
}
