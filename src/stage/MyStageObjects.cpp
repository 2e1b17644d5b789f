// The world object loop of one update step: every pool of the project in its fixed order, the
// event boards fed, what lies under the mouse and the cursor picture chosen from it, and the
// proximity markers of the starting map.
#include <cmath>

#include "core/MapNumbers.h"
#include "core/MousePosition.h"
#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "features/CLottery.h"
#include "features/CDivination.h"
#include "features/WhisperOfMonsterMaps.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/GuiEvents.h"
#include "media/sound/EffectSound.h"
#include "objects/StartupCursor.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_PlayerShadow.h"
#include "objects/jObject_Seance.h"
#include "protocol/CGembleSystem.h"
#include "stage/MyStage.h"
#include "media/CCursorSet.h"
#include "stage/WorldDrawState.h"
#include "world/NpcRegistry.h"
#include "world/WorldDraw.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Map objects of these kinds wait for their first showing before they update.
bool IsShownOnceKind(int kind) { return kind >= 3800117 && kind <= 3800119; }
bool IsStartMap() { return g_nTheme == 0 && g_nStage == 0; }
bool DialogShown(int id) {
    CGUIDialog* d = FindGameDialog(id);
    return d && d->IsVisible();
}

// What the mouse may pick this step, worked out once: the topmost visible dialog under the
// mouse and the gate values do not change while the pools are walked.
struct Picking {
    bool gate = false;         // the full gate without the view test
    bool shopGate = false;     // the shorter gate of the shop stalls
    bool free = false;         // no dialog but 19400 under the mouse, no modal window, picking on
    bool freeOrNpcDialog = false;  // as free, or the mouse inside dialog 16053 (players and NPCs)
    bool freeForShop = false;  // no dialog but 19400 under the mouse, no modal window
    bool whisperMap = false;   // no player or NPC is picked on these maps
};

Picking WorkOutPicking(const MyStage& s) {
    Picking p;
    const int mx = g_nMouseX, my = g_nMouseY;
    bool blocked = false;
    const CGrowableArray<CGUIDialog*>& list = g_GUIManager.m_Dialogs;
    for (int i = list.GetSize() - 1; i >= 0; --i) {
        const CGUIDialog* d = list[i];
        if (!d || !d->IsVisible() || !d->ContainsPoint(mx, my)) continue;
        blocked = d->m_nID != 19400;
        break;
    }
    const CGUIDialog* npcDialog = FindGameDialog(16053);
    const bool inNpcDialog = npcDialog && npcDialog->IsVisible() && npcDialog->ContainsPoint(mx, my);
    const bool modal = s.m_bModalUi != 0;
    const bool pickingOff = g_MyInfoState.m_bPickingOff != 0;
    p.gate = g_MyInfoState.m_byPickLock == 0 && !CDivination::IsOpen() && !IsGambleShown() && s.m_nPickMode != 1 &&
             !CLottery::IsEventMap() && !pickingOff;
    p.shopGate = g_MyInfoState.m_byPickLock == 0 && !CDivination::IsOpen();
    p.free = !blocked && !modal && !pickingOff;
    p.freeOrNpcDialog = (!blocked || inNpcDialog) && !modal && !pickingOff;
    p.freeForShop = !blocked && !modal;
    p.whisperMap = IsWhisperOfMonsterLobby(g_nTheme, g_nStage) || IsWhisperOfMonsterField(g_nTheme, g_nStage);
    return p;
}

// The object's box under the mouse (the box and the mouse both relative to the view).
bool UnderMouse(jObject& o, const RECT& view) { return o.HitTestPoint(view, g_nMouseX, g_nMouseY); }

// Pointing when something is under the mouse, unless the cursor already points; normal
// otherwise, unless it shows one of its idle variants.
void PointCursor() {
    jObject* c = g_pCursorObject;
    if (!c || c->GetAction() == 2 || c->GetAction() == 3) return;
    c->SetLoop(true);
    c->ChangeAction(2);
    if (g_pCursorSet) g_pCursorSet->Apply(2);
}
void NormalCursor(bool pointingStays) {
    jObject* c = g_pCursorObject;
    if (!c) return;
    const int a = c->GetAction();
    if (a == 1 || a == 3 || (pointingStays && a == 2)) return;
    c->SetLoop(true);
    c->ChangeAction(0);
    if (g_pCursorSet) g_pCursorSet->Apply(0);
}

