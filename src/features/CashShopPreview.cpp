// The preview's operations: putting the player's own look back, dropping a package from the
// preview, random looks of random-box items and the three preview figures.
#include <cstring>

#include "core/TextUtil.h"
#include "features/CashShop.h"
#include "media/PackLookup.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Clock.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "stage/PlayerAppearanceRules.h"

static_assert(sizeof(PKT_SC_544) == kCashShopBalloonBytes);

namespace {

// A random-box item's looks: base + (rand() mod span).
struct RandomLookRange {
    // lo and hi are both included; the results run from base to base + span - 1.
    int32_t lo, hi, base, span;
};
// Item 9220022 falls in the first range and yields 9210061 to 9210064. The ranges do not overlap,
// so their order does not matter.
constexpr RandomLookRange kRandomLooks[] = {
    {9220021, 9220024, 9210061, 4}, {9220031, 9220034, 9210071, 4}, {9220041, 9220041, 9210011, 3},
    {9220051, 9220053, 9210021, 3}, {9220061, 9220061, 9210041, 3}, {9220071, 9220073, 9210031, 3},
    {9220081, 9220084, 9210051, 4}, {9220091, 9220094, 9210081, 4}, {9220101, 9220101, 9210091, 4},
    {9220111, 9220111, 9210101, 4}, {9220121, 9220125, 9210111, 4}, {9220131, 9220134, 9210121, 4},
    {9220141, 9220146, 9210131, 4},
};

// The preview figure slot of an item, -1 for an item without one.
int PreviewObjectSlot(int32_t itemId) {
    if (itemId >= 8893000 && itemId <= 8893999) return 0;
    if (itemId >= 8894000 && itemId <= 8894999) return 1;
    if (itemId >= 8895000 && itemId <= 8895999) return 2;
    return -1;
}

}  // namespace

// Returns the preview to what CaptureOwnLook saved and clears the selections of all sub-tabs but
// 1151.
void CashShop::ResetPreview() {
    jObject_MyPlayer* me = g_pMyPlayer;
    if (!me) return;
    std::memcpy(m_PreviewCharInfo, m_CharInfo, sizeof m_PreviewCharInfo);
    m_byPreviewMode = 0;
    me->m_nPlateDecoration = m_nSavedDisplay;
    g_MyStage.SetPlayerBalloon(PreviewBalloonRecord(me->m_nServerId));
    // Read before the fill below, which would overwrite it with -1.
    const int32_t kept = Selected(1151);
    std::fill(std::begin(m_anSelected), std::end(m_anSelected), -1);
    SetSelected(1151, kept);
}

// The wide buffer is one element longer than the saved text and starts as zeros, so the conversion
// finds an end even if the saved text fills its array. The last byte of the narrow text is forced
// to 0 in case the conversion fills all 30.
PKT_SC_544 CashShop::PreviewBalloonRecord(int32_t playerId) const {
    char text[30] = {};
    char16_t wide[sizeof m_szSavedBalloon / sizeof(char16_t) + 1] = {};
    std::memcpy(wide, m_szSavedBalloon, sizeof m_szSavedBalloon);
    WideToAnsi(text, wide, g_nCodePage, static_cast<int>(sizeof text));
    text[sizeof text - 1] = 0;
    return MakeBalloonRecord(playerId, m_nSavedBalloonItem, text, std::strlen(text) + 1);
}

// Drops the selected package if one of its items is of the given kind, and remembers its row and
// sub-tab. A negative kind does nothing.
void CashShop::DropPackagePreview(int kind) {
    if (kind < 0) return;
    for (int subTab = 1152; subTab <= 1156; ++subTab) {
        const int32_t selected = Selected(subTab);
        if (selected < 0) continue;
        // Only the first package list with a selection is looked at.
        if (selected >= CashShopItemLists::kRows) return;
        // The index was checked against both ends above, and Packages is not null for 1152 to
        // 1156.
        const _CASHSHOP_PACKAGE& package = m_Lists.Packages(subTab)[selected];
        for (const _CASHSHOP_ITEM& item : package.aItem) {
            if (GetItemKind(item.nItemID) != kind) continue;
            m_nDroppedPackage = selected;
            SetSelected(subTab, -1);
            m_abPackageDropped[subTab - 1152] = 1;
            return;
        }
        return;
    }
}

void CashShop::PickRandomLook(int32_t* out, int32_t itemId) {
    if (!out) return;
    for (const RandomLookRange& r : kRandomLooks)
        if (itemId >= r.lo && itemId <= r.hi) {
            *out = r.base + plat::Rand() % r.span;
            return;
        }
    // An item outside the table gets one of nine looks: tens 2 and ones 1 give 9210032.
    const int tens = plat::Rand() % 3;
    const int ones = plat::Rand() % 3;
    *out = 9210011 + 10 * tens + ones;
}

// The shop owns the returned figure, which lives until its slot is filled again. Null means that
// the item has no slot or lacks a sprite or motion.
jObject* CashShop::SetPreviewObject(int32_t itemId) {
    const int slot = PreviewObjectSlot(itemId);
    if (slot < 0) return nullptr;
    delete m_apPreviewObj[slot];
    // Cleared at once, because the return on a missing sprite or motion would otherwise leave a
    // pointer to the deleted figure.
    m_apPreviewObj[slot] = nullptr;
    jSprite* sprite = GetAvatarSprite(itemId);
    jMotion* motion = GetAvatarMotion(itemId);
    if (!sprite || !motion) return nullptr;
    auto* o = new jObject;
    o->SetSprite(sprite);
    o->m_pMotion = motion;
    o->m_nKind = 0;
    o->m_bActive = true;
    o->SetDirection(1);
    o->SetScale(1.0f);
    o->SetLoop(true);
    o->SetAction(0);
    o->SetFrame(0);
    o->SetPos(212.0, 184.0);
    o->ResetTime();
    o->m_bShow = true;
    m_apPreviewObj[slot] = o;
    return o;
}

void CashShop::HidePreviewObjects() {
    for (jObject* o : m_apPreviewObj)
        if (o && o->m_bShow) {
            // The figures are hidden and reset but not freed; they keep their slots until
            // SetPreviewObject or Open() replaces them.
            o->m_bShow = false;
            o->Reset();
        }
}

void CashShop::ResetPreviewAvatar() { m_PreviewAvatar.Reset(); }
