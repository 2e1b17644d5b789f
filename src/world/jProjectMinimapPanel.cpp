// The HUD minimap panel: a window of the minimap image around the local player with markers for
// map objects, detected monsters, players, NPCs, shops and the player, and the vision mask.
#include <cstdint>
#include <string>

#include "core/MousePosition.h"
#include "features/WhisperOfMonsterMaps.h"
#include "protocol/PartyTable.h"
#include "game/MyInfoState.h"
#include "game/MyInfoStateUpdate.h"
#include "media/FillSprite.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/text/jFontManager.h"
#include "protocol/MessengerGuild.h"
#include "protocol/FieldStates.h"
#include "stage/MinimapMarks.h"
#include "stage/WorldDrawState.h"
#include "stage/MyStage.h"
#include "tables/TblClasses.h"
#include "world/MapDrawInputs.h"
#include "world/MapMath.h"
#include "world/jMap.h"
#include "world/jProject.h"

using mapmath::Trunc;

namespace {

// Colours are ARGB with alpha in the top byte: kPanel is black at alpha 170 of 255, kSheen white
// at 20.
constexpr int kUnits = 10000;  // the window's normalised map units
constexpr uint32_t kPanel = 0xAA000000, kMargin = 0x96000000, kSheen = 0x14FFFFFF, kMonsterBox = 0xC80000FF,
                   kNameBox = 0x50000000, kOpaqueWhite = 0xFFFFFFFF, kOpaqueBlack = 0xFF000000;

// Frame numbers in g_pMiniIconSprite. Frames 6 to 13 come from the tables below, so the sprite's
// frame order and these numbers must change together.
enum MarkerFrame {
    kSelf = 0,
    kParty = 2,
    kPlayer = 3,
    kNpc = 4,
    kShop = 5,
    kMonster = 27,
    kFlagCarrier = 31,
};

// One marker frame and the NPC kinds that share it. A row with fewer than nine kinds is filled up
// with zeros.
struct NpcRole {
    int frame;
    int32_t kinds[9];
};
// NPC kinds with a role marker; other NPCs get frame 4.
constexpr NpcRole kNpcRoles[] = {
    {9, {4213001, 4214001, 4215002, 4216001, 4216006, 4218001, 4221013, 4222001, 4240004}},
    {10, {4213002, 4214002, 4215004, 4216002, 4218002, 4222002, 4240001}},
    {6, {4213003, 4214003, 4215003, 4216003, 4218003, 4222003, 4240002}},
    {8, {4213004, 4214004, 4215001, 4216004, 4218004, 4222004, 4240003}},
    {7, {4213005, 4214005, 4215005, 4216005, 4218005, 4222005, 4240005}},
};

int NpcFrame(int32_t kind) {
    for (const NpcRole& r : kNpcRoles)
        for (int32_t k : r.kinds)
            if (k != 0 && k == kind) return r.frame;
    return kNpc;
}

// Map objects with a marker of their own, in pools 5 and 7.
int MapObjectFrame(int32_t kind) {
    // The -1 for other kinds is turned into a null frame by Marker, which is how ordinary scenery
    // gets skipped.
    switch (kind) {
    case 3900000: return 11;
    case 3900009: return 12;
    case 3900008: return 13;
    default: return -1;
    }
}

// Monsters shown in fields (field flag set) whatever the detection.
constexpr int32_t kFieldMonsters[] = {1006901, 1010001, 1010201, 1010202, 1010203,
                                      1013101, 1015003, 1015004, 1015006, 1015007};

bool IsFieldMonster(int32_t kind) {
    for (int32_t k : kFieldMonsters)
        if (k == kind) return true;
    return false;
}

// Each byte is widened before its shift, so alpha reaches the top bits without signed overflow:
// (255, 255, 0, 0) gives 0xFFFF0000.
uint32_t ArgbMinimapPanel(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | b;
}

// Sizes of zero or less draw nothing. The margins and the black mask bands rely on this, as their
// computed sizes can go negative near the panel's edge.
void Fill(int x, int y, int w, int h, uint32_t colour) {
    if (w > 0 && h > 0) g_sprFill.DrawStretch(0, x, y, w, h, 1, colour);
}

bool InPartyMinimapPanel(int32_t index) { return g_PartyTable.IsMember(index); }

// The panel's geometry for one frame: its rectangle, the source window in texture pixels and the
// margins around a window smaller than the panel.
struct Panel {
    int x, y;
    float w, h;
    RECT src;
    // Total spare width and height, shared by the two sides, hence the halves used when drawing.
    int mx, my;
    float scale;

