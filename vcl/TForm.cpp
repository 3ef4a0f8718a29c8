// SPDX-License-Identifier: MIT
#include "vcl/TForm.h"

#include "vcl/Exceptions.h"
#include "vcl/Peers.h"
#include "vcl/Round.h"
#include "vcl/TMethodLookup.h"
#include "vcl/TPropertyValue.h"
#include "vcl/TScreen.h"
#include "vcl/TWidgetSet.h"

#include <algorithm>
#include <cassert>
#include <iterator>

namespace vcl {

namespace {

// The colour a stored value names; throws EReadError for a name that is no colour.
TColor ColorOf(const TPropertyValue& Value)
{
    const std::optional<TColor> color = IdentToColor(Value.AsIdentifier());
    if (!color)
        throw EReadError("unknown colour " + Value.Text);
    return *color;
}

}

TForm::TForm(TComponent* Owner)
    : TControl(Owner)
{
}

TForm::~TForm()
{
    // The controls' windows live inside the form's, so they must go while it still exists.
    m_controls.clear();
    DestroyComponents();
}

void TForm::SetCaption(std::string Caption)
{
    if (Caption == m_caption)
        return;
    m_caption = std::move(Caption);
    if (m_peer)
        m_peer->SetCaption(m_caption);
}

void TForm::SetColor(TColor Color)
{
    if (Color == m_color)
        return;
    m_color = Color;
    if (m_peer)
        ShowColors();
}

void TForm::SystemColorsChanged()
{
    if (m_peer)
        ShowColors();
}

void TForm::ShowColors()
{
    const gdi::Color color = ColorToRGB(m_color);
    if (color != m_shownColor) {
        m_shownColor = color;
        m_peer->SetColor(color);
    }
    const gdi::Color textColor = ColorToRGB(m_font.Color);
    if (textColor != m_shownTextColor) {
        m_shownTextColor = textColor;
        m_peer->SetTextColor(textColor);
    }
}

int TForm::ScaleX(int Design) const
{
    const TLayoutRatio ratio = LayoutRatio(m_textHeight, m_storedLayout.TextHeight);
    return MulDiv(Design, ratio.M, ratio.D);
}

int TForm::ScaleY(int Design) const
{
    const TLayoutRatio ratio = LayoutRatio(m_textHeight, m_storedLayout.TextHeight);
    return MulDiv(Design, ratio.M, ratio.D);
}

TControl* TForm::ActiveControl() const
{
    TControl* first = nullptr;
    int firstOrder = 0;
    for (TControl* control : m_controls) {
        if (!control->CanFocus())
            continue;
        const int order = control->TabOrder();
        if (!first || order < firstOrder) {
            first = control;
            firstOrder = order;
        }
    }
    return first;
}

TControl* TForm::NextTabStop(const TControl& From, TTabDirection Direction) const
{
    std::vector<TControl*> stops;
    std::copy_if(m_controls.begin(), m_controls.end(), std::back_inserter(stops),
        [](const TControl* control) { return control->CanFocus(); });
    if (stops.empty())
        return nullptr;
    std::stable_sort(
        stops.begin(), stops.end(), [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
    const auto from = std::find(stops.begin(), stops.end(), &From);
    if (from == stops.end())
        return Direction == TTabDirection::Forward ? stops.front() : stops.back();
    const std::size_t at = std::size_t(from - stops.begin());
    const std::size_t next = Direction == TTabDirection::Forward ? at + 1 : at + stops.size() - 1;
    return stops[next % stops.size()];
}

void TForm::Loaded()
{
    m_minimumClientWidth = Width() - FrameWidth;
    m_minimumClientHeight = Height() - FrameHeight;
    m_storedLayout = Layout();
    // The stored layout was made for a font at the form's resolution, the lowest it is scaled to.
    m_storedLayout.PixelsPerInch = m_pixelsPerInch;
}

TFormLayout TForm::Layout() const
{
    std::string texts;
    for (const TControl* control : m_controls)
        texts += control->ShownCharacters();
    TFormLayout layout {m_font.Name, std::move(texts), m_font.PixelsPerInch, m_textHeight,
        {Left(), Top(), Left() + Width(), Top() + Height()}, m_minimumClientWidth, m_minimumClientHeight, {}};
    for (const TControl* control : m_controls)
        layout.Controls.push_back(control->ControlLayout());
    return layout;
}

void TForm::LayOut(const TScreen& Screen)
{
    const TFormLayout layout = LayoutFor(m_storedLayout, m_font, Screen);
    const bool changed = layout != Layout();
    ApplyLayout(layout);
    // A shown form laid out anew draws its pictures again, at their new sizes, as when it first showed.
    if (changed && m_active)
        Deliver([this] {
            if (OnActivate)
                OnActivate(this);
        });
}

void TForm::ApplyLayout(const TFormLayout& Layout)
{
    assert(Layout.Controls.size() == m_controls.size() && "a layout of this form");
    m_textHeight = Layout.TextHeight;
    m_minimumClientWidth = Layout.MinimumClientWidth;
    m_minimumClientHeight = Layout.MinimumClientHeight;
    m_font.PixelsPerInch = Layout.PixelsPerInch;
    m_font.Name = Layout.Face;
    const gdi::Rect& bounds = Layout.Bounds;
    SetBounds(bounds.left, bounds.top, bounds.Width(), bounds.Height());
    if (m_peer) {
        // The window system's font is sized for the screen the window is on, which may be new.
        m_peer->SetFont(m_font);
        m_peer->SetMinimumClientSize(m_minimumClientWidth, m_minimumClientHeight);
    }
    for (std::size_t i = 0; i < m_controls.size(); ++i)
        m_controls[i]->SetControlLayout(Layout.Controls[i]);
}

void TForm::CreatePeer(TWidgetSet& WidgetSet, TFormPeer*)
{
    LayOut(ScreenAt(WidgetSet, m_storedLayout.Bounds.left, m_storedLayout.Bounds.top));
    m_peer = WidgetSet.CreateFormPeer(*this);
    m_widgetSet = &WidgetSet;
    // The place first: it tells the window system which screen the window is made on.
    UpdatePeerBounds();
    m_peer->SetCaption(m_caption);
    m_shownColor.reset();
    m_shownTextColor.reset();
    ShowColors();
    m_peer->SetFont(m_font);
    m_peer->SetMinimumClientSize(m_minimumClientWidth, m_minimumClientHeight);
    for (const ShortCutAction& action : m_shortCuts)
        m_peer->AddShortCut(action.ShortCut);
    for (TControl* control : m_controls)
        control->CreatePeer(WidgetSet, m_peer.get());
}

void TForm::AddShortCut(TShortCut ShortCut, TNotifyEvent OnClick)
{
    assert(!ShortCut.Empty() && "an empty shortcut is never pressed");
    for (ShortCutAction& action : m_shortCuts) {
        if (action.ShortCut == ShortCut) {
            action.OnClick = std::move(OnClick);
            return;
        }
    }
    m_shortCuts.push_back({ShortCut, std::move(OnClick)});
    if (m_peer)
        m_peer->AddShortCut(ShortCut);
}

bool TForm::ShortCutPressed(TShortCut ShortCut)
{
    for (const ShortCutAction& action : m_shortCuts) {
        if (action.ShortCut == ShortCut) {
            if (const TNotifyEvent& onClick = action.OnClick)
                Deliver([this, onClick] { onClick(this); });
            return true;
        }
    }
    return false;
}

void TForm::Show()
{
    // Activated before its window shows, once laid out for its screen: the first picture is then
    // drawn when the window first paints, with no empty one before it.
    Activate();
    if (m_peer)
        m_peer->Show();
    if (TControl* control = ActiveControl())
        control->SetFocus();
}

void TForm::Activate()
{
    // One form and no other: it becomes the active form once, when it first shows, and stays it.
    if (m_active)
        return;
    m_active = true;
    if (OnActivate)
        OnActivate(this);
}

bool TForm::ReadProperty(std::string_view Name, const TPropertyValue& Value, const TMethodLookup& Methods)
{
    if (Name == "Caption") {
        SetCaption(Value.AsString());
    } else if (Name == "Color") {
        SetColor(ColorOf(Value));
    } else if (Name == "Font.Name") {
        m_font.Name = Value.AsString();
    } else if (Name == "Font.Height") {
        m_font.Height = Value.AsInteger();
    } else if (Name == "Font.Charset") {
        // Fonts are found by name and text is Unicode: the stored character set chooses nothing.
        (void)Value.AsIdentifier();
    } else if (Name == "Font.Color") {
        m_font.Color = ColorOf(Value);
    } else if (Name == "Font.Style") {
        if (Value.Kind != TPropertyValue::TKind::Set)
            throw EReadError("a set was expected");
        m_font.Style = 0;
        for (const std::string& item : Value.Items) {
            const std::optional<TFontStyle> style = IdentToFontStyle(item);
            if (!style)
                throw EReadError("unknown font style " + item);
            m_font.Style |= unsigned(*style);
        }
    } else if (Name == "PixelsPerInch") {
        m_pixelsPerInch = Value.AsInteger();
        if (m_pixelsPerInch <= 0)
            throw EReadError("PixelsPerInch must be positive");
    } else if (Name == "TextHeight") {
        m_textHeight = Value.AsInteger();
        if (m_textHeight <= 0)
            throw EReadError("TextHeight must be positive");
    } else if (Name == "OnActivate") {
        OnActivate = Methods.Method(Value.AsIdentifier());
    } else {
        return TControl::ReadProperty(Name, Value, Methods);
    }
    return true;
}

TControlPeer* TForm::Peer() const
{
    return m_peer.get();
}

}
