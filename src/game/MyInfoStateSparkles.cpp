// The HUD's blinks of full charge items and the small particle sparkles the state throws over
// the HUD, the processing window, the pip control and the gauges, one step of each per frame.
#include <algorithm>
#include <cstdlib>

#include "core/ScreenSize.h"
#include "data/CItemManager.h"
#include "features/CGtEvent.h"
#include "game/MyInfoState.h"
#include "game/MyInfoStateUpdate.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "media/device/jSprite.h"
#include "protocol/CharacterView.h"
#include "stage/MyStage.h"
#include "ui/GuiUtilities.h"
#include "ui/ItemProcessWindow.h"

namespace {

// Throws short-lived particles over the interface; each Throw method of the state is an
// independent step that hands particles to an emitter in m_apEmitter or returns without effect. A
// step finds its dialog, derives a position from the control or gauge it decorates, and goes
// through ThrowIconSparkles or ThrowStill, except ThrowSlotSparkle, which calls AddEffect itself.
// Missing dialogs, sprites or frames end a step quietly. The chances and offsets come from
// std::rand, so adding or reordering calls changes what later steps draw. The only state written
// here is m_bStepSparkOnce, which ThrowStepSpark clears.
constexpr int kHud = 18000, kChargeDialog = 18669, kChargeSlot = 18670;
constexpr int kProcessWindow = 800000, kPipDialog = 70820, kFirstPip = 70822;

// A speed of the sparkles: one rand() call, -0.98 to 1.0.
float Speed() { return static_cast<float>((std::rand() % 100 + 1) / 50.0 - 1.0); }

// The icon sparkle of the charge items: a small icon that falls with a random drift.
void ThrowIconSparkles(CParticleManager* e, int iconItem, float x, float y) {
    jSprite* sprite = GetItemIconSprite(iconItem);
    jMotion* motion = GetItemSpritePack(iconItem);
    if (!e || !sprite || !motion) return;
    // The two speeds are drawn in separate statements because C++ leaves the order of evaluating
    // arguments open; drawn inside the AddEffect call, vx and vy could swap their random numbers.
    const float vy = Speed();
    const float vx = Speed();
    e->AddEffect(1016, sprite, motion, 0, x, y, 1, 0.5f, 0, false, 0, vx, vy, 0.0f, 0.2f, 1, true);
}

// A still particle of an effect: the gauge and experience tips and the step spark.
void ThrowStill(CParticleManager* e, int kind, int effect, float x, float y, int count, float scale) {
    jSprite* sprite = GetEffectSprite(effect);
    jMotion* motion = GetEffectMotion(effect);
    if (!e || !sprite || !motion) return;
    e->AddEffect(kind, sprite, motion, 0, x, y, count, 0.0f, 0, false, 0, 0.0f, 0.0f, 0.0f, scale, 1, true);
}

// One in `chance` (rand() % chance is 0); a chance of 0 never throws.
bool RollSparkles(int chance) { return chance > 0 && std::rand() % chance == 0; }

// The width of a frame of a sprite, or -1 when the sprite has no such frame.
int FrameWidth(jSprite* sprite, int frame) {
    // -1 stands for "no frame", so a real width of 0 remains valid; the callers test for a
    // negative width before they place anything.
    if (!sprite || frame >= sprite->GetFrameCount()) return -1;
    jSpriteFrame* f = sprite->GetFrame(frame);
    RECT r{0, 0, 0, 0};
    if (!f || !f->GetSizeRect(&r)) return -1;
    return RectWidth(r);
}

// The sprite of the HUD statics 18001 and 18003 (they share it).
jSprite* HudSprite(CGUIDialog* hud) {
    // A null hud is accepted and gives a null sprite, which FrameWidth turns into -1, so callers
    // need no check of their own. A static without a sprite is passed over for the next one.
    for (int id : {18001, 18003})
        if (CGUIStatic* s = hud ? hud->GetStatic(id) : nullptr; s && s->m_pSprite) return s->m_pSprite;
    return nullptr;
}

// The charge sparkle of one item over the HUD.
void ChargeSparkle(CParticleManager* e, const _ITEM_INFO& item, const CGUIDialog& hud) {
    const ItemRec8510000* rec = g_ItemManager.FindItem8510000(item.nItemID);
    if (!rec) return;
    // With bound 51, a half-full item gives n = 25 and a chance of 1 in 26; a full one gives n =
    // 50 and 1 in 1, a sparkle on every call.
    if (!RollSparkles(ChargeSparkleChance(item.sPercent, rec->d1[0], 51))) return;
    const float x = static_cast<float>(hud.m_x + 8 + std::rand() % 24);
    const float y = static_cast<float>(hud.m_y + 8 + std::rand() % 24);
    ThrowIconSparkles(e, 9900004, x, y);
}

}  // namespace