    int Left() const { return x; }
    int Top() const { return y; }
    int Right() const { return x + Trunc(w); }
    int Bottom() const { return y + Trunc(h); }
    // The panel-relative point of a world point, before the margins are added.
    int RelX(double px) const { return Trunc(px * scale - src.left); }
    // The scale turns world units into texture pixels, and the window's corner is then taken off:
    // world 1000 at scale 0.1 with src.top 60 gives 40.
    int RelY(double py) const { return Trunc(py * scale - src.top); }
    int ScreenX(double px) const { return RelX(px) + x + mx / 2; }
    int ScreenY(double py) const { return RelY(py) + y + my / 2; }
    // Tests the point alone, with one pixel kept free at the edges: a panel 150 wide accepts 1 to
    // 149. Whether a whole marker picture fits is left to FitsPanel.
    bool InWindow(double px, double py) const {
        const int rx = RelX(px), ry = RelY(py);
        return rx >= 1 && rx <= w - 1 && ry >= 1 && ry <= h - 1;
    }
    // Right and bottom are exclusive, so a panel 150 wide at x 10 holds 10 to 159.
    bool Contains(int px, int py) const { return px >= Left() && px < Right() && py >= Top() && py < Bottom(); }
};

// The marker frame, when the sprite holds it.
jSpriteFrame* Marker(int frame) {
    // A non-null result also has an image, so callers read m_pImage without a further test.
    if (!g_pMiniIconSprite || frame < 0 || frame >= g_pMiniIconSprite->GetFrameCount()) return nullptr;
    jSpriteFrame* f = g_pMiniIconSprite->GetFrame(frame);
    return f && f->m_pImage ? f : nullptr;
}

// Whether the frame's image centred on (sx, sy) lies inside the panel.
bool FitsPanel(const Panel& p, const jSpriteFrame& f, int sx, int sy) {
    // A marker that would cross the edge is dropped whole, not clipped. For a width of 15 at sx
    // 100 the picture spans 93 to 108, and 108 may equal Right() because that edge is exclusive.
    const int w = f.m_pImage->m_nDrawWidth, h = f.m_pImage->m_nDrawHeight;
    const int left = sx - (w >> 1), top = sy - (h >> 1);
    return left >= p.Left() && top >= p.Top() && left + w <= p.Right() && top + h <= p.Bottom();
}

void DrawMarker(jSpriteFrame& f, int sx, int sy, uint32_t colour) { f.DrawCenterEx(sx, sy, 1, 1.0f, 0.0f, colour, 0, 0); }

}  // namespace

