// SPDX-License-Identifier: MIT
// Times a key press to the last change of the picture on the X server, for the program and its Qt
// peers, all started on this display: each press sent with XTest, each change of a window's picture
// (its rectangle above the spin box) heard as an XDamage event, nothing polled. A form is raised and
// given the focus in turn, round after round, so that a slower spell of the shared machine falls on
// all alike. In each round every form's depth box is typed the depth below each depth timed; then Up
// (timed, to the depth) and Down (to the depth below) are pressed a few times. A press is over when
// its window's picture has not changed for a while after it first did.
//
// Prints, for each depth, each form's median and 95th percentile in ms; exits 1 where the program's
// 95th percentile is over one frame (16.7 ms) or its median over a peer's.
//
// sierpinski_key_latency SCALE ROUNDS PROGRAM PEER...   (SCALE: the picture's size over the stored)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <poll.h>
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

using Clock = std::chrono::steady_clock;

constexpr int StoredPictureHeight = 555;
constexpr double Frame = 16.7;
// A picture still changing shows a change sooner than this after the last one.
constexpr auto Quiet = std::chrono::milliseconds(120);
constexpr auto GiveUp = std::chrono::seconds(10);
constexpr int PressesPerRound = 4;
constexpr int Depths[] = {1, 7, 13, 2147483647};

struct Form {
    std::string command;
    pid_t pid = 0;
    Window window = 0;
    Damage damage = 0;
    std::vector<std::vector<double>> times = std::vector<std::vector<double>>(std::size(Depths));
};

Display* X = nullptr;
int DamageEvent = 0;
int PictureHeight = StoredPictureHeight;

// The window of a process, shown and as large as its picture at least.
Window WindowOf(pid_t pid)
{
    const Atom pidAtom = XInternAtom(X, "_NET_WM_PID", False);
    const auto start = Clock::now();
    while (Clock::now() - start < std::chrono::seconds(60)) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        XQueryTree(X, DefaultRootWindow(X), &root, &parent, &children, &count);
        for (unsigned int i = 0; i < count; ++i) {
            Atom type = 0;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char* data = nullptr;
            XWindowAttributes attributes;
            if (XGetWindowProperty(
                    X, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data)
                    == Success
                && data && items == 1 && *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(pid)
                && XGetWindowAttributes(X, children[i], &attributes) && attributes.map_state == IsViewable
                && attributes.height > PictureHeight) {
                XFree(data);
                const Window found = children[i];
                XFree(children);
                return found;
            }
            if (data)
                XFree(data);
        }
        if (children)
            XFree(children);
        usleep(50000);
    }
    return 0;
}

void Press(KeySym key, bool control = false)
{
    const KeyCode ctrl = XKeysymToKeycode(X, XK_Control_L);
    if (control)
        XTestFakeKeyEvent(X, ctrl, True, CurrentTime);
    XTestFakeKeyEvent(X, XKeysymToKeycode(X, key), True, CurrentTime);
    XTestFakeKeyEvent(X, XKeysymToKeycode(X, key), False, CurrentTime);
    if (control)
        XTestFakeKeyEvent(X, ctrl, False, CurrentTime);
    XFlush(X);
}

// The time of the last change of the form's picture after the moment, once it has been quiet, or a
// negative number where it did not change.
double LastChangeAfter(const Form& form, Clock::time_point pressed)
{
    Clock::time_point last {};
    bool changed = false;
    for (;;) {
        const auto now = Clock::now();
        if ((changed && now - last > Quiet) || now - pressed > GiveUp)
            break;
        if (!XPending(X)) {
            pollfd wait {ConnectionNumber(X), POLLIN, 0};
            poll(&wait, 1, 5);
            continue;
        }
        XEvent event;
        XNextEvent(X, &event);
        if (event.type != DamageEvent + XDamageNotify)
            continue;
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        if (damage.drawable == form.window && damage.area.y < PictureHeight) {
            last = Clock::now();
            changed = true;
        }
    }
    return changed ? std::chrono::duration<double, std::milli>(last - pressed).count() : -1;
}