// The pools walked slot by slot; a free slot costs one flag test.
template <typename Pool, typename Fn>
void ForEachActive(Pool& pool, Fn fn, int first = 0) {
    for (auto* o = pool.NextInUse(pool.begin() + first); o != pool.end(); o = pool.NextInUse(o + 1)) fn(*o);
}

bool OwnerGone(const jObject* owner) { return !owner || owner->m_nServerId == -1; }

}  // namespace

void MyStage::UpdateObjects() {
    // Picking starts afresh every step: nothing is under the mouse until a pool says so.
    m_nHoverPlayerId = m_nHoverPlayerId2 = m_nHoverShopOwnerId = m_nHoverNpcKind = m_nHoverSeanceId = -1;
    m_nNearNpcKind = m_nHoverExtraA = m_nHoverExtraB = -1;
    m_nVisibleSeances = m_nVisiblePetsA = m_nVisiblePetsB = m_nVisiblePlayers = 0;
    if (!m_bLoaded || !g_pProject || !g_pProject->GetMap()) return;
    jProject& pj = *g_pProject;
    jMap& map = *pj.GetMap();
    const RECT view = map.GetViewRect();
    const Picking pick = WorkOutPicking(*this);
    const double mouseWorldX = g_nMouseX + map.GetCameraX(), mouseWorldY = g_nMouseY + map.GetCameraY();
    jObject_MyPlayer* me = m_pMyPlayer;
    const bool duelArena = m_bDuelArena != 0;
    const bool duelField = worlddraw::OnDuelField();

    // 2. Seances: slot 0 is the local player's and can be picked.
    if (jObject_Seance* s0 = pj.m_Seances.Get(0); s0->m_bActive && s0->GetOwner() && s0->GetOwner()->m_nKind != -1) {
        s0->Process(view);
        if (s0->IsInView(view) && pick.free && UnderMouse(*s0, view)) m_nHoverSeanceId = s0->m_nServerId;
    } else {
        s0->Reset();
    }
    if (g_nForcedReturnMode <= 0)
        ForEachActive(pj.m_Seances, [&](jObject_Seance& s) {
            if (OwnerGone(s.GetOwner())) return s.Reset();
            ++m_nVisibleSeances;
            s.Process(view);
        }, 1);
    // 3. The two pet pools, slot 0 the local player's.
    const auto pets = [&](auto& pool, int& count) {
        if (jObject_PET* p0 = pool.Get(0); p0->m_bActive && !OwnerGone(p0->m_pOwner))
            p0->Process(view);
        else
            p0->Reset();
        if (g_nForcedReturnMode > 0) return;
        ForEachActive(pool, [&](jObject_PET& p) {
            if (OwnerGone(p.m_pOwner)) return p.Reset();
            ++count;
            p.Process(view);
        }, 1);
    };
    pets(pj.m_Pets, m_nVisiblePetsA);
    pets(pj.m_Kind3Pets, m_nVisiblePetsB);
    // 4. Player shadows.
    ForEachActive(pj.m_Shadows, [&](jObject_PlayerShadow& s) {
        if (OwnerGone(s.GetOwner())) return s.Reset();
        if (duelArena && !s.m_byDuel) return;
        if (duelField && s.m_nServerId != g_nMyPlayerIndex && s.m_nServerId != g_nDuelTargetIndex) return;
        s.Process(view);
    });
    // 5-6. The local player, and the boards' markers from it.
    m_EventBoardA.SetMarkerB(-1.0, -1.0);
    m_EventBoardB.SetMarkerB(-1.0, -1.0);
    if (me && me->m_bActive) {
        me->Process(view);
        const double x = RoundTenth(me->GetX()), y = RoundTenth(me->GetY()) - 30.0;
        if (me->m_bAiming)
            m_EventBoardA.SetMarkerA(mouseWorldX, mouseWorldY);
        else
            m_EventBoardA.SetMarkerA(x, y);
        m_EventBoardB.SetMarkerA(x, y);
        if (m_EventBoardA.GetTrackedId() == me->m_nServerId) m_EventBoardA.SetMarkerC(x, y);
        if (m_EventBoardB.GetTrackedId() == me->m_nServerId) m_EventBoardB.SetMarkerB(x, y);
    }
    // 7. Players. On the event maps with the hide byte the loop ends at its first player, so
    // none is processed, counted or picked.
    const bool eventHidden = m_byEventHide && g_nTheme == 99 && (g_nStage == 1 || g_nStage == 2);
    const bool league = IsLeagueArenaMap2() && g_PvpLeague.m_bActive;
    if (!eventHidden)
        ForEachActive(pj.m_Players, [&](jObject_Player& p) {
            if (duelArena && !p.m_byDuel) return;
            if (league && me && p.m_byMatchTeam != me->m_byMatchTeam) return;
            if (duelField && p.m_nServerId != g_nDuelTargetIndex) return;
            ++m_nVisiblePlayers;
            p.Process(view);
            const double x = RoundTenth(p.GetX()), y = RoundTenth(p.GetY()) - 30.0;
            if (m_EventBoardA.GetTrackedId() == p.m_nServerId) m_EventBoardA.SetMarkerC(x, y);
            if (m_EventBoardB.GetTrackedId() == p.m_nServerId) m_EventBoardB.SetMarkerB(x, y);
            if (pick.gate && !pick.whisperMap && !p.m_bHideMode && p.IsInView(view) && pick.freeOrNpcDialog &&
                UnderMouse(p, view)) {
                m_nHoverPlayerId = p.m_nServerId;
                if (p.m_byShopFlag > 0) m_nHoverPlayerId2 = p.m_nServerId;
            }
        });
    // 8. The cursor after the players.
    if (m_nHoverPlayerId >= 0)
        PointCursor();
    else
        NormalCursor(true);
    // 9. Effects.
    UpdateEffects();
    // 10-11. Instant items and items; the near flag on the start map.
    ForEachActive(pj.m_InstantlyItems, [](jObject_Instantly_Item& i) { i.Update(); });
    bool itemNear = false;
    const bool startMap = IsStartMap();
    const auto near = [&](const jObject& o, double reach) {
        return me && std::fabs(RoundTenth(o.GetX()) - RoundTenth(me->GetX())) <= reach &&
               std::fabs(RoundTenth(o.GetY()) - RoundTenth(me->GetY())) <= reach;
    };
    ForEachActive(pj.m_Items, [&](jObject_Item& i) {
        i.Update();
        if (i.m_nKind == 8990078 || i.m_nKind == 8990079 || i.m_nKind == 8990081) {
            if (m_EventBoardB.GetTrackedId() >= 0) {
                i.m_bFading = true;
                i.m_fFadeStep = -6.0f;
            } else {
                m_EventBoardB.SetMarkerB(RoundTenth(i.GetX()), RoundTenth(i.GetY()) - 16.0);
            }
        }
        if (startMap && i.m_bActive && near(i, 300.0)) itemNear = true;
    });
    // 12. The item marker over the local player on the start map.
    if (startMap && me) UpdateProximityMarker(me, itemNear, 3009994, 30);
    // 13. Map objects of layer 6.
    ForEachActive(pj.m_ObjectPool6, [&](jObject_Object& o) {
        if (!IsShownOnceKind(o.m_nKind) || o.m_bFlag) o.Update();
        RunMapObjectLogic(&o, 6);
    });
    // 14-15. Monsters, with the boards' objective gauges.
    for (int i = 0; i < 5; ++i) m_EventBoardA.SetSlot(i, 0, 0), m_EventBoardB.SetSlot(i, 0, 0);
    m_bBossPresent = 0;
    bool monsterNear = false;
    ForEachActive(pj.m_Monsters, [&](jObject_Monster& m) {
        if (!m.m_bShow) return;
        m.Update();
        if (startMap && near(m, 200.0)) monsterNear = true;
        const double x = RoundTenth(m.GetX()), y = RoundTenth(m.GetY());
        int slot = -1;
        switch (m.m_nKind) {
            case 1000037: m_EventBoardA.SetMarkerB(x, y - 30.0); break;
            case 1000036: m_bBossPresent = 1; break;
            case 1000031:
                if (g_nStage == 33 || g_nStage == 43) slot = 0;
                if (g_nStage == 34 || g_nStage == 44) slot = 1;
                break;
            case 1000032: slot = 2; break;
            case 1000035: slot = 3; break;
            case 1000034: slot = 4; break;
            default: break;
        }
        if (slot >= 0 && m.m_nHP > 0 && m.m_nMaxHP > 0) {
            m_EventBoardA.SetSlot(slot, m.m_nMaxHP, m.m_nHP);
            m_EventBoardB.SetSlot(slot, m.m_nMaxHP, m.m_nHP);
        }
    });
    // 16-17. The boss status picture, and the monster marker on the start map.
    if (g_MyInfoState.m_nRaidState >= 2) UpdateBossStatus();
    if (startMap && me) UpdateProximityMarker(me, monsterNear, 3009995, 29);
    // 18-19. NPCs and equipment NPCs; the YangYak mode picks which of two NPCs stands.
    const bool yangYak3 = m_abyYangYakMode[0] == 3 || m_abyYangYakMode[1] == 3;
    const auto yangYakSkips = [&](int kind) { return yangYak3 ? kind == 4318001 : kind == 4318026; };
    const bool talkWatch = !DialogShown(40000) && !DialogShown(27000) && !DialogShown(31000) &&
                           !DialogShown(800000) && !DialogShown(70385) && !DialogShown(37780) &&
                           !DialogShown(37792) && !DialogShown(37801) && !ChatLineHasFocus();
    if (!duelArena) {
        ForEachActive(pj.m_NPCs, [&](jObject_NPC& n) {
            if (yangYakSkips(n.m_nKind)) return;
            n.Update();
            PlayNpcAmbientSound(&n);
            if (pick.gate && !pick.whisperMap && n.IsInView(view) && pick.freeOrNpcDialog && UnderMouse(n, view)) {
                m_nHoverNpcKind = n.m_nKind;
                m_nHoverPlayerId = m_nHoverPlayerId2 = -1;
            }
            if (talkWatch && me) UpdateNpcTalkPrompt(n, *me);
        });
        ForEachActive(pj.m_EquipNPCs, [&](jObject_EquipNPC& n) {
            if (yangYakSkips(n.m_nKind)) return;
            n.Update();
            if (pick.gate && !pick.whisperMap && n.IsInView(view) && pick.free && UnderMouse(n, view)) {
                m_nHoverNpcKind = n.m_nKind;
                m_nHoverPlayerId = m_nHoverPlayerId2 = -1;
            }
        });
        // 20. Shop stalls.
        ForEachActive(pj.m_ShopNPCs, [&](jObject_SHOPNPC& s) {
            s.Update();
            if (pick.shopGate && s.IsInView(view) && pick.freeForShop && UnderMouse(s, view))
                m_nHoverShopOwnerId = s.m_nOwnerId;
        });
    }
    // 21. The cursor after the NPCs. The hover decides the picture; a cursor already pointing
    // stays so, rather than flickering back to normal every other step.
    if ((m_nHoverSeanceId >= 0 && g_nTheme != 101) || m_nHoverNpcKind >= 0 ||
        (m_nHoverPlayerId >= 0 && m_nHoverShopOwnerId >= 0))
        PointCursor();
    else if (m_nHoverPlayerId < 0)
        NormalCursor(false);
    // 22. Other objects.
    ForEachActive(pj.m_Others, [](jObject_Other& o) { o.Update(); });
    // 23. Map objects of layers 7, 5 and 4 against the map's view.
    const bool layer7Held = g_nTheme == 1961 && g_nStage == 1 && pj.GetMonster(0)->m_bActive;
    const auto mapLayer = [&](auto& pool, int layer, bool held) {
        ForEachActive(pool, [&](jObject_Object& o) {
            if (!IsShownOnceKind(o.m_nKind) || o.m_bFlag) o.Process(view);
            if (!held) RunMapObjectLogic(&o, layer);
        });
    };
    mapLayer(pj.m_ObjectPool7, 7, layer7Held);
    mapLayer(pj.m_ObjectPool5, 5, false);
    mapLayer(pj.m_ObjectPool4, 4, false);
    // 24. The background layers against their own views.
    const auto backLayer = [&](auto& pool, int layer) {
        const RECT lv = pj.GetBackgroundView(layer);
        ForEachActive(pool, [&](jObject_Object& o) {
            if (o.m_nKind == 3110401 || o.m_nKind == 3110402)
                o.Update();
            else if (!IsShownOnceKind(o.m_nKind) || o.m_bFlag)
                o.ProcessBounds(lv.left, lv.top, lv.right, lv.bottom);
            RunMapObjectLogic(&o, layer);
            if (layer == 1 && o.m_nKind == 11000) o.MoveBy(-o.m_fSpeed, 0.0);
        });
    };
    backLayer(pj.m_ObjectPool1, 1);
    backLayer(pj.m_ObjectPool2, 2);
    backLayer(pj.m_ObjectPool3, 3);
    backLayer(pj.m_ObjectPool8, 8);
    // 25. Objects gone out of their layer's view are retired.
    pj.CullObjects(0);
}

