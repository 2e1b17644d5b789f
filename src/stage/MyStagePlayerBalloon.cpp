// A player's balloon: the picture of a balloon item in one of three sizes, chosen by the width of
// the text it carries, drawn over the local player or a player in sight until an empty text
// takes it away.
#include <cstring>
#include <memory>

#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "media/PackLookup.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "stage/PlayerAppearanceRules.h"
#include "world/WorldDraw.h"
#include "world/jProject.h"

namespace {

constexpr size_t kTextAt = 12, kTextBytes = 32, kPlayerAt = 44, kItemAt = 48;
constexpr uint8_t kNoBalloon = 255;

// The balloon objects: one per remote-player slot, the last for the local player. A new balloon
// replaces the player's old object.
std::unique_ptr<jObject> g_apBalloonObject[jProject::kPlayers + 1];

struct BalloonSize {
    uint8_t size;
    int dy;
};

// Below 90 pixels of text small, below 180 medium, from 180 large.
BalloonSize SizeForWidth(int width) {
    if (width < 90) return {0, -140};
    if (width < 180) return {1, -135};
    return {2, -130};
}

jObject* NewBalloonObject(std::unique_ptr<jObject>& slot, int32_t item, const BalloonSize& s, int x, int y) {
    auto o = std::make_unique<jObject>();
    o->SetSprite(GetBalloonSprite(item, s.size + 1));
    o->m_pMotion = GetBalloonMotion(item, s.size + 1);
    o->SetAction(0);
    o->SetFrame(0);
    o->m_bShow = true;
    o->m_bActive = true;
    o->SetLoop(true);
    o->SetPos(x, y + s.dy);
    slot = std::move(o);
    return slot.get();
}

jObject_Player* PlayerWithId(int32_t id, int& slot) {
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (p && p->m_bActive && p->m_bShow && p->m_nServerId == id) {
            slot = i;
            return p;
        }
    }
    return nullptr;
}

}  // namespace

void MyStage::SetPlayerBalloon(const PKT_SC_544& record) {
    const uint8_t* r = record.Data();
    int32_t id, item;
    std::memcpy(&id, r + kPlayerAt, sizeof id);
    std::memcpy(&item, r + kItemAt, sizeof item);
    if (!g_pProject || !g_pProject->GetMap() || id < 0) return;
    jObject_MyPlayer* me = id == g_nMyPlayerIndex ? m_pMyPlayer : nullptr;
    int slot = jProject::kPlayers;
    jObject_Player* other = me ? nullptr : PlayerWithId(id, slot);
    if (!me && !other) return;

    // The text stays within its 32 bytes even when the record does not end it.
    char text[kTextBytes + 1] = {};
    std::memcpy(text, r + kTextAt, kTextBytes);
    if (text[0] == 0) {
        if (me) {
            me->m_bBalloon = 0, me->m_cBalloonSize = kNoBalloon, me->m_nBalloonItem = 0;
        } else {
            other->m_byOverheadFlag = 0, other->m_chBalloonSize = kNoBalloon, other->m_nBalloonItem = 0;
        }
        return;
    }
    if (item <= 0) return;

    char16_t wide[kTextBytes + 1] = {};
    FieldTextToWide(wide, static_cast<int>(std::size(wide)), text, kTextBytes);
    const int width = g_pFontManager ? g_pFontManager->GetTextWidthA(text) : 0;
    const BalloonSize size = SizeForWidth(width);
    jObject& target = me ? static_cast<jObject&>(*me) : static_cast<jObject&>(*other);
    int x, y;
    worlddraw::ScreenPos(target, worlddraw::ViewOf(*g_pProject), x, y);
    jObject* balloon = NewBalloonObject(g_apBalloonObject[slot], item, size, x, y);

    if (me) {
        me->m_nBalloonItem = item;
        me->m_cBalloonSize = size.size;
        std::memcpy(me->m_szBalloonText, wide, sizeof me->m_szBalloonText - sizeof(char16_t));
        me->m_szBalloonText[jObject_MyPlayer::kTitleUnits - 1] = 0;
        me->m_pBalloon = balloon;
        me->SetBalloonTextStyle();
        me->m_dwBalloonColour = me->m_dwBalloonTextColor;
        me->m_nBalloonTextY = size.dy;
        me->m_bBalloon = 1;
        const int page = MyInfoState::PageOfItemId(item);
        const int at = page >= 1 ? g_MyInfoState.FindItemSlot(item, page) : -1;
        if (at >= 0) m_nActiveBalloonItem = item, m_nActiveBalloonSlot = at;
        return;
    }
    other->m_nBalloonItem = item;
    other->m_chBalloonSize = size.size;
    other->m_szOverheadCaption = wide;
    other->m_pOverhead = balloon;
    other->SetBalloonTextStyle();
    other->m_dwCaptionColour = other->m_dwBalloonTextColour;
    other->m_nCaptionDy = size.dy;
    other->m_byOverheadFlag = 1;
}