void Settle(const Form& form)
{
    LastChangeAfter(form, Clock::now());
}

void Type(const Form& form, long long value)
{
    Press(XK_a, true);
    for (char digit : std::to_string(value))
        Press(XK_0 + (digit - '0'));
    XSync(X, False);
    // Each digit draws; the last drawing is over once the picture has been quiet.
    usleep(50000);
    Settle(form);
}

void Focus(const Form& form)
{
    XRaiseWindow(X, form.window);
    XSetInputFocus(X, form.window, RevertToParent, CurrentTime);
    XSync(X, False);
    Settle(form);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Percentile95(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * 95 / 100)];
}

}

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s SCALE ROUNDS PROGRAM PEER...\n", argv[0]);
        return 2;
    }
    const int scale = std::atoi(argv[1]);
    const int rounds = std::atoi(argv[2]);
    PictureHeight = StoredPictureHeight * scale;
    X = XOpenDisplay(nullptr);
    int error = 0, major = 0, minor = 0;
    if (!X || !XDamageQueryExtension(X, &DamageEvent, &error)
        || !XTestQueryExtension(X, &error, &error, &major, &minor)) {
        std::fprintf(stderr, "no display with XDamage and XTest\n");
        return 2;
    }
    std::vector<Form> forms;
    for (int i = 3; i < argc; ++i)
        forms.push_back({argv[i]});
    for (Form& form : forms) {
        form.pid = fork();
        if (form.pid == 0) {
            execl("/bin/sh", "sh", "-c", ("exec " + form.command).c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        form.window = WindowOf(form.pid);
        if (!form.window) {
            std::fprintf(stderr, "%s showed no window\n", form.command.c_str());
            return 1;
        }
        form.damage = XDamageCreate(X, form.window, XDamageReportRawRectangles);
    }
    int status = 0;
    for (int round = 0; round < rounds && status == 0; ++round) {
        for (std::size_t turn = 0; turn < forms.size(); ++turn) {
            Form& form = forms[(turn + std::size_t(round)) % forms.size()];
            Focus(form);
            for (std::size_t d = 0; d < std::size(Depths); ++d) {
                Type(form, Depths[d] - 1LL);
                for (int press = 0; press < PressesPerRound; ++press) {
                    const auto pressed = Clock::now();
                    Press(XK_Up);
                    const double ms = LastChangeAfter(form, pressed);
                    if (ms < 0) {
                        std::fprintf(
                            stderr, "%s: no change of the picture on Up to %d\n", form.command.c_str(), Depths[d]);
                        status = 1;
                        break;
                    }
                    form.times[d].push_back(ms);
                    Press(XK_Down);
                    Settle(form);
                }
            }
        }
    }
    for (Form& form : forms) {
        kill(form.pid, SIGTERM);
        waitpid(form.pid, nullptr, 0);
    }
    XCloseDisplay(X);
    if (status != 0)
        return status;
    std::printf("key press to the last change of the picture at %dx, %d presses each, ms: median / 95th percentile\n",
        scale, rounds * PressesPerRound);
    for (std::size_t d = 0; d < std::size(Depths); ++d) {
        const double median = Median(forms[0].times[d]);
        const double high = Percentile95(forms[0].times[d]);
        std::printf("depth %-10d", Depths[d]);
        for (const Form& form : forms)
            std::printf("  %s %.2f / %.2f", form.command.substr(form.command.rfind('/') + 1).c_str(),
                Median(form.times[d]), Percentile95(form.times[d]));
        bool met = high <= Frame;
        for (std::size_t peer = 1; peer < forms.size(); ++peer)
            met = met && median <= Median(forms[peer].times[d]);
        std::printf("   95th <= %.1f, median <= peers'  %s\n", Frame, met ? "met" : "MISSED");
        if (!met)
            status = 1;
    }
    return status;
}
