/*
 * Turns mouse messages on a slider into a clamped integer value, a thumb position and a side
 * effect. HandleMouse grabs, drags, steps or releases the thumb; a drag goes through ValueFromPos
 * to SetValueInternal, which has UpdateRects place the thumb that Render draws. The virtual hooks
 * then add what the slider controls: the base class picks a volume by control id, the opacity
 * class writes its dialog's alpha. The option sliders find one another through the option dialog
 * at the time of use and share the global sound object, which may be null.
 */
#include "gui/CGUISlider.h"

#include <new>

#include "media/device/BaseSpriteSet.h"
#include "media/device/BaseSpriteSet.h"
#include "media/sound/EffectSound.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/sound/CMSound.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"
#include "core/MapNumbers.h"
#include "gui/GuiGameHooks.h"
#include "gui/GuiEvents.h"

using namespace plat;

namespace {
constexpr uint32_t kSliderWhite = 0xFFFFFFFFu, kLit = 0xC8FFFFFFu;

// The looping ambience of the maps that have one: it plays on channel 0, which an effect-volume
// change does not reach, so the effect slider stops it on the grab and restarts it on release.
struct AmbienceRow {
    int theme, firstStage, lastStage;
    int ambience;  // the stage's ambience value, -1 for any
    int slot;
    const char16_t* path;
};
constexpr AmbienceRow kAmbience[] = {
    {3, 70, 79, -1, 478, u"sound/ETC/CY_fishingplace.wav"},
    {11, 1, 7, 1, 462, u"sound/ETC/drizzle.wav"},
    {11, 1, 7, 2, 474, u"sound/ETC/drizzle.wav"},
};

// The first row that fits the current map wins. On theme 11, stage 5, an ambience value of 2 gives
// slot 474, while 0 fits no row. Without the stageAmbience hook the value counts as 0, so only a
// row marked -1 can still match.
const AmbienceRow* CurrentAmbience() {
    for (const AmbienceRow& r : kAmbience)
        if (g_nTheme == r.theme && g_nStage >= r.firstStage && g_nStage <= r.lastStage &&
            (r.ambience < 0 || r.ambience == (g_GuiGameHooks.stageAmbience ? g_GuiGameHooks.stageAmbience() : 0)))
            return &r;
    return nullptr;
}

CGUISlider* OptionSlider(int id) {
    CGUIDialog* options = FindGameDialog(kOptionDialogId);
    return options ? options->GetSlider(id) : nullptr;
}

void SetMusicVolume(int v) {
    if (g_pMSound) g_pMSound->SetMusicVolume(v);
}
void SetEffectVolume(int v) {
    if (g_pMSound) g_pMSound->SetEffectVolume(v);
}
// Slider 17033 moves the other two with it and sets both volumes.
void ApplyBoth(int v) {
    // SetValueInternal moves the two thumbs without calling their OnDragged, so each volume is set
    // once, by the calls below. A slider that can't be found is skipped and its volume is still
    // set.
    for (int id : {kOptionMusicSlider, kOptionEffectSlider})
        if (CGUISlider* s = OptionSlider(id)) s->SetValueInternal(v, false);
    SetMusicVolume(v);
    SetEffectVolume(v);
}

// The effect sounds read their volume from the option dialog through this reader.
struct EffectVolumeSource {
    // The reader is registered during static initialisation, when no dialog need exist yet. It
    // looks the slider up at each call and keeps no pointer, so it gives 100 until the slider is
    // there.
    EffectVolumeSource() { SetEffectVolumeReader([] { return OptionSliderValue(kOptionEffectSlider); }); }
} g_effectVolumeSource;
}  // namespace

int OptionSliderValue(int id) {
    CGUISlider* s = OptionSlider(id);
    return s ? s->m_nValue : 100;
}

CGUISlider::CGUISlider(CGUIDialog* dialog) : CGUIControl(dialog) { m_nType = GUI_CONTROL_SLIDER; }
CGUISlider::~CGUISlider() = default;

// Starts at 100 rather than the base's 50, because 100 is the value that AlphaFor turns into a
// fully opaque 255.
CGUISlider_Opacity::CGUISlider_Opacity(CGUIDialog* dialog) : CGUISlider(dialog) { m_nValue = 100; }
CGUISlider_Opacity::~CGUISlider_Opacity() = default;

