// One remote player of a layer pass: the visibility rules, the signs before the body, the body
// with its mount, parts and held objects, the title, the name plate through the depth buffer
// with its colour rules, the guild line, the FateWar marker, the kite and what hangs above.
#include <algorithm>
#include <string>

#include "core/FrameCounter.h"
#include "core/MapNumbers.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "features/CChaosServerWar.h"
#include "features/WhisperOfMonsterMaps.h"
#include "features/fatewar/CFateWar.h"
#include "game/MyInfoState.h"
#include "protocol/PartyTable.h"
#include "media/FillSprite.h"
#include "protocol/MessengerGuild.h"
#include "world/WorldDrawSprites.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "media/text/jFontRenderer.h"
#include "protocol/LoginState.h"
#include "objects/WorldObjects.h"
#include "platform/GfxDevice.h"
#include "scenes/CMyChapter.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "stage/WorldDrawState.h"
#include "tables/StringTbl.h"
#include "world/WorldDraw.h"
#include "world/WorldDrawCounts.h"
#include "world/jProject.h"

using namespace worlddraw;

namespace {
uint64_t g_nDepthStateSets = 0;
}  // namespace

void worlddraw::DepthEnable(plat::gfx::Device* dev, bool on) {
    if (!dev) return;
    dev->SetZEnable(on);
    ++g_nDepthStateSets;
}
void worlddraw::DepthFunc(plat::gfx::Device* dev, plat::gfx::ZFunc f) {
    if (!dev) return;
    dev->SetZFunc(f);
    ++g_nDepthStateSets;
}

// Picks the narrowest plate that fits a text w wide, by strict less-than: 42 gives the 45 plate,
// 43 the 69, 90 the 93 and 91 the 138. Beyond that the plate stops growing, so wider texts still
// get 138.
worlddraw::PlateClass worlddraw::PlateClassOf(int w) {
    if (w < 43) return {45, -30, 0, 0};
    if (w < 67) return {69, -41, 1, 4};
    if (w < 91) return {93, -54, 2, 0};
    return {138, -75, 3, 0};
}

namespace {

constexpr uint32_t kWhitePlayerDraw = 0xFFFFFFFF;

bool InRangePlayerDraw(int v, int lo, int hi) { return v >= lo && v <= hi; }

bool InPartyPlayerDraw(int32_t index) { return g_PartyTable.IsMember(index); }

// ASCII letters folded: the guild texts compare without case.
bool SameNoCase(const std::u16string& a, const char16_t* b) {
    if (!b) return false;
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        char16_t x = a[i], y = b[i];
        if (x >= u'A' && x <= u'Z') x = static_cast<char16_t>(x + 32);
        if (y >= u'A' && y <= u'Z') y = static_cast<char16_t>(y + 32);
        if (x != y) return false;
    }
    // Equal only when both texts end together: "abc" against "abcd" leaves the loop at i = 3 with
    // b[3] still set, so the answer is false.
    return i == a.size() && !b[i];
}

// A part with its effect before it: steady in its own alpha in all four bytes, or, blinking,
// with its colour member set to w and drawn opaque white.
void DrawPart(AttachedPart* part, const RECT& view, bool blinking, uint32_t w) {
    if (!part) return;
    uint32_t colour;
    if (blinking) {
        if (part->m_pEffect) part->m_pEffect->m_dwColor = w;
        part->m_dwColor = w;
        colour = kWhitePlayerDraw;
    } else {
        // The fraction is cut off and the byte is copied four times: alpha 128.7 becomes 0x80,
        // then 0x80808080. The mask keeps larger values out of the other bytes; 256 would give 0.
        colour = (static_cast<uint32_t>(part->m_fAlpha) & 0xFF) * 0x01010101u;
        if (part->m_pEffect) part->m_pEffect->m_dwColor = colour;
        part->m_dwColor = colour;
    }
    if (part->m_pEffect) part->m_pEffect->Draw(view, colour);
    part->Draw(view, colour);
}

