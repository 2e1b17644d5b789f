// The soul suction, the reward shown when the server fills a player's soul gauge at the table:
// four small souls fly from the board's corners into its centre, forty ticks later one soul
// flies from the centre into the side's soul icon, and at the end the local player is told how
// full the gauge is now, while the charms the player carries light up over the icon.
#include "data/ItemInfo.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "features/vlkeeper/VLKeeperKit.h"
#include "game/MyInfoState.h"
#include "gui/CGUIStatic.h"
#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "objects/jObject_Item.h"
#include "stage/MyStage.h"
#include "ui/StaticRenderBoardPets.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr int kVlkCornerSoul = 9900004, kVlkIconSoul = 9900007;
constexpr int kVlkSuctionTicks = 80, kVlkIconTick = 40;
// The soul icons are 34 pixels square; a soul lands 17 pixels inside the corner.
constexpr int kVlkIconInset = 17;
// The local player's soul is worn in equipment slot 5.
constexpr int kVlkSoulSlot = 5;
constexpr uint32_t kVlkGaugeColour = 0xff9632ff;
constexpr const char16_t* kVlkSuctionSound = u"sound/Cha_Effect/Cha_dssuction.wav";

// Where a suction of a kind plays, in map coordinates: the board static's rectangle and the
// point inside the soul icon.
struct VlkSuctionPlace {
    double left = 0, top = 0, width = 0, height = 0;
    double iconX = 0, iconY = 0;
    double CentreX() const { return left + width / 2; }
    double CentreY() const { return top + height / 2; }
};

bool VlkSuctionPlaceOf(CVLKeeper& g, int kind, VlkSuctionPlace& p) {
    int board = 0, icon = 0;
    CGUIDialog* d = nullptr;
    switch (kind) {
        case 200:
        case 201: d = &g.m_SoloDialog, board = 29254, icon = 29258; break;
        case 202: d = &g.m_DuelDialog, board = 29270, icon = 29278; break;
        case 203: d = &g.m_DuelDialog, board = 29271, icon = 29279; break;
        default: return false;
    }
    CGUIStatic* b = d->GetStatic(board);
    CGUIStatic* i = d->GetStatic(icon);
    jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
    if (!b || !i || !map) return false;
    // The windows sit on the screen; the souls fly in the world, which the camera shifts.
    const double cx = map->GetCameraX(), cy = map->GetCameraY();
    p.left = d->m_x + b->m_x + cx;
    p.top = d->m_y + b->m_y + cy;
    p.width = b->m_width;
    p.height = b->m_height;
    p.iconX = d->m_x + i->m_x + kVlkIconInset + cx;
    p.iconY = d->m_y + i->m_y + kVlkIconInset + cy;
    return true;
}

// The four values a flying soul is given, in the order the suction hands them over.
struct VlkSoulMotion {
    float speed, wobble;
    int32_t fadeTimer;
    float accel;
};

void VlkFlySoul(int item, double x, double y, double tx, double ty, float scale, const VlkSoulMotion& m) {
    jObject_Item* o = g_MyStage.SpawnItem(GetItemIconSprite(item), GetItemSpritePack(item), item, 0, x, y, 1);
    if (!o) return;
    o->ChangeAction(2);
    o->SetScale(scale);
    o->SetTarget(static_cast<float>(tx), static_cast<float>(ty), 0.0f);
    o->m_fSpeed = m.speed;
    o->m_fWobble = m.wobble;
    o->m_nFadeTimer = m.fadeTimer;
    o->m_fAccel = m.accel;
}

// The charms a player may carry, each lighting its own interface piece over the soul icon.
struct VlkCharm {
    int32_t nItemId;
    int nPiece;
};
constexpr VlkCharm kVlkCharms[] = {{8950601, 32}, {8950608, 110}};
constexpr int kVlkCharmParticle = 1035;

// A charm counts on any inventory page while its flag byte is clear.
bool VlkCarries(int32_t itemId) {
    for (const auto& page : g_MyInfoState.m_aInven)
        for (const _ITEM_INFO& item : page)
            if (item.nItemID == itemId && item.byFlag == 0) return true;
    return false;
}

}  // namespace

void VLKeeperSide::StartSuction(int kind) {
    nSuctionTimer = kVlkSuctionTicks;
    nSuctionKind = kind;
    VlkSuctionPlace p;
    if (!g_pVLKeeper || !VlkSuctionPlaceOf(*g_pVLKeeper, kind, p)) return;
    const double corners[4][2] = {{p.left, p.top},
                                  {p.left + p.width, p.top},
                                  {p.left, p.top + p.height},
                                  {p.left + p.width, p.top + p.height}};
    for (const auto& c : corners)
        VlkFlySoul(kVlkCornerSoul, c[0], c[1], p.CentreX(), p.CentreY(), 0.05f, {4.0f, 0.0f, 400, 1.0f});
    vlk::Sound(16, kVlkSuctionSound);
}

void CVLKeeper::UpdateSuction(VLKeeperSide& s) {
    if (s.nSuctionTimer <= 0) return;
    --s.nSuctionTimer;
    if (s.nSuctionTimer == kVlkIconTick) {
        VlkSuctionPlace p;
        if (VlkSuctionPlaceOf(*this, s.nSuctionKind, p))
            VlkFlySoul(kVlkIconSoul, p.CentreX(), p.CentreY(), p.iconX, p.iconY, 2.0f, {4.0f, 10.0f, 10, 400.0f});
        for (int k = 0; k < 3; ++k) vlk::Sound(16, kVlkSuctionSound);
        return;
    }
    // Single-player plays on side A whatever the table's side flag says.
    const bool local = m_bSinglePlay ? &s == &m_SideA : IsLocal(s);
    if (s.nSuctionTimer != 0 || !local) return;
    // Without the soul item's record there is no capacity to measure the gauge against.
    const _ITEM_INFO& soul = g_MyInfoState.m_aEquip[kVlkSoulSlot];
    const int64_t percent = PetChargePercent(soul.nItemID, soul.sPercent);
    if (percent >= 0) {
        const std::u16string text = vlk::TextWithNumber(1015011, percent);
        if (m_bSinglePlay) AddSoloMessage(text.c_str(), kVlkGaugeColour);
        else AddDuelMessage(text.c_str(), kVlkGaugeColour);
    }
    VlkSuctionPlace p;
    if (!g_pParticleManager || !VlkSuctionPlaceOf(*this, s.nSuctionKind, p)) return;
    for (const VlkCharm& c : kVlkCharms) {
        if (!VlkCarries(c.nItemId)) continue;
        g_pParticleManager->AddEffect(kVlkCharmParticle, GetUIPackSprite(c.nPiece), GetUIPackMotion(0), 0,
                                      static_cast<float>(p.iconX), static_cast<float>(p.iconY), 1, 0.0f, 1, false, 0,
                                      0.0f, -2.0f, 0.0f, 1.2f, 1, false);
    }
}
