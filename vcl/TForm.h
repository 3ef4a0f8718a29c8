// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TColor.h"
#include "vcl/TControl.h"
#include "vcl/TFont.h"

#include <memory>
#include <string>
#include <vector>

namespace vcl {

class TFormPeer;
class TPublished;
struct TRect;

// A top-level window holding controls at fixed places. Left, Top, Width and Height are the window's
// outer bounds as laid out on a platform whose sizeable frame is FrameWidth x FrameHeight pixels.
class TForm : public TControl {
public:
    static constexpr int FrameWidth = 8;
    static constexpr int FrameHeight = 34;

    explicit TForm(TComponent* Owner);
    ~TForm() override;

    const std::string& Caption() const { return m_caption; }
    void SetCaption(std::string Caption);
    TColor Color() const { return m_color; }
    void SetColor(TColor Color);
    TFont* Font() { return &m_font; }
    int PixelsPerInch() const { return m_pixelsPerInch; }
    int TextHeight() const { return m_textHeight; }

    int ControlCount() const { return int(m_controls.size()); }
    TControl* Controls(int Index) const { return m_controls.at(std::size_t(Index)); }
    void InsertControl(TControl* Control) { m_controls.push_back(Control); }

    // The control that gets the keyboard focus when the form shows: the focusable one first in tab order.
    [[nodiscard]] TControl* ActiveControl() const;

    TNotifyEvent OnActivate;
    bool Active() const { return m_active; }

    // Builds the form's components from its stored description.
    void ReadDescription(const TPublished& Published);
    // Shows the window; the form then becomes the application's active form.
    void Show();

    TFormPeer* FormPeer() const { return m_peer.get(); }
    // Creates the window and its controls', first scaling the layout where the font renders at another
    // text height than the one the form was laid out with. A layout that would not fit the screen's
    // work area is scaled less, font and all, but never below the stored one; the window is then
    // moved inside the work area.
    void CreatePeer(TWidgetSet& WidgetSet, TFormPeer* Parent) override;
    bool ReadProperty(std::string_view Name, const TPropertyValue& Value, const TReader& Reader) override;

protected:
    TControlPeer* Peer() const override;

private:
    void Activate();
    // Sets the font's resolution to the screen's, or lower where the layout scaled to it would not fit
    // Area, and returns the font's text height there.
    int FittingTextHeight(TWidgetSet& WidgetSet, const TRect& Area);

    std::string m_caption;
    TColor m_color = clBtnFace;
    TFont m_font;
    int m_pixelsPerInch = 96;
    int m_textHeight = 13;
    std::vector<TControl*> m_controls;
    std::unique_ptr<TFormPeer> m_peer;
    bool m_active = false;
};

}