void DrawWithPlayerDraw(jObject* o, const RECT& view, uint32_t colour) {
    if (o) o->Draw(view, colour);
}

uint32_t FateWarColour(uint8_t faction, int d) {
    static constexpr uint32_t kColours[3][5] = {
        {0xFF002CA5, 0xFF0043FF, 0xA00043FF, 0x640043FF, 0x320043FF},
        {0xFFB20050, 0xFFFF0072, 0xA0FF0072, 0x64FF0072, 0x32FF0072},
        {0xFF5200D6, 0xFF8000FF, 0xA08000FF, 0x648000FF, 0x328000FF},
    };
    // d is the own level minus the other player's. Levels 50 and 65 give d = -15, which is band 1
    // at full alpha; 50 and 25 give d = 25, which is band 4 at alpha 0x32. The limits -20 and -11
    // both belong to band 1, -10 and 10 to band 2.
    const int band = d < -20 ? 0 : d <= -11 ? 1 : d <= 10 ? 2 : d <= 20 ? 3 : 4;
    // The row index is not checked here, so faction must be 0 to 2; PlateColour turns larger
    // values away first.
    return kColours[faction][band];
}

}  // namespace

uint64_t worlddraw::DepthStateSets() { return g_nDepthStateSets; }

// Goes down a list of rules and the first that applies decides, so their order is their priority.
// Returns true with colour set, or false for no plate, in which case colour is not written and
// DrawPlayerNames draws no plate.
bool jProject::PlateColour(jObject_Player* p, int relation, bool channelFlag, jObject_MyPlayer* me,
                           uint32_t& colour) {
    // -1 stands for no own player. The test below excludes it, so a player whose side is also -1
    // never counts as an ally.
    const int mySide = me ? me->m_chWarSide : -1;
    if ((g_nTheme == 10 || g_nTheme == 110) && InRangePlayerDraw(g_nStage, 63, 68)) {
        colour = p->m_nSideId == mySide && mySide != -1 ? 0xC83232FF : 0xC8FF0000;
        return true;
    }
    const bool arena = IsLeagueArenaMap(g_nTheme, g_nStage) || IsLeagueArenaMap2(g_nTheme, g_nStage);
    if (p->m_byMarked) {
        if (!g_PvpLeague.m_bActive) {
            colour = 0xC8FF0000;
            return true;
        }
        if (!arena) return false;
        const bool partner = InPartyPlayerDraw(p->m_nServerId);
        // The comparison flips with the side: on side 0 party members get the blue and the rest
        // the orange, on any other side party members get the orange.
        colour = partner == (g_PvpLeague.m_nOwnSide == 0) ? 0xC83232FF : 0xC8FFC864;
        return true;
    }
    if (relation == 1 || relation == 2) {
        colour = relation == 1 ? 0x960000FF : 0x96FF0000;
        return true;
    }
    if (g_FateWar.GetState() == 1 && channelFlag && (g_nTheme == 10 || g_nTheme == 15) && InRangePlayerDraw(g_nStage, 21, 28)) {
        if (p->m_byFaction > 2) return false;
        colour = FateWarColour(p->m_byFaction, (me ? me->m_byLevel : 0) - p->m_byLevel);
        return true;
    }
    if (ChaosWarRunningOnMap()) {
        colour = p->m_byNation != 255 && me && p->m_byNation != me->m_byNation ? 0xFFFF0000 : 0x96000000;
        return true;
    }
    if (InPartyPlayerDraw(p->m_nServerId)) {
        colour = 0xC8B85000;
        return true;
    }
    // Style 5 drops only the default plate; the rules above still apply to such a player.
    if (p->m_byPlateStyle == 5) return false;
    colour = 0x96000000;
    return true;
}