// Turns a fill level into the N of "1 in N" for RollSparkles, where 0 means never. The fuller the
// item, the smaller N: with bound 51, 10 of 100 gives n = 5 and N = 46.
int ChargeSparkleChance(double value, double limit, int bound) {
    if (limit == 0.0) return 0;
    const double n = value / limit * 50.0;
    // Below one fiftieth of the limit nothing sparkles. The negated comparison also catches NaN,
    // which n < 1.0 would let through to the integer cast.
    if (!(n >= 1.0)) return 0;
    // A value past its limit would make the chance 1 in 0 or less: it is then 1 in 1.
    const int whole = n >= bound - 1 ? bound - 1 : static_cast<int>(n);
    // whole lies between 1 and bound - 1, so the result lies between 1 and bound - 1 and is usable
    // as a divisor for rand().
    return bound - whole;
}

void MyInfoState::ThrowChargeSparkles() {
    const CGUIDialog* hud = FindGameDialog(kHud);
    if (!hud) return;
    // Both items sparkle over the same HUD corner but through separate emitters, and each makes
    // its own roll.
    ChargeSparkle(m_apEmitter[1], m_aEquip[5], *hud);
    ChargeSparkle(m_apEmitter[2], g_OtherCharInfo.aItem[5], *hud);
}

void MyInfoState::ThrowChargeSlotSparkle() {
    if (IsLeagueArenaMap2()) return;
    CGUIDialog* d = FindGameDialog(kChargeDialog);
    const CGUISlot* slot = d ? d->GetSlot(kChargeSlot) : nullptr;
    if (!slot || slot->m_nShownId <= 0) return;
    const ItemRec8800000* rec = g_ItemManager.FindItem8800000(slot->m_nShownId);
    if (!rec) return;
    const int32_t full = static_cast<int32_t>(rec->d1);
    // Bound 52 makes a full slot (n = 50) sparkle 1 time in 2; 1 in 1 needs n of at least 51, a
    // value 2 percent above full.
    if (!RollSparkles(ChargeSparkleChance(m_nField59, full, 52))) return;
    const float x = static_cast<float>(d->m_x + 8 + std::rand() % 24);
    const float y = static_cast<float>(d->m_y + 8 + std::rand() % 24);
    // The icon depends on the item shown in the slot. Other ids leave through the default case,
    // after the roll and both offsets have already used up their random numbers.
    int icon = 0;
    switch (slot->m_nShownId) {
        case 8849051: icon = 9900003; break;
        case 8849052: icon = 9900002; break;
        case 8849053: icon = 9900001; break;
        default: return;
    }
    ThrowIconSparkles(m_apEmitter[1], icon, x, y);
}

void MyInfoState::ThrowSlotSparkle() {
    if (!m_bSlotSparkle || !m_apEmitter[4]) return;
    // nSelection doubles as the id of the selected control: it picks the effect here and finds the
    // slot below. Another selection leaves effect at 0 and throws nothing.
    const int32_t c = g_ItemProcessWindow.nSelection;
    const int effect = c == 800001 || c == 800003 ? 109 : c == 800002 ? 110 : 0;
    if (effect == 0) return;
    CGUIDialog* d = FindGameDialog(kProcessWindow);
    CGUIControl* frame = d ? d->FindControl(800004) : nullptr;
    CGUIControl* slot = d ? d->FindControl(c) : nullptr;
    if (!frame || !slot) return;
    // The middle of the frame, shifted and scattered by 0 to 17 pixels: with a frame 40 wide the
    // offset from the dialog and slot position runs from 12 to 29.
    const int x = d->m_x + std::rand() % 18 + frame->m_width / 2 - 8 + slot->GetX();
    const int y = d->m_y + std::rand() % 18 + frame->m_height / 2 - 10 + slot->GetY();
    jSprite* sprite = GetEffectSprite(effect);
    jMotion* motion = GetEffectMotion(effect);
    if (!sprite || !motion) return;
    m_apEmitter[4]->AddEffect(1016, sprite, motion, 0, static_cast<float>(x), static_cast<float>(y), 1, -1.8f, 0,
                              false, 0, 0.0f, 1.0f, 0.5f, 1.0f, 1, true);
}