void CGUISlider::UpdateRects() {
    CGUIControl::UpdateRects();
    // The thumb is a square as wide as the control is high, first centred on the left edge and
    // then shifted by m_nButtonX. For a control 200 wide and 14 high with value 50 of 0 to 100,
    // m_nButtonX is 100 and the thumb spans 93 to 107 from the left edge.
    m_rcButton = m_rcBoundingBox;
    m_rcButton.right = m_rcButton.left + RectHeight(m_rcBoundingBox);
    const int half = RectWidth(m_rcButton) / 2;
    m_rcButton.left -= half;
    m_rcButton.right -= half;
    const int width = RectWidth(m_rcBoundingBox);
    // An empty range or a zero width has no position to divide out: the thumb stays at the left.
    m_nButtonX = 0;
    if (m_nMax > m_nMin && width > 0)
        m_nButtonX = static_cast<int>(static_cast<float>(width) * static_cast<float>(m_nValue - m_nMin) /
                                      static_cast<float>(m_nMax - m_nMin));
    m_rcButton.left += m_nButtonX;
    m_rcButton.right += m_nButtonX;
}

void CGUISlider::SetValueInternal(int value, bool) {
    // An empty or reversed range leaves just one legal value, the minimum.
    if (m_nMax <= m_nMin) value = m_nMin;
    else if (value < m_nMin) value = m_nMin;
    else if (value > m_nMax) value = m_nMax;
    if (value == m_nValue) return;
    m_nValue = value;
    UpdateRects();
}

void CGUISlider::SetRange(int min, int max) {
    m_nMin = min;
    m_nMax = max;
    // Puts the present value through the clamp again: a value of 50 under a new range of 0 to 20
    // becomes 20.
    SetValueInternal(m_nValue, false);
}

int CGUISlider::ValueFromPos(int x) const {
    const int width = RectWidth(m_rcBoundingBox);
    if (m_nMax <= m_nMin || width <= 0) return m_nMin;
    const float ratio = static_cast<float>(static_cast<double>(m_nMax - m_nMin) / width);
    // Adding 0.5 before the cast rounds to the nearest step for results of zero and up. With width
    // 200 and range 0 to 100, 51 pixels from the left gives 25.5 + 0.5 = 26. The result isn't
    // clamped, so an x outside the control gives a value outside the range, which SetValueInternal
    // cuts.
    return static_cast<int>((x - m_rcBoundingBox.left) * ratio + m_nMin + 0.5);
}

// The thumb sticks out by half its width at either end of the range, so the bounding box alone
// would miss the outer half of a thumb at the minimum or maximum.
bool CGUISlider::ContainsPoint(int x, int y) { return PtInRect(m_rcBoundingBox, x, y) || PtInRect(m_rcButton, x, y); }

void CGUISlider::OnMouseLeave() {
    m_bMouseOver = false;
    // This also ends a drag: later moves are ignored until the thumb is grabbed again.
    m_bPressed = false;
    g_pControlMouseOver = nullptr;
}

void CGUISlider::OnGrab() {
    if (m_nID == kOptionEffectSlider && g_pMSound && CurrentAmbience()) g_pMSound->StopChannel(-1);
}

void CGUISlider::OnDragged() {
    switch (m_nID) {
    case kOptionMusicSlider:
        SetMusicVolume(m_nValue);
        break;
    case kOptionEffectSlider:
        SetEffectVolume(m_nValue);
        break;
    case kOptionBothSlider:
        ApplyBoth(m_nValue);
        break;
    default:
        break;
    }
}

bool CGUISlider::OnClickAtThumb() {
    if (m_nID == kOptionMusicSlider) SetMusicVolume(m_nValue);
    return false;
}

void CGUISlider::OnStepped() {
    if (m_nID == kOptionBothSlider) ApplyBoth(m_nValue);
}

void CGUISlider::OnReleased() {
    if (m_nID != kOptionEffectSlider || !g_pMSound) return;
    // The row is looked up afresh rather than kept from the grab, so the sound started belongs to
    // the map current at the release.
    if (const AmbienceRow* r = CurrentAmbience()) PlayChannelSound(0, r->slot, r->path, 0, 1);
}

void CGUISlider_Opacity::OnDragged() {
    // AlphaFor(50) is 115 + 25 = 140. The range must not go above 100: 101 already gives 257,
    // which the cast to a byte would wrap to 1.
    if (m_pDialog) m_pDialog->m_cAlpha = static_cast<uint8_t>(AlphaFor(m_nValue));
}

bool CGUISlider_Opacity::OnClickAtThumb() {
    OnDragged();
    return false;
}