// One of three paths runs: the hit blink, the steady draw or the countdown blink. Only the steady
// one uses c, the caller's tint; w is white with the same alpha, 0x64FFFFFF for a = 100.
void jProject::DrawPlayerBody(jObject_Player* p, const RECT& view, int a, uint8_t red, uint8_t green, uint8_t blue) {
    const uint32_t c = Argb(static_cast<uint32_t>(a), red, green, blue);
    const uint32_t w = static_cast<uint32_t>(a) << 24 | 0xFFFFFF;
    const int8_t dir = p->GetDirection();
    const auto body = [&](uint32_t colour) {
        if (a >= 255)
            p->DrawCharacter(view, colour, 1.0f, 0);
        else
            p->DrawTranslucent(view, colour, 0);
    };
    if (p->m_nHitBlinkTicks >= 1) {
        // The body shows on one tick in five: at 10 and 5, not at 9 to 6. Mount, parts and the
        // carried object are left out while the hit blink lasts, and it wins over a running
        // countdown.
        if (p->m_nHitBlinkTicks % 5 == 0) body(w);
        DrawHeld(p->m_pTimedEffect, view, dir, w);
        DrawWithPlayerDraw(p->m_apCompanion[0], view, w);
        DrawWithPlayerDraw(p->m_apCompanion[1], view, w);
        return;
    }
    const int countdown = p->GetCountdown();
    const bool blinking = countdown >= 1;
    const auto parts = [&] {
        for (AttachedPart* part : p->m_Parts) DrawPart(part, view, blinking, w);
    };
    if (!blinking) {
        if (p->m_bRiding && p->m_pMount) p->m_pMount->Draw(view, w);
        // Parts go either under or over the body; the second test is the opposite of this one, so
        // they are drawn exactly once.
        if (p->m_bPartsFirst) parts();
        if (p->m_bySpecialDraw)
            p->DrawTranslucent(view, c, p->m_bySpecialDraw);
        else
            body(c);
        if (!p->m_bPartsFirst) parts();
        DrawHeld(p->m_pTimedEffect, view, dir, w);
        DrawWithPlayerDraw(p->m_apCompanion[0], view, w);
        DrawWithPlayerDraw(p->m_apCompanion[1], view, w);
        DrawWithPlayerDraw(p->m_pCarried, view, c);
        return;
    }
    if (p->m_bRiding && p->m_pMount) {
        p->m_pMount->m_dwColor = w;
        p->m_pMount->Draw(view, kWhitePlayerDraw);
    }
    if (p->m_bPartsFirst) parts();
    // Only the body flickers, shown on even ticks; mount, parts and companions are drawn on every
    // tick.
    if (countdown % 2 == 0) body(w);
    if (!p->m_bPartsFirst) parts();
    DrawHeld(p->m_pTimedEffect, view, dir, w);
    DrawWithPlayerDraw(p->m_apCompanion[0], view, w);
    DrawWithPlayerDraw(p->m_apCompanion[1], view, w);
}