void MyInfoState::ThrowGaugeTips() {
    // The maximum is the divisor below, so 0 must leave here; an empty gauge has no tip to mark.
    if (m_sGauge <= 0 || m_sGaugeMax == 0) return;
    const int width = FrameWidth(HudSprite(FindGameDialog(kHud)), 2);
    if (width < 0) return;
    // Pixel length of the filled part: a frame 200 wide at 50 of 100 gives w = 100, so the tips
    // land at x 179 to 181.
    const int w = static_cast<int>(static_cast<float>(width) * m_sGauge / m_sGaugeMax);
    // Two separate rolls of 1 in 6, so a call throws none, one or two tips.
    for (int i = 0; i < 2; ++i)
        if (RollSparkles(6)) ThrowStill(m_apEmitter[3], 1020, 108, static_cast<float>(79 + w + std::rand() % 3), 40.0f, 1, 0.8f);
    // The extra effect needs an exactly full gauge with its pop still running; it has no roll and
    // is thrown on every call while that holds.
    if (m_sGauge == m_sGaugeMax && m_bGaugePop && m_nGaugePopTicks > 0)
        ThrowStill(m_apEmitter[3], 1020, 163, static_cast<float>(79 + w + std::rand() % 3), 40.0f, 1, m_fGaugePopScale);
}

void MyInfoState::ThrowStepSpark() {
    if (!m_bStepSparkOnce) return;
    CGUIDialog* d = FindGameDialog(kPipDialog);
    const int width = d ? FrameWidth(d->m_pBackgroundSprite, 1) : -1;
    // The pips have consecutive control ids, so a count of 3 picks 70825.
    CGUIStatic* pip = d ? d->GetStatic(kFirstPip + m_nPipCount) : nullptr;
    if (width >= 0 && pip)
        ThrowStill(m_apEmitter[6], 1067, 126, static_cast<float>(pip->GetX() + width - 5),
                   static_cast<float>(pip->GetY() + 3), 10, 1.0f);
    // Cleared even when the dialog, frame or pip was not found: a request is used up by the first
    // call and does not fire later when the dialog appears.
    m_bStepSparkOnce = 0;
}

void MyInfoState::ThrowExpTips() {
    if (g_MyStage.m_nExpRate <= 100 || m_i64ExpMax == 0) return;
    const int width = FrameWidth(HudSprite(FindGameDialog(kHud)), 5);
    if (width < 0) return;
    // Computed in double because the 64-bit experience times the width could overflow an integer.
    // A width of 800 at 25 of 100 gives w = 200, so x is 209 to 211.
    const int w = static_cast<int>(static_cast<double>(width) * static_cast<double>(m_i64Exp) /
                                   static_cast<double>(m_i64ExpMax));
    const float y = static_cast<float>(GetScreenHeight() - 8);
    for (int i = 0; i < 2; ++i)
        if (RollSparkles(6)) ThrowStill(m_apEmitter[5], 1020, 108, static_cast<float>(9 + w + std::rand() % 3), y, 1, 0.8f);
}

void MyInfoState::ThrowWindowSparkle() {
    // There is no roll here: in this window mode every call that finds the control throws one
    // icon.
    if (GetActiveWindowMode() != 500027) return;
    CGUIDialog* d = FindGameDialog(kProcessWindow);
    CGUIControl* c = d ? d->FindControl(800001) : nullptr;
    if (!c) return;
    const float x = static_cast<float>(c->GetX() + d->m_x + 4 + std::rand() % 24);
    const float y = static_cast<float>(c->GetY() + d->m_y + 4 + std::rand() % 24);
    ThrowIconSparkles(m_apEmitter[1], 9900004, x, y);
}
