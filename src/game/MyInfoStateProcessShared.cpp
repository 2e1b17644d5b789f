// The pieces every item-processing step uses: budgets, slots, throws, the glow and the sends.
#include <cstdlib>

#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "game/MyInfoStateProcess.h"
#include "game/MyInfoStateProcessAnim.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/UILoaders.h"
#include "media/PackLookup.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/sound/EffectSound.h"
#include "net/CFieldServer.h"
#include "ui/GameLookups.h"

// Gives the item-processing steps their common tools: finding slots and their items, swinging the
// glow, throwing icons and swirls, and playing the success animation. The effect objects and glow
// fields of the MyInfoState passed in carry the state from one call to the next. A throw is paid
// from the budget the caller names, if it names one. Dialogs and their controls are looked up
// again on each call, and a missing one makes the call do nothing or return null.
UIAnimSlot g_aUIAnim[kUIAnimSlots];

namespace itemprocess {

ProcessBudgets g_ProcessBudgets;

namespace {
constexpr int kIconItem = 9900004;
constexpr int kSwirlEffect = 2905;
// Counter values at which ThrowIcon may spawn, in rising order. A run uses the first entries only,
// so ten throws end at 73.
constexpr int kThrowFrames[20] = {1, 7, 17, 27, 31, 36, 47, 51, 65, 73, 81, 86, 94, 101, 111, 117, 121, 128, 134, 143};

void PlayThrowSound() { PlayEffectSound(16, u"sound/Cha_Effect/Cha_dssuction.wav", 0, 0); }

bool IsThrowFrame(int counter, int throws) {
    for (int i = 0; i < throws && i < 20; ++i)
        if (kThrowFrames[i] == counter) return true;
    return false;
}
}  // namespace

CGUISlot* SlotOf(int dialogId, int slotId) {
    CGUIDialog* d = FindGameDialog(dialogId);
    return d ? d->GetSlot(slotId) : nullptr;
}

int TabOf(int32_t itemId) { return g_ItemManager.GetInvenTab(itemId, 1); }

// A source index of 0 or more passes whatever the item's tab; the tab decides only for a slot
// without a source. A null slot fails, so callers may use the pointer once this returns true.
bool NeedsTab(const CGUISlot* c, int tab) { return c && (TabOf(c->m_nShownId) == tab || c->m_nSourceIndex >= 0); }

_ITEM_INFO ItemAt(const MyInfoState& s, const CGUISlot* c) {
    _ITEM_INFO item;
    if (c) s.GetItem(&item, static_cast<unsigned>(c->m_nSourcePage), static_cast<unsigned>(c->m_nSourceIndex));
    return item;
}

void ShowInSlot(CGUISlot* c, int32_t itemId, int page, int index) {
    if (!c) return;
    c->m_nShownId = itemId;
    c->m_nSourcePage = page;
    c->m_nSourceIndex = index;
}

void ShowWindowButtons(bool with800015) {
    CGUIDialog* d = FindGameDialog(kWindow);
    if (!d) return;
    for (int id : {800014, 800015, 800016}) {
        if (id == 800015 && !with800015) continue;
        if (CGUIButton* b = d->GetButton(id)) b->SetVisible(true);
    }
}

void ClickWindowControl(int controlId) {
    CGUIDialog* d = FindGameDialog(kWindow);
    if (!d) return;
    if (CGUIControl* c = d->FindControl(controlId)) d->SendEvent(257, true, c);
}

// Swings between 50 and 255, with m_nField180 as the direction. The turn comes when a step would
// pass the limit, so with step 5 the value rests at 255 for one extra call and a full swing takes
// 84 calls.
void MoveGlow(MyInfoState& s, int step) {
    if (s.m_nField180 == 0) {
        s.m_nField179 += step;
        if (s.m_nField179 > 255) {
            s.m_nField179 = 255;
            s.m_nField180 = 1;
        }
    } else {
        s.m_nField179 -= step;
        if (s.m_nField179 < 50) {
            s.m_nField179 = 50;
            s.m_nField180 = 0;
        }
    }
}

bool AnyInUse(const MyInfoState& s, int kind) {
    for (const jObject& o : s.m_aEffectObject)
        if (o.m_bActive && o.m_nKind == kind) return true;
    return false;
}

void Retarget(MyInfoState& s, float x, float y, float z) {
    for (jObject& o : s.m_aEffectObject) {
        if (!o.m_bActive) continue;
        o.SetTarget(x, y, z);
        // The remainder is 0 to 49, so speeds run from 15.0 to 19.9.
        o.m_fSpeed = static_cast<float>(150 + std::rand() % 50) / 10.0f;
    }
}

// The counter must move on between calls, or the same frame throws again. A budget of 0.5 still
// buys a throw and ends at -0.5; sound and budget are spent even when no object was spawned.
void ThrowIcon(MyInfoState& s, float& budget, int counter, const IconThrow& t) {
    if (!IsThrowFrame(counter, t.throws) || !(budget > 0.0f)) return;
    jObject* o = s.SpawnEffectObject(GetItemIconSprite(kIconItem), GetItemSpritePack(kIconItem), t.kind, 0, t.x, t.y,
                                     0, 1, t.scale);
    if (o) {
        o->m_fSpeed = t.speed;
        if (t.target) o->SetTarget(t.tx, t.ty, 0.0f);
    }
    PlayThrowSound();
    budget -= 1.0f;
}

void ThrowSwirl(MyInfoState& s, float* budget, int kind, double x, double y, int v) {
    if (budget && !(*budget > 0.0f)) return;
    if (jObject* o = s.SpawnEffectObject(GetEffectSprite(kSwirlEffect), GetEffectMotion(kSwirlEffect), kind, 0, x, y,
                                         0, 1, 1.0f))
        o->m_nValue = v;
    PlayThrowSound();
    if (budget) *budget -= 1.0f;
}

// Both swirls share one sound and one unit of budget.
void ThrowSwirlPair(MyInfoState& s, float& budget, int kind, double x1, double y1, double x2, double y2, int v) {
    if (!(budget > 0.0f)) return;
    for (const double* p : {&x1, &x2}) {
        const double y = p == &x1 ? y1 : y2;
        if (jObject* o = s.SpawnEffectObject(GetEffectSprite(kSwirlEffect), GetEffectMotion(kSwirlEffect), kind, 0, *p,
                                             y, 0, 1, 1.0f))
            o->m_nValue = v;
    }
    PlayThrowSound();
    budget -= 1.0f;
}

// Pages start at 1, the array at 0. Searching from the end makes the highest index win: an item at
// 3 and 17 gives 17.
int LastOnPage(const MyInfoState& s, int page, int32_t itemId) {
    if (page < 1 || page > MyInfoState::kInvenPages) return -1;
    for (int i = GetInvenSlotCount(page) - 1; i >= 0; --i)
        if (s.m_aInven[page - 1][i].nItemID == itemId) return i;
    return -1;
}

void StartSuccessAnimation(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= kUIAnimSlots) return;
    // Loading into locals first leaves the slot's current animation untouched when the load fails.
    jSprite* sprite = nullptr;
    jMotion* motion = nullptr;
    if (!LoadUIAnimation(sprite, u"RainbowSuccess_Effect.spr", motion, u"RainbowSuccess_Effect.mot")) {
        delete sprite;
        delete motion;
        return;
    }
    UIAnimSlot& slot = g_aUIAnim[slotIndex];
    // The slot owns all three: the old object goes with the pictures it was drawn from.
    delete slot.pObject;
    delete slot.pSprite;
    delete slot.pMotion;
    slot.pSprite = sprite;
    slot.pMotion = motion;
    slot.pObject = new jObject;
    jObject& o = *slot.pObject;
    o.SetSprite(sprite);
    o.m_pMotion = motion;
    o.ChangeAction(0);
    o.SetFrame(0);
    o.SetAction(0);
    o.m_bShow = true;
    o.m_bFlag = true;
    o.SetLoop(false);
}

void SendRequest(const void* record, int length) { g_FieldServer.Send(record, length); }

}  // namespace itemprocess
