// SPDX-License-Identifier: MIT
#include "vcl/qt/QtWaylandOutputs.h"

#include "vcl/TOutputScale.h"

#include <QScreen>

#include <wayland-client.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace vcl {

namespace {

// The name the program's messages begin with.
constexpr char ApplicationName[] = VCL_APPLICATION_NAME;

// An output as the compositor describes it: its name (from version 4 of wl_output), its current mode,
// how it is turned, and its scale, the buffers' that Qt draws.
struct Output {
    wl_output* Proxy = nullptr;
    std::string Name;
    int Width = 0;
    int Height = 0;
    int Transform = WL_OUTPUT_TRANSFORM_NORMAL;
    int Scale = 1;
};

void Geometry(
    void* Data, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*, int32_t Transform)
{
    static_cast<Output*>(Data)->Transform = Transform;
}

void Mode(void* Data, wl_output*, uint32_t Flags, int32_t Width, int32_t Height, int32_t)
{
    if (!(Flags & WL_OUTPUT_MODE_CURRENT))
        return;
    static_cast<Output*>(Data)->Width = Width;
    static_cast<Output*>(Data)->Height = Height;
}

void Done(void*, wl_output*)
{
}

void Scale(void* Data, wl_output*, int32_t Factor)
{
    static_cast<Output*>(Data)->Scale = Factor;
}

void Name(void* Data, wl_output*, const char* Name)
{
    static_cast<Output*>(Data)->Name = Name;
}

void Description(void*, wl_output*, const char*)
{
}

const wl_output_listener OutputListener {Geometry, Mode, Done, Scale, Name, Description};

void Global(void* Data, wl_registry* Registry, uint32_t Id, const char* Interface, uint32_t Version)
{
    // An output's name comes with version 4; an older one cannot be matched with Qt's screens.
    if (std::strcmp(Interface, wl_output_interface.name) != 0 || Version < 4)
        return;
    auto& outputs = *static_cast<std::vector<Output>*>(Data);
    outputs.push_back({});
    outputs.back().Proxy = static_cast<wl_output*>(wl_registry_bind(Registry, Id, &wl_output_interface, 4));
}

void GlobalRemove(void*, wl_registry*, uint32_t)
{
}

const wl_registry_listener RegistryListener {Global, GlobalRemove};

// The compositor's outputs; none where it is not reached as Qt reached it, through WAYLAND_DISPLAY,
// whose socket a second connection may share (a WAYLAND_SOCKET is Qt's alone).
std::vector<Output> ReadOutputs()
{
    std::vector<Output> outputs;
    const char* socket = std::getenv("WAYLAND_SOCKET");
    if (socket && *socket)
        return outputs;
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return outputs;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &outputs);
    wl_display_roundtrip(display);
    // The outputs bound, their events come with the next round trip, to listeners whose data no
    // longer moves.
    for (Output& output : outputs)
        wl_output_add_listener(output.Proxy, &OutputListener, &output);
    wl_display_roundtrip(display);
    for (Output& output : outputs)
        wl_output_release(output.Proxy);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return outputs;
}

}

void QtWaylandOutputs::SayWhereResampled(const QScreen& Screen)
{
    static bool said = false;
    static std::string asked;
    const QRect logical = Screen.geometry();
    const std::string name = Screen.name().toStdString();
    const std::string question = name + " " + std::to_string(Screen.devicePixelRatio()) + " "
        + std::to_string(logical.width()) + "x" + std::to_string(logical.height());
    if (said || question == asked || name.empty())
        return;
    asked = question;
    for (const Output& output : ReadOutputs()) {
        if (output.Name != name || output.Scale <= 0)
            continue;
        // Qt draws at the output's whole scale, its own factor (QT_SCALE_FACTOR) set apart: the
        // screen's logical pixels are the compositor's divided by that factor.
        const double factor = Screen.devicePixelRatio() / output.Scale;
        // Turned a quarter, the mode's width runs down the output.
        const bool quarter = output.Transform % 2 == 1;
        const TOutputScale scale {quarter ? output.Height : output.Width, quarter ? output.Width : output.Height,
            int(std::lround(logical.width() * factor)), int(std::lround(logical.height() * factor))};
        if (FitOf(scale, output.Scale) != TOutputFit::Resampled)
            return;
        said = true;
        const bool shrunk = scale.DeviceWidth < output.Scale * scale.LogicalWidth;
        const std::string line = std::string(ApplicationName) + ": у экрана " + name + " дробный масштаб "
            + RatioText(scale, ',') + ": Qt рисует окно в масштабе " + std::to_string(output.Scale)
            + ", а композитор Wayland " + (shrunk ? "уменьшает" : "увеличивает")
            + " его, и рисунок теряет чёткость: наклонные линии выходят пунктиром, рамка пропадает. Чёткий "
              "рисунок даёт целый масштаб экрана.\n";
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        return;
    }
}

}
