#pragma once
// The horizontal sliders: a thumb dragged along the control or nudged one step by a click on
// the track beside it, over an integer range; the release reports 1281. The plain slider
// carries the option window's volumes, the opacity slider its own dialog's alpha. Only the
// thumb is drawn; the track is part of the dialog's picture.
#include <cstdint>

#include "gui/CGUIControl.h"

class CGUISlider : public CGUIControl {
public:
    explicit CGUISlider(CGUIDialog* dialog = nullptr);
    ~CGUISlider() override;

    bool HandleMouse(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) override;
    void UpdateRects() override;
    void OnMouseLeave() override;
    bool ContainsPoint(int x, int y) override;
    void Render() override;

    // Clamps to the range and, when the value changes, moves the thumb; no event.
    void SetValueInternal(int value, bool fromInput);
    void SetValue(int value) { SetValueInternal(value, false); }
    int GetValue() const { return m_nValue; }
    void SetRange(int min, int max);
    // The value under screen x. An empty range or a control of width 0 gives the minimum.
    int ValueFromPos(int x) const;

    int32_t m_nValue = 50;
    int32_t m_nMin = 0;
    int32_t m_nMax = 100;
    int32_t m_nDragX = 0;
    int32_t m_nDragOffset = 0;
    int32_t m_nButtonX = 0;
    bool m_bPressed = false;
    RECT m_rcButton{0, 0, 0, 0};
    bool m_bActive = true;

protected:
    // What a slider does besides moving: on the grab, while dragged, on a track click at the
    // thumb's own offset (whose result HandleMouse returns), after a track step, on release.
    virtual void OnGrab();
    virtual void OnDragged();
    virtual bool OnClickAtThumb();
    virtual void OnStepped();
    virtual void OnReleased();
};

// The same control setting its dialog's alpha from the value instead of sound volumes.
class CGUISlider_Opacity : public CGUISlider {
public:
    explicit CGUISlider_Opacity(CGUIDialog* dialog = nullptr);
    ~CGUISlider_Opacity() override;

    // The dialog alpha of a value: 0 gives 25, 100 gives 255.
    static int AlphaFor(int value) { return value * 230 / 100 + 25; }

protected:
    void OnGrab() override {}
    void OnDragged() override;
    bool OnClickAtThumb() override;
    void OnStepped() override {}
    void OnReleased() override {}
};

// The value of slider `id` of the option dialog; 100 while the dialog or the slider is missing.
int OptionSliderValue(int id);