// The effect pass: every live effect in slot order, its own update and then its step, whatever
// the update returned. An effect a step starts in a later slot has its turn in the same pass.
void MyStage::UpdateEffects() {
    auto& pool = g_pProject->m_Effects;
    for (jObject_Effect* e = pool.NextInUse(pool.begin()); e != pool.end(); e = pool.NextInUse(e + 1)) {
        const bool delayed = e->m_bDelayed != 0;
        e->Update();
        // The monster blow of kind 3970 is heard when its delayed hit comes due, from where the
        // local player stands.
        if (delayed && !e->m_bDelayed && e->m_nKind == 3970) {
            const jObject& ear = m_pMyPlayer ? static_cast<const jObject&>(*m_pMyPlayer) : *e;
            PlayEffectSoundAt(243, u"sound/Mob_Effect/70_Attack2.wav", static_cast<float>(ear.m_dX.Get()),
                              static_cast<float>(ear.m_dY.Get()), static_cast<float>(e->m_dX.Get()),
                              static_cast<float>(e->m_dY.Get()), 0);
        }
        ProcessEffect(e);
    }
}

// A marker object over the local player while something is near; it goes once nothing is.
void MyStage::UpdateProximityMarker(jObject_MyPlayer* me, bool nearby, int kind, int action) {
    if (!me) return;
    if (nearby && !me->m_pTimedEffect) {
        AttachMyPlayerMapObject(me, kind, action);
    } else if (!nearby && me->m_pTimedEffect && me->m_pTimedEffect->m_nKind == kind) {
        delete me->m_pTimedEffect;
        me->m_pTimedEffect = nullptr;
    }
}