// Later layers cover earlier ones: background, map image, object markers, monsters, players, NPCs,
// shops, own marker, mask. Several early returns end the whole panel, so a new layer's place
// decides when it is skipped as well as what it covers.
void jProject::DrawMinimapPanel(jObject_MyPlayer* player, int x, int y, float w, float h, uint8_t alpha, uint8_t red,
                                uint8_t green, uint8_t blue, int maskIndex) {
    if (!g_pMiniIconSprite || !player || !MinimapImage || !m_pMap) return;
    const RECT& bounds = m_pMap->GetBounds();
    const int mapW = bounds.right - bounds.left, mapH = bounds.bottom - bounds.top;
    const int texW = MinimapImage->m_nWidth, texH = MinimapImage->m_nHeight;
    // Nothing to show of a map without size or an empty image (and no divisor for the window).
    if (mapW <= 0 || mapH <= 0 || texW <= 0 || texH <= 0 || !(w > 0.0f) || !(h > 0.0f)) return;

    const PlayerMarkState self = GetPlayerMarkState(*player);
    int cx, cy;
    if (self.bFreeView) {
        // In free view the window follows the camera position plus the mouse. The product with
        // kUnits is formed in double, since large coordinates times 10000 would not fit 32 bits.
        cx = Trunc((static_cast<double>(m_pMap->GetCameraX()) + g_nMouseX) * kUnits / mapW);
        cy = Trunc((static_cast<double>(m_pMap->GetCameraY()) + g_nMouseY) * kUnits / mapH);
    } else {
        cx = Trunc(player->GetX() * kUnits / mapW);
        cy = Trunc(player->GetY() * kUnits / mapH);
    }
    // Half the panel expressed in map units: a panel 150 wide over a texture 600 wide gives 1250,
    // so the window spans 2500 units, which is 150 texture pixels again.
    const int hw = Trunc(w * 0.5f * kUnits / texW), hh = Trunc(h * 0.5f * kUnits / texH);
    // Twenty texture pixels in map units: for a texture 400 high, 500 units. The window moves up
    // by that much, leaving the player below its centre.
    const int lift = 200000 / texH;
    int L = cx - hw, T = cy - hh - lift, R = cx + hw, B = cy + hh - lift;
    // A window over the edge slides back at full size: -300 to 2200 becomes 0 to 2500. The far
    // side must be moved first, while L still holds the overhang.
    if (L < 0) R -= L, L = 0;
    if (T < 0) B -= T, T = 0;
    if (R > kUnits) L -= R - kUnits, R = kUnits;
    if (B > kUnits) T -= B - kUnits, B = kUnits;
    // Needed when the window is larger than the map. With 150 panel pixels over a 100 pixel
    // texture, sliding ends at -5000 to 10000; clamping leaves 0 to 10000, the whole texture, and
    // mx becomes 50.
    const auto clamp = [](int v) { return v < 0 ? 0 : v > kUnits ? kUnits : v; };
    L = clamp(L), T = clamp(T), R = clamp(R), B = clamp(B);

    Panel p{x, y, w, h, {}, 0, 0, g_fMinimapScale};
    // Integer division can make the window a pixel narrower than the panel. The margin is then 1,
    // its half 0, and no side strip is drawn.
    p.src = {L * texW / kUnits, T * texH / kUnits, R * texW / kUnits, B * texH / kUnits};
    p.mx = Trunc(w - static_cast<float>(p.src.right - p.src.left));
    p.my = Trunc(h - static_cast<float>(p.src.bottom - p.src.top));
    const int W = Trunc(w), H = Trunc(h);
    const uint32_t tint = ArgbMinimapPanel(alpha, red, green, blue), opaqueTint = ArgbMinimapPanel(255, red, green, blue);

    Fill(x, y, W, H, kPanel);
    if (p.mx > 0) {
        Fill(x, y, p.mx / 2, H, kMargin);
        Fill(x + W - p.mx / 2, y, p.mx / 2, H, kMargin);
    }
    if (p.my > 0) {
        // Adding the odd pixel makes the strip meet both side margins without overlap, which would
        // darken the corners twice. With W 150 and mx 5 the sides take 2 each and the strip 146.
        const int mw = W - p.mx + p.mx % 2;
        Fill(x + p.mx / 2, y, mw, p.my / 2, kMargin);
        Fill(x + p.mx / 2, y + H - p.my / 2, mw, p.my / 2, kMargin);
    }
    MinimapImage->DrawRect(x + p.mx / 2, y + p.my / 2, p.src.left, p.src.top, p.src.right, p.src.bottom, tint);
    // Laid over the map image but before the markers, so it lightens only the picture.
    Fill(x, y, W, H, kSheen);

    // Map objects with markers: frame offsets included, drawn half their height lower.
    const uint32_t blinkTint = ArgbMinimapPanel(static_cast<uint8_t>(MinimapBlinkAlpha < 0 ? 0 : MinimapBlinkAlpha > 255 ? 255 : MinimapBlinkAlpha),
                                    red, green, blue);
    const auto mapObjects = [&](auto& pool) {
        for (jObject_Object& o : pool) {
            int ox = 0, oy = 0;
            // Objects whose frame offset cannot be had are skipped, since the marker position
            // depends on it.
            if (!o.m_bActive || !o.GetFrameOffset(&ox, &oy)) continue;
            jSpriteFrame* f = Marker(MapObjectFrame(o.m_nKind));
            if (!f) continue;
            const int sx = p.ScreenX(o.GetX() + ox);
            const int sy = p.ScreenY(o.GetY() + oy) + f->m_pImage->m_nDrawHeight / 2;
            if (FitsPanel(p, *f, sx, sy)) DrawMarker(*f, sx, sy, blinkTint);
        }
    };
    mapObjects(m_ObjectPool5);
    mapObjects(m_ObjectPool7);

    if (g_MyInfoState.m_bDetectMonsters || g_bFieldFlag) {
        // The box stands for 50 by 80 world units, so it shrinks with the map: 5 by 8 pixels at
        // scale 0.1.
        const int bw = Trunc(50.0f * p.scale), bh = Trunc(80.0f * p.scale);
        jSpriteFrame* f = Marker(kMonster);
        for (jObject_Monster& m : m_Monsters) {
            if (!m.m_bActive || !m.m_bFlag2) continue;
            // The field flag takes precedence over detection: while it is set, only the listed
            // kinds appear, even if the player detects monsters.
            if (g_bFieldFlag && !IsFieldMonster(m.m_nKind)) continue;
            if (!p.InWindow(m.GetX(), m.GetY())) continue;
            const int sx = p.ScreenX(m.GetX()), sy = p.ScreenY(m.GetY());
            Fill(sx - bw / 2, sy - bh / 2, bw, bh, kMonsterBox);
            if (f) DrawMarker(*f, sx, sy, opaqueTint);
        }
    }

    // Leaves the whole panel, so players, NPCs, shops, the own marker and the mask are all omitted
    // here.
    if (g_nTheme == 99 && (g_nStage == 1 || g_nStage == 2) && g_MyStage.m_bTheme99Event) return;
    const bool whisperField = IsWhisperOfMonsterField(g_nTheme, g_nStage);
    const int32_t ownGuild = g_GuildValues.nGuildId, enemyGuild = g_MyInfoState.m_nEnemyGuildId;
    // Both guild ids must be positive, so an unset id cannot switch the war filter on.
    const bool war = g_MyInfoState.m_nGuildWarState == 2 && ownGuild > 0 && enemyGuild > 0;
    for (jObject_Player& pl : m_Players) {
        if (!pl.m_bActive) continue;
        const PlayerMarkState s = GetPlayerMarkState(pl);
        if (s.bHidden || s.bInvisible) continue;
        if (g_MyStage.m_bWatchMarkedOnly && !s.bMarked) continue;
        if (g_nTheme == 102 && g_nStage >= 1 && g_nStage <= 32 && pl.m_nServerId != g_MyStage.m_anDuelMatchIndex[0])
            continue;
        // In a war a player must belong to one of the two guilds and also have bWarEnemy set.
        if (war && ((s.nGuildId != ownGuild && s.nGuildId != enemyGuild) || !s.bWarEnemy)) continue;
        // The marker point lies 40 world units above the position, 4 pixels at scale 0.1. Shops
        // and the local player use the same offset.
        const double px = pl.GetX(), py = pl.GetY() - 40.0;
        if (!p.InWindow(px, py)) continue;
        int frame = kPlayer;
        // Party membership is tested first and hides any role marker of the field.
        if (InPartyMinimapPanel(pl.m_nServerId))
            frame = kParty;
        else if (whisperField && s.nFieldRole == 6)
            frame = s.nSide == 1 ? kMonster : ((s.nSide == 3 || s.nSide == 4) && s.bFlagCarrier) ? kFlagCarrier : kPlayer;
        jSpriteFrame* f = Marker(frame);
        const int sx = p.ScreenX(px), sy = p.ScreenY(py);
        if (!f || !FitsPanel(p, *f, sx, sy)) continue;
        DrawMarker(*f, sx, sy, opaqueTint);
        if (g_nAccountGrade == 1 && g_pFontManager) {
            char16_t number[16];
            const std::string n = std::to_string(pl.m_nServerId);
            size_t i = 0;
            // Copies at most 15 characters, keeping the last element for the terminator.
            for (; i < n.size() && i + 1 < std::size(number); ++i) number[i] = static_cast<char16_t>(n[i]);
            number[i] = 0;
            g_pFontManager->DrawText(sx, sy + 10, number, 0, 0.66f, kOpaqueWhite, 255, 0);
        }
    }

    for (jObject_NPC& npc : m_NPCs) {
        if (!npc.m_bActive || npc.m_nKind <= 4200000 || npc.m_nKind >= 4900000) continue;
        // These two kinds exclude each other: 4318026 is shown exactly when AnyPhaseIs(3) holds,
        // 4318001 when it does not.
        if (npc.m_nKind == 4318001 && g_EventPhases.AnyPhaseIs(3)) continue;
        if (npc.m_nKind == 4318026 && !g_EventPhases.AnyPhaseIs(3)) continue;
        if (!p.InWindow(npc.GetX(), npc.GetY())) continue;
        const int sx = p.ScreenX(npc.GetX()), sy = p.ScreenY(npc.GetY());
        // UpdateMinimapBlink moves the alpha between 50 and 255, so the icon switches on and off
        // at 150 while the name below stays steady.
        if (MinimapBlinkAlpha > 150) {
            jSpriteFrame* f = Marker(NpcFrame(npc.m_nKind));
            if (f && FitsPanel(p, *f, sx, sy - 5)) DrawMarker(*f, sx, sy - 5, opaqueTint);
        }
        const char16_t* name = g_pNPCNameTbl ? g_pNPCNameTbl->GetName(npc.m_nKind) : nullptr;
        if (!name || !*name || !g_pFontManager) continue;
        // The width is scaled by the same 0.66 the text is drawn with, or centring and the edge
        // test would be off.
        const int tw = Trunc(static_cast<float>(g_pFontManager->GetTextWidth(name)) * 0.66f);
        if (sx - tw / 2 < p.Left() || sx + tw / 2 > p.Right() || !p.Contains(sx, sy - 12)) continue;
        // For a text width of 66 the box runs from sx - 35 to sx + 34 around text from sx - 33 to
        // sx + 33.
        Fill(sx - 1 - (tw + 3) / 2, sy - 13 - 15 / 2, tw + 3, 15, kNameBox);
        g_pFontManager->DrawText(sx - tw / 2, sy - 19, name, 0, 0.66f, kOpaqueWhite, 255, 0);
    }
    if (g_pFontManager) g_pFontManager->Flush();

    if (jSpriteFrame* f = Marker(kShop))
        for (jObject_SHOPNPC& shop : m_ShopNPCs) {
            if (!shop.m_bActive) continue;
            const double px = shop.GetX(), py = shop.GetY() - 40.0;
            if (!p.InWindow(px, py)) continue;
            const int sx = p.ScreenX(px), sy = p.ScreenY(py);
            if (FitsPanel(p, *f, sx, sy)) DrawMarker(*f, sx, sy, kOpaqueWhite);
        }

    int ox = 0, oy = 0;
    // The offsets are not used; the call only checks that the player has a frame. Returning here
    // also drops the mask, which is built around the player's marker point.
    if (!player->m_bActive || self.bFreeView || !player->GetFrameOffset(&ox, &oy)) return;
    const double px = player->GetX(), py = player->GetY() - 40.0;
    const int sx = p.ScreenX(px), sy = p.ScreenY(py);
    const int frame = (whisperField && self.nFieldRole == 6 && self.nSide == 1) ? kMonster : kSelf;
    // A marker that is missing or does not fit is left out without stopping the mask below.
    if (jSpriteFrame* f = Marker(frame); f && p.InWindow(px, py) && FitsPanel(p, *f, sx, sy))
        DrawMarker(*f, sx, sy, kOpaqueWhite);

    if (maskIndex < 0) return;
    // Four black bands leave a hole around the player; the mask picture softens its edge.
    const int right = p.Right(), bottom = p.Bottom();
    // The hole is 70 wide and 50 high, from sy - 28 to sy + 22. Its middle is sy - 3, the centre
    // the mask picture uses; change the two together.
    Fill(x, y, W, sy - y - 28, kOpaqueBlack);
    Fill(x, sy + 22, W, bottom - sy - 22, kOpaqueBlack);
    Fill(x, sy - 28, sx - x - 35, 50, kOpaqueBlack);
    Fill(sx + 35, sy - 28, right - sx - 35, 50, kOpaqueBlack);
    // Mask pictures are the odd frames: index 3 uses frame 7 and needs at least 8 frames. The
    // 64-bit product keeps a huge index from overflowing before it is rejected.
    if (!g_pMaskSprite || 2 * static_cast<int64_t>(maskIndex) + 1 >= g_pMaskSprite->GetFrameCount()) return;
    jSpriteFrame* mask = g_pMaskSprite->GetFrame(2 * maskIndex + 1);
    if (!mask || !mask->m_pImage) return;
    const int mw = mask->m_pImage->m_nDrawWidth, mh = mask->m_pImage->m_nDrawHeight;
    const int cxm = sx, cym = sy - 3;
    const int left = cxm - mw / 2, top = cym - mh / 2;
    // The source is cut where it would leave the panel; the kept part stays where it was.
    const int l = left < x ? x - left : 0, t = top < y ? y - top : 0;
    // A mask 80 wide whose left edge is 60 short of the panel's right side reaches 20 past it, so
    // r becomes 60.
    const int r = left + mw > right ? mw - (left + mw - right) : mw;
    const int b = top + mh > bottom ? mh - (top + mh - bottom) : mh;
    // Nothing of the picture is left inside the panel.
    if (l >= r || t >= b) return;
    mask->DrawRectCenter(cxm + l, cym + t, l, t, r, b, kOpaqueBlack);
}