void jProject::DrawPlayerNames(jObject_Player* p, int sx, int sy, float X, float Y, int relation, bool channelFlag,
                               jObject_MyPlayer* me) {
    // Display mode 2 ignores the hide modes and applies its own filter below: only players of the
    // own or the enemy guild whose name also passes IsGuildWarEnemy go on.
    if ((g_nNameHideMode == 1 || g_nNameHideMode == 3) && g_nDisplayMode != 2) return;
    bool war = false;
    if (g_nDisplayMode == 2) {
        war = (p->m_nGuildId == g_MyInfoState.m_nEnemyGuildId || p->m_nGuildId == g_GuildValues.nGuildId) &&
              g_MyInfoState.IsGuildWarEnemy(p->m_szName.c_str());
        if (!war) return;
    }
    if (p->m_szName.IsEmpty() || p->IsStealth() || g_byNamesOff || !g_pFontManager) return;
    jFontManager& fm = *g_pFontManager;
    const int T = sy + 10;
    if (p->m_nTitleValue >= 0 && !p->m_szTitle.IsEmpty()) {
        const int tw = m_PlateWidths.Title(fm, p, p->m_szTitle.c_str());
        g_sprFill.DrawStretchCenter(0, sx, sy + 5, tw + 10, 15, 1, 0x96000000);
        fm.DrawText(sx, sy, p->m_szTitle.c_str(), 0x1001, 1.0f, kWhitePlayerDraw, 255, 0xFF000000);
        fm.Flush();
    }
    const NamePlateWidths::Plate& names = m_PlateWidths.Names(fm, p, p->m_szName.c_str(), p->m_szGuildName.c_str());
    const std::u16string& G = names.tag;
    const int m = names.widest;
    const PlateClass pc = PlateClassOf(m);
    const int plate = pc.width, offset = pc.offset, cls = pc.cls, lift = pc.lift;
    // False when the tag matches string 1012100 or is an empty pair of brackets; the name is then
    // drawn alone.
    const bool guild = !SameNoCase(G, GetStringText(1012100)) && G != u"[]";
    // X and Y are used here only: on some mounts the ornament moves with the mount, while plate
    // and texts stay at sx and sy.
    DrawNameBoardOrnament(p->m_nOrnamentKind, m, cls, static_cast<int>(X), static_cast<int>(Y + 10 + lift), offset);
    SelectFont(kNormalFont);

    // The plate is drawn at depth 0, the texts only where it lies (EQUAL), then the plate again
    // at depth 1 in a colour that leaves no trace, so that later plates do not cover these texts.
    plat::gfx::Device* dev = g_pD3DDevice ? g_pD3DDevice->GetDevice() : nullptr;
    jFontRenderer* text = fm.GetRenderer();
    SetSpriteQuadZ(0.0f);
    if (text) text->SetZ(0.0f);
    DepthEnable(dev, true);
    DepthFunc(dev, plat::gfx::ZFunc::Always);
    // Read once so that both comparisons see the same value. Scenes 2 and 3 skip plate, tag and
    // name, but the guild line further down can still be drawn.
    const int scene = g_nScene.load();
    if (scene != 2 && scene != 3) {
        uint32_t colour = 0;
        const bool hasPlate = PlateColour(p, relation, channelFlag, me, colour);
        if (hasPlate) g_sprFill.DrawStretchCenter(0, sx, T + 20, plate, 15, 1, colour);
        DepthFunc(dev, plat::gfx::ZFunc::Equal);
        const float lifted = p->m_fTagLift + 10.0f;
        const auto name = [&](int x, int y) {
            fm.DrawText(x, y, p->m_szName.c_str(), 0x1001, 1.0f, kWhitePlayerDraw, 255, 0xFF000000);
        };
        // Four cases: no guild tag draws the name; m_byTagA draws tag and name, both lifted;
        // m_byTagB draws the name at its own point; otherwise only the tag is drawn.
        if (!guild) {
            name(sx, T + 15);
        } else if (p->m_byTagA) {
            fm.DrawText(sx + p->m_anGuildPoint[0] + 1, static_cast<int>(T + p->m_anGuildPoint[1] + lifted), G.c_str(),
                        0x1011, 1.0f, p->m_dwTagColour, 255, 0xFF000000);
            name(sx + p->m_anNamePoint[0] + 1, static_cast<int>(T + p->m_anNamePoint[1] + lifted));
        } else if (p->m_byTagB) {
            name(sx + p->m_anNamePoint[0], T + p->m_anNamePoint[1]);
        } else {
            fm.DrawText(sx + p->m_anGuildPoint[0], T + p->m_anGuildPoint[1], G.c_str(), 0x1011, 1.0f,
                        p->m_dwTagColour, 255, 0xFF000000);
        }
        // Must come before the depth test changes: text still waiting would otherwise be drawn
        // under Always and could spill outside the plate.
        fm.Flush();
        DepthFunc(dev, plat::gfx::ZFunc::Always);
        SetSpriteQuadZ(1.0f);
        // Same centre and size as the first plate, so every pixel set to depth 0 goes back to 1;
        // change both calls together.
        if (hasPlate) g_sprFill.DrawStretchCenter(0, sx, T + 20, plate, 15, 1, 0x01000000);
    }
    DepthFunc(dev, plat::gfx::ZFunc::LessEqual);
    DepthEnable(dev, false);
    if (text) text->SetZ(0.0f);
    SelectFont(kNormalFont);

    if (IsWhisperOfMonsterField(g_nTheme, g_nStage) || p->m_szGuildName.IsEmpty() || p->IsStealth() ||
        relation != 0 || g_byNamesOff)
        return;
    // With a mark, text and plate move 8 right so that the group stays centred. For sx = 400 and g
    // = 60, x is 408, the plate spans 376 to 440 and the mark starts at 360.
    const int x = sx + (p->m_pGuildMark ? 8 : 0);
    const int g = fm.DrawText(x, sy + 44, p->m_szGuildName.c_str(), 0x1001, 1.0f, kWhitePlayerDraw, 255, 0xFF000000);
    if (p->m_pGuildMark) p->m_pGuildMark->DrawEx(x - (g + 4) / 2 - 16, sy + 41, 1, 1.0f, 0.0f, kWhitePlayerDraw, 0.0f, 0.0f);
    uint32_t colour;
    // war is true only in display mode 2, so in other modes the rank decides. Ranks 0, 1 and 2
    // have their own colours; any other rank gets the last one.
    if (war && p->m_nGuildId == g_MyInfoState.m_nEnemyGuildId)
        colour = 0xC8FF3232;
    else if (war && me && p->m_nGuildId == me->m_nGuildId)
        colour = 0xC83232FF;
    else
        colour = p->m_nGuildRank == 0 ? 0xC8089200 : p->m_nGuildRank == 1 ? 0xC8FF8A00
                                                   : p->m_nGuildRank == 2 ? 0xC84300AB
                                                                          : 0xC83232FF;
    g_sprFill.DrawStretchCenter(0, x, sy + 49, g + 4, 16, 1, colour);
}