bool CGUISlider::HandleMouse(uint32_t msg, int x, int y, uintptr_t, intptr_t) {
    if (!m_bActive || !m_bVisible || msg < WM_MOUSEMOVE || msg > WM_LBUTTONDBLCLK) return false;
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (PtInRect(m_rcButton, x, y)) {
            m_bPressed = true;
            m_nDragX = x;
            // Keeps the distance between thumb and mouse, so the thumb doesn't jump to the pointer
            // on the first move. Grabbed at x 253 with m_nButtonX 50, the offset is -203; a move
            // to x 263 then asks for the value at 60 pixels from the left edge.
            m_nDragOffset = m_nButtonX - x;
            if (!m_bHasFocus && m_pDialog) m_pDialog->RequestFocus(this);
            OnGrab();
            return true;
        }
        if (!PtInRect(m_rcBoundingBox, x, y)) return false;
        if (x == m_rcBoundingBox.left + m_nButtonX) return OnClickAtThumb();
        // A click beside the thumb moves the value by 1, whatever the distance. m_bPressed stays
        // false, so the button-up that follows sends no event.
        SetValueInternal(m_nValue + (x > m_rcBoundingBox.left + m_nButtonX ? 1 : -1), true);
        OnStepped();
        return true;
    case WM_MOUSEMOVE:
        if (!m_bPressed) return false;
        SetValueInternal(ValueFromPos(m_rcBoundingBox.left + m_nDragOffset + x), true);
        OnDragged();
        return true;
    case WM_LBUTTONUP:
        if (!m_bPressed) return false;
        // Cleared before the event goes out, so a handler that looks at the slider finds it
        // already released.
        m_bPressed = false;
        plat::win::ReleaseCapture();
        CGUIDialog::ClearFocus();
        if (m_pDialog) m_pDialog->SendEvent(EVENT_SLIDER_VALUE_CHANGED, true, this);
        OnReleased();
        return true;
    default:
        return false;
    }
}

void CGUISlider::Render() {
    if (!m_bActive || !m_pDialog) return;
    uint32_t colour = kSliderWhite;
    int offset = 0;
    if (m_bVisible) {
        if (m_bPressed) {
            offset = 1;
            colour = kLit;
        } else if (m_bMouseOver) {
            colour = kLit;
        }
    }
    const int x = m_pDialog->m_x + m_x + m_nButtonX + offset, y = m_pDialog->m_y + m_y + offset;
    const bool option = m_nID == kOptionMusicSlider || m_nID == kOptionEffectSlider || m_nID == kOptionBothSlider;
    // The two holders of "slider.spr": the option window's thumb and the common one.
    jSprite* sprite = g_apSlider[option ? 0 : 1];
    jSpriteFrame* frame = sprite && sprite->GetFrameCount() > 0 ? sprite->GetFrame(0) : nullptr;
    if (!frame) return;
    if (option) frame->DrawEx(x, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
    else frame->DrawStretch(x, y, 6, 14, 1, colour);
}

namespace {
// Both kinds are set up alike: size, range, then the value without an event.
template <typename Slider>
bool AddSliderOf(CGUIDialog* d, int id, int x, int y, int width, int height, int min, int max, int value, bool keep,
                 Slider** out) {
    Slider* c = new (std::nothrow) Slider(d);
    // Written before the checks, so a caller must go by the return value and not by a non-null
    // pointer.
    if (out) *out = c;
    if (!c || !d->AddControl(c)) return false;
    c->m_nID = id;
    c->SetLocation(x, y);
    c->SetSize(width, height);
    // The range must come before the value: against the default 0 to 100, a value of 300 meant for
    // a range of 0 to 500 would be cut to 100.
    c->SetRange(min, max);
    c->SetValueInternal(value, false);
    c->m_bKeep = keep;
    c->m_bVisible = true;
    return true;
}
}  // namespace

bool CGUIDialog::AddSlider(int id, int x, int y, int width, int height, int min, int max, int value, bool keep,
                           CGUISlider** out) {
    return AddSliderOf(this, id, x, y, width, height, min, max, value, keep, out);
}

bool CGUIDialog::AddOpacitySlider(int id, int x, int y, int width, int height, int min, int max, int value, bool keep,
                                  CGUISlider_Opacity** out) {
    return AddSliderOf(this, id, x, y, width, height, min, max, value, keep, out);
}

// Both slider kinds carry GUI_CONTROL_SLIDER and derive from CGUISlider, so the cast holds for an
// opacity slider too.
CGUISlider* CGUIDialog::GetSlider(int id) { return static_cast<CGUISlider*>(GetControl(id, GUI_CONTROL_SLIDER)); }