// The raid boss (the first kind-1000034 monster) wears status picture 3001 while a
// kind-1000036 monster is seen, fading in; it fades out once none is.
void MyStage::UpdateBossStatus() {
    jObject_Monster* boss = nullptr;
    for (int i = 0; i < jProject::kMonsters && !boss; ++i)
        if (jObject_Monster* m = g_pProject->GetMonster(i); m->m_bActive && m->m_nKind == 1000034) boss = m;
    if (!boss) return;
    auto* status = dynamic_cast<jObject_Effect*>(boss->m_pAttached);
    if (m_bBossPresent) {
        if (!status || status->m_nKind != 3001) {
            status = AttachMonsterStatusEffect(boss, m_pSprBossStatus, m_pMotBossStatus, 3001, 0);
            status->m_fAlpha = 0.0f;
        }
        status->m_bFade = 1;
        status->m_fFadeStep = 10.0f;
    } else if (status && status->m_nKind == 3001) {
        status->m_bFade = 1;
        status->m_fFadeStep = -10.0f;
    }
}

// The talk prompt of an NPC within 50 pixels (an NPC the map registered, so that the talk key
// finds it); walking more than 50 pixels away from where it came lets the prompt show again.
void MyStage::UpdateNpcTalkPrompt(jObject_NPC& npc, jObject_MyPlayer& me) {
    if (npc.GetDistance(me.GetX(), me.GetY()) <= 50.0f) {
        m_dNpcTalkX = me.GetX();
        m_dNpcTalkY = me.GetY();
        m_nNearNpcKind = npc.m_nKind;
        if (!g_MyInfoState.m_bTalkBlock && g_mapNpcByKind.count(npc.m_nKind)) m_bNearNpcTalk = 0;
    } else if (std::fabs(me.GetX() - m_dNpcTalkX) > 50.0 || std::fabs(me.GetY() - m_dNpcTalkY) > 50.0) {
        m_bNpcTalkShown = 0;
        m_bNearNpcTalk = 1;
        m_dNpcTalkX = m_dNpcTalkY = 0.0;
    }
}

bool MyStage::ChatLineHasFocus() {
    CGUIDialog* chat = FindGameDialog(20000);
    CGUIControl* edit = chat ? chat->GetControl(20001, GUI_CONTROL_EDITBOX) : nullptr;
    return edit && edit->m_bHasFocus;
}