// The early returns settle whether this pass shows the player at all. Until the last of them is
// passed nothing is drawn, save the balloon of a player on another layer.
void jProject::DrawPlayer(jObject_Player* p, int layer, int, uint8_t red, uint8_t green, uint8_t blue) {
    if (!p || !p->m_bActive || !p->m_bShow) return;
    const RECT view = ViewOf(*this);
    if (p->m_byLayer != layer) {
        // Balloons belong to the layer 1 pass: a player on another layer gets its balloon here,
        // one on layer 1 near the end of the method, so no balloon is drawn in two passes.
        if (p->m_nBalloonTicks > 0 && layer == 1 && p->IsInView(view) && !p->m_byHidden)
            DrawPlayerBalloon(p, 255, 10, 11, 37);
        return;
    }
    if (p->m_byHidden) return;
    RECT wide = view;
    // The kite can be in view while its holder is not, so the view grows by 400 on each side: a
    // view from 0 to 800 accepts holders from -400 to 1200.
    if (p->m_byKiteFlag == 1) wide = {view.left - 400, view.top - 400, view.right + 400, view.bottom + 400};
    if (!p->IsInView(wide)) return;
    if (g_MyStage.m_bWatchMarkedOnly && !p->m_byMarked) return;
    if (g_MyStage.m_bTheme99Event && g_nTheme == 99 && (g_nStage == 1 || g_nStage == 2)) return;
    if (OnDuelField() && p->m_nServerId != g_MyStage.m_anDuelMatchIndex[0]) return;
    jObject_MyPlayer* me = m_pMyPlayer;
    if (InLeagueArena(g_nTheme, g_nStage) && (!me || p->m_nTeamId != me->m_nTeamId)) return;
    int a = static_cast<int>(p->GetAlpha());
    // Stealthed players are visible to account grades 1 and 2 only, at a fixed alpha of 100 that
    // replaces their own and makes DrawPlayerBody draw the body translucent.
    if (p->m_chStealthCount > 0) {
        if (g_nAccountGrade != 1 && g_nAccountGrade != 2) return;
        if (g_nHideOperatorSwitch == 1 && p->m_nServerId == 99999999) return;
        a = 100;
    }
    const jMotionInstance* layers[] = {&p->m_AvatarDress,  &p->m_AvatarDress2, &p->m_AvatarEye,
                                       &p->m_AvatarFace,   &p->m_AvatarFace2,  &p->m_AvatarHair,
                                       &p->m_AvatarMantle, &p->m_AvatarWeapon, &p->m_AvatarHairAccessory,
                                       &p->m_AvatarWeaponAcc};
    // A player with none of the ten avatar layers shown is skipped whole, names and signs
    // included.
    if (std::none_of(std::begin(layers), std::end(layers), [](const jMotionInstance* l) { return l->m_bShown != 0; }))
        return;

    int sx, sy;
    ScreenPos(*p, view, sx, sy);
    DrawBloodGateMark(p, sx, sy);
    DrawShopSign(p, sx, sy, false);
    DrawBoardSign(p, sx, sy);
    DrawSecondSign(p, sx, sy);
    DrawWorkMarker(p, sx, sy);
    DrawBooth(p, view);
    p->DrawRunMark();
    DrawPlayerBody(p, view, a, red, green, blue);
    DrawShopSign(p, sx, sy, true);

    float X = static_cast<float>(sx), Y = static_cast<float>(sy);
    if (p->m_bRiding) {
        jObject_PET* mount = FindPet(p->m_nServerId, true);
        if (mount && mount->m_bShow && !mount->m_bRide.Get()) {
            const int32_t k = mount->m_nKind;
            // -1 means the mount's kind is not listed and X, Y keep the player's position; 0 is a
            // real lift. Kind 9210095 gives 40 and 9210125 gives 10, added downward to the mount's
            // y.
            int lift = -1;
            if (mount->m_cMoveClass == 1 || InRangePlayerDraw(k, 9210051, 9210054))
                lift = 0;
            else if (InRangePlayerDraw(k, 9210091, 9210099) || InRangePlayerDraw(k, 9210101, 9210108) || k == 9210911)
                lift = 40;
            else if (InRangePlayerDraw(k, 9210121, 9210127) || InRangePlayerDraw(k, 9210131, 9210136))
                lift = 10;
            if (lift >= 0) {
                X = static_cast<float>(mount->GetX() - view.left);
                Y = static_cast<float>(mount->GetY() - view.top + lift);
            }
        }
    }
    // The second pair is read after the first and overwrites its result when both name this
    // player.
    int relation = 0;
    if (g_MatchPair1.nCount >= 2) {
        if (g_MatchPair1.anIndex[1] >= 0 && g_MatchPair1.anIndex[1] == p->m_nServerId)
            relation = 1;
        else if (g_MatchPair1.anIndex[0] == p->m_nServerId)
            relation = 2;
    }
    if (g_MatchPair2.nCount) {
        if (g_MatchPair2.anIndex[1] >= 0 && g_MatchPair2.anIndex[1] == p->m_nServerId)
            relation = 1;
        else if (g_MatchPair2.anIndex[0] == p->m_nServerId)
            relation = 2;
    }
    const bool channelFlag = g_MyCharSelect.GetChannelIndex() == 5;

    const int tragr = DrawTraGrCount(p, sx, sy);
    // On a TraGr map the count replaces all that follows, names and balloon included.
    if (tragr) return;
    DrawPlayerNames(p, sx, sy, X, Y, relation, channelFlag, me);
    DrawFateWarMarker(p, sx, sy, channelFlag, me);
    DrawKite(p);
    if (layer == 1 && p->m_nBalloonTicks > 0) DrawPlayerBalloon(p, 255, 10, 11, 37);
    DrawOverheadObject(p, sx, sy);
    DrawOverheadIcon(p, sx, sy);
    if (p->m_bBigHit) p->DrawBigHit(sx, sy - 130);
    if (p->m_nReverseMode > 0) p->DrawMoodBalloon(sx, sy);
    if (g_pFontManager) g_pFontManager->Flush();
}
