/*
 * Applies message 609 to the player named by the index at 12. OnLineSwitch hands the record to
 * ApplyLocal for the local player, where quick slots, skills, windows and the preview figure
 * change too, or to ApplyRemote for others, which leaves those alone. Both choose by the mode at
 * 14 and share the helpers for body, costume and animation. The look is rebuilt from m_bVlm, so
 * the line flag must be set before a job look is applied. g_LineSwitch carries the saved slots
 * from one message to the next.
 */
#include "protocol/LineSwitch.h"

#include <cmath>
#include <memory>
#include <type_traits>

#include "core/PlayerIndex.h"
#include "data/CItemManager.h"
#include "data/ItemInfo.h"
#include "data/M000011Tbl.h"
#include "features/CTaehwaLinkBuff.h"
#include "features/CVLMSoulPanel.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "media/PackLookup.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/Clock.h"
#include "stage/MyStage.h"
#include "stage/MyStagePortalState.h"
#include "tables/StringTbl.h"
#include "world/jProject.h"

LineSwitchState g_LineSwitch;
FormModel g_LineStartModel, g_LineReturnModel;

void LineSwitchState::Reset() {
    bSwitching = false;
    for (int32_t& s : anSkillWindowSel) s = -1;
    dwStartTime = 0;
    // In this list both arrays decay to pointers to their first row, so saved[r] is still a whole
    // row and one loop empties both copies.
    for (auto* saved : {aNormalSaved, aSecondSaved})
        for (int r = 0; r < kLineSlotRows; ++r)
            for (QuickSlotEntry& e : saved[r]) e.Reset();
}

namespace {

// The values of the record's mode field at 14. Any other value reaches the default branches, which
// step back one stage: costume first, then the line.
enum Mode { kStart = 1, kEntered = 2, kCostumeOn = 3, kEnded = 4 };
enum AnimKind { kWayIn = 1, kWayBack = 2 };
constexpr int kItemsTab = 3;
constexpr int kCostumeBodyPart = 73, kCostumeLayerPart = 74;
constexpr int kVlmLayers = 7;
constexpr int kSkillToggleLists = 10;
constexpr int kLineSkill = 1;
constexpr int kDeadLyingDown = 1;

void PlayChange() { PlayEffectSound(2600, u"sound/VLM_SND/vd_change.wav"); }
void PlayCancel() { PlayEffectSound(2601, u"sound/VLM_SND/vd_cancel.wav"); }

FormModel StartModel() { return SetOrHeld(g_LineStartModel, u"VlmTransEffect.spr"); }
FormModel ReturnModel() { return SetOrHeld(g_LineReturnModel, u"VlmTransReleaseEffect.spr"); }

void Clear(QuickSlotEntry (&saved)[kLineSlotRows][kQuickSlotsPerRow]) {
    for (auto& row : saved)
        for (QuickSlotEntry& e : row) e.Reset();
}

// The line left keeps what its slots hold now.
void Save(QuickSlotEntry (&saved)[kLineSlotRows][kQuickSlotsPerRow]) {
    // Every entry is emptied before the copy, so nothing of an earlier save can remain.
    Clear(saved);
    for (int r = 0; r < kLineSlotRows; ++r)
        for (int c = 0; c < kQuickSlotsPerRow; ++c) saved[r][c] = g_QuickSlots[r][c];
}

// An item of the items tab may have moved or gone while the other line was played: it comes
// back only while the inventory still holds it where it was saved.
bool StillHeld(const QuickSlotEntry& e) {
    // Empty slots and entries outside the items tab have no inventory place to check, so they
    // count as held.
    if (e.nID <= 0 || g_ItemManager.GetInvenTab(e.nID, -1) != kItemsTab) return true;
    if (e.nPage < 0 || e.nIndex < 0) return false;
    _ITEM_INFO item;
    g_MyInfoState.GetItem(&item, static_cast<unsigned>(e.nPage), static_cast<unsigned>(e.nIndex));
    // Only the id is compared. If item 500 was saved at page 0, index 4 and that place now holds
    // item 501, the slot is dropped, even if item 500 lies elsewhere in the inventory.
    return item.nItemID == e.nID;
}

// Writes a saved copy over the live slot rows, so the live rows must be saved first or they are
// lost. With checkItems set, an entry whose item is gone is emptied in the saved copy as well as
// on the bar.
void Restore(QuickSlotEntry (&saved)[kLineSlotRows][kQuickSlotsPerRow], bool checkItems) {
    for (int r = 0; r < kLineSlotRows; ++r)
        for (int c = 0; c < kQuickSlotsPerRow; ++c) {
            QuickSlotEntry& e = saved[r][c];
            if (checkItems && !StillHeld(e)) e.Reset();
            g_QuickSlots[r][c] = e;
            if (g_QuickSlots[r][c].nID < 0) g_QuickSlots[r][c].Reset();
        }
}

void HideSwitchWindows() {
    for (int id : kLineSwitchHiddenWindows)
        if (CGUIDialog* d = FindGameDialog(id)) d->SetVisible(false);
}

// The soul panel may have widened window 18029: the switch gives it its picture's width back.
void RestorePanelWidth() {
    CGUIDialog* d = FindGameDialog(18029);
    if (!d) return;
    // Without a background picture the width stays as it is, but the bounding box is still brought
    // up to date.
    if (jSpriteFrame* f = d->m_pBackgroundSprite ? d->m_pBackgroundSprite->GetFrame(0) : nullptr; f && f->m_pImage)
        d->m_width = f->m_pImage->m_nWidth;
    d->UpdateBoundingBox();
}

// The transformation animation the player plays and owns; without its pictures the player
// has none, its counter 0 and its switch timer -1.
void AttachAnim(PlayerLineFields& p, const FormModel& model, int kind, bool shown) {
    // The old animation is dropped before the pictures are checked, so a player never keeps one
    // from an earlier switch when the new model is missing.
    p.m_pLineAnim.reset();
    if (!model.sprite || !model.motion) {
        p.m_nLineAnimCount = 0;
        p.m_nLineSwitchTimer = -1;
        return;
    }
    auto o = std::make_unique<jObject>();
    o->SetSprite(model.sprite);
    o->m_pMotion = model.motion;
    o->SetAction(0);
    o->SetFrame(0);
    o->m_nKind = kind;
    o->m_bActive = true;
    o->m_bShow = shown;
    o->m_bLoop = false;
    p.m_pLineAnim = std::move(o);
}

template <typename P>
void TakeModel(P& p, const FormModel& m) {
    // Sprite and motion are taken as a pair. If either is missing the player keeps its present
    // body, so it never mixes the sprite of one with the motion of another.
    if (!m.sprite || !m.motion) return;
    p.SetSprite(m.sprite);
    p.m_pMotion = m.motion;
}

template <typename P>
void SetLine(P& p, bool second) {
    // Both flags always change together here; code that reads either one sees the same line.
    p.m_bVlm = p.m_bMusaForm = second ? 1 : 0;
}
template <typename P>
void SetCostume(P& p, bool worn, int32_t id) {
    p.m_bVlmAvatar = p.m_bMusaAvatar = worn ? 1 : 0;
    p.m_nVlmAvatarItem = p.m_nMusaAvatarItem = id;
}

// The second line's base body, standing still, its look graded anew.
template <typename P>
void EnterBody(MyStage& st, P& p, int effectLevel) {
    // The flag comes first because the job look below is chosen by it: with m_bVlm still 0 the
    // player would be dressed in the normal line's worn items.
    SetLine(p, true);
    TakeModel(p, VlmBodyModel());
    p.ChangeAction(0);
    p.m_fSpeed = 0.0f;
    if constexpr (std::is_same_v<P, jObject_MyPlayer>)
        st.ApplyMyPlayerJobLook(&p);
    else
        st.ApplyPlayerJobLook(&p);
    p.m_nVlmEffectLevel = effectLevel;
}

// The two player classes take the extra layer through different methods; these overloads let
// PutOnLayer serve both.
void CostumeLayer(jObject_Player& p, jSprite* s, jMotion* m) { p.SetAvatarCostume(s, m); }
void CostumeLayer(jObject_MyPlayer& p, jSprite* s, jMotion* m) { p.SetTransformBody(s, m); }

// The costume's body from the second line's packs; false (nothing changed) without it.
struct Costume {
    jSprite* bodySprite = nullptr;
    jMotion* bodyMotion = nullptr;
    jSprite* layerSprite = nullptr;
    jMotion* layerMotion = nullptr;
};
bool FindCostume(int32_t id, Costume& c) {
    int entry = -1;
    c.bodySprite = GetVLMAvatarSprite(entry, id, kCostumeBodyPart);
    c.bodyMotion = GetVLMAvatarMotion(entry, id, kCostumeBodyPart);
    // The body needs both parts, while the layer fetched below may be missing: PutOnLayer then
    // skips it and the costume is worn without it.
    if (!c.bodySprite || !c.bodyMotion) return false;
    c.layerSprite = GetVLMAvatarSprite(entry, id, kCostumeLayerPart);
    c.layerMotion = GetVLMAvatarMotion(entry, id, kCostumeLayerPart);
    return true;
}
template <typename P>
void PutOn(P& p, const Costume& c, int32_t id) {
    SetCostume(p, true, id);
    p.SetSprite(c.bodySprite);
    p.m_pMotion = c.bodyMotion;
    p.ChangeAction(0);
}
template <typename P>
void PutOnLayer(P& p, const Costume& c) {
    if (c.layerSprite && c.layerMotion) CostumeLayer(p, c.layerSprite, c.layerMotion);
}

template <typename P>
void TakeOff(MyStage& st, P& p) {
    // m_bVlm is left set, so the job look below dresses the player for the second line again; only
    // the costume goes.
    TakeModel(p, VlmBodyModel());
    p.SetFrame(0);
    SetCostume(p, false, 0);
    if constexpr (std::is_same_v<P, jObject_MyPlayer>)
        st.ApplyMyPlayerJobLook(&p);
    else
        st.ApplyPlayerJobLook(&p);
}

void ShowCharWindowTab() {
    if (g_bTaehwaLinkTab)
        ShowCharWindowTab2();
    else
        ShowCharWindowTab1();
}

void ClearSkillWindowSelections() {
    for (int32_t& s : g_LineSwitch.anSkillWindowSel) s = -1;
}

// Skill 1 runs only in the normal line: the switch puts it out and tells the server.
void SwitchOffLineSkill(MyStage& st) {
    if (!g_MyInfoState.m_bLoaded) return;
    int capacity = 0;
    _SKILL_INFO* list = g_MyInfoState.SkillList(0, &capacity);
    // The walk ends at the smaller of the list's capacity and kSkillToggleLists, and a null list
    // ends it at once.
    for (int i = 0; list && i < kSkillToggleLists && i < capacity; ++i) {
        _SKILL_INFO& s = list[i];
        if (s.nSkillID != kLineSkill) continue;
        // The flag is cleared before the request is built, so the request carries 0 for it.
        s.bValue3 = false;
        st.RemoveIconBar2Icon(s.nSkillID);
        if (const SkillDataRec* rec = g_M000011Tbl.Find(s.nSkillID))
            g_FieldServer.SendReq118(0, 0, static_cast<uint8_t>(g_MyInfoState.GetSkillLevelAt(0, 0)), rec->byHitCount,
                                     s.bValue3 ? 1 : 0, 0);
    }
}

// The line's toggles end with it: every running skill of the quick slots goes out.
void SwitchOffSlotSkills(MyStage& st, jObject_MyPlayer& me) {
    // Works from the live quick slots, so it has to run while they still show the line being left.
    // Only skills placed in the first three rows are reached.
    if (!g_MyInfoState.m_bLoaded) return;
    for (int r = 0; r < kLineSlotRows; ++r)
        for (const QuickSlotEntry& e : g_QuickSlots[r]) {
            if (e.nID <= 0 || e.nPage < 0 || e.nIndex < 0) continue;
            _SKILL_INFO* s = g_MyInfoState.GetSkillSlot(e.nPage, e.nIndex);
            // The id must match the slot's, since the place may now hold another skill or the
            // entry may not be a skill at all. Skills that are not running are passed over.
            if (!s || s->nSkillID != e.nID || !s->bValue3) continue;
            s->bValue3 = false;
            s->nValue7 = 0;
            if (s->nBuffTime > 0) s->nBuffTime = 0;
            st.RemoveSkillStateIcon(s->nSkillID);
            st.RemoveBuffIcon(s->nSkillID);
            me.SetAttackDamage(0);
        }
}

void LocalStart(MyStage&, jObject_MyPlayer& me, int32_t index) {
    g_LineSwitch.bSwitching = true;
    PlayChange();
    HideSwitchWindows();
    RestorePanelWidth();
    me.m_nServerId = index;
    // The timer is set before AttachAnim, which puts it to -1 when the pictures are missing. The
    // other way round, a switch without an animation would look as if its timer had started.
    me.m_nLineSwitchTimer = 0;
    AttachAnim(me, StartModel(), kWayIn, false);
    g_LineSwitch.bSwitching = false;
}

void LocalEntered(MyStage& st, jObject_MyPlayer& me, int effectLevel) {
    LineSwitchState& s = g_LineSwitch;
    ClearSkillWindowSelections();
    s.bSwitching = true;
    // The normal line's slots are saved before the second line's are written over them. The second
    // line's entries come back without the inventory check that LocalEnded asks for.
    Save(s.aNormalSaved);
    Restore(s.aSecondSaved, false);
    // Rounds to one decimal and then cuts to a whole number: 12.96 becomes 13.0 and gives 13,
    // while 12.94 becomes 12.9 and gives 12. ApplyRemote cuts directly, so 12.96 gives 12 there.
    const int x = static_cast<int>(std::round(me.GetX() * 10.0) / 10.0);
    const int y = static_cast<int>(std::round(me.GetY() * 10.0) / 10.0);
    if (jObject_Effect* e = st.CreateCharEffect(me.m_nServerId, 2519, x, y, me.GetDirection(), me.m_byLayer, 0, 1))
        e->m_fGrowStep = 0.1f;
    EnterBody(st, me, effectLevel);
    if (jObject_Player* fig = g_pPreviewPlayer) EnterBody(st, *fig, effectLevel);
    ShowCharWindowTab();
    if (CGUIDialog* w = FindGameDialog(10000)) w->UpdateRects();
    s.dwStartTime = plat::clock::Ms();
    me.m_pLineAnim.reset();
    s.bSwitching = false;
    st.ApplyToggleSuspension();
    st.m_bToggleSameSkill = st.m_bToggleArmed = 0;
}

void LocalCostumeOn(jObject_MyPlayer& me, int32_t id) {
    Costume c;
    // Without the body's pictures nothing changes, neither the costume flag nor the stored id, on
    // the player and on the preview figure alike.
    if (!FindCostume(id, c)) return;
    PutOn(me, c, id);
    if (jObject_Player* fig = g_pPreviewPlayer) PutOn(*fig, c, id);
    PutOnLayer(me, c);
    if (jObject_Player* fig = g_pPreviewPlayer) PutOnLayer(*fig, c);
}

template <typename P>
void TakeNormalBody(P& p, int32_t body) {
    // Unlike TakeModel, each half is taken on its own, so a missing sprite or motion keeps just
    // that part of the old body. The seven layers of the second line are cleared in either case.
    if (jSprite* s = GetAvatarSprite(body)) p.SetSprite(s);
    if (jMotion* m = GetAvatarMotion(body)) p.m_pMotion = m;
    p.SetFrame(0);
    for (int i = 0; i < kVlmLayers; ++i) p.ClearMusaPart(i);
}

void LocalEnded(MyStage& st, jObject_MyPlayer& me, bool announce) {
    LineSwitchState& s = g_LineSwitch;
    s.bSwitching = true;
    PlayCancel();
    if (announce) g_SystemMsg.AddMsg(GetStringText(1020016), 255, 0, 0, 1600);
    // The order matters: the running skills are found through the second line's slots, those slots
    // are then saved, and only after that do the normal line's slots replace them. The normal copy
    // is emptied once used.
    SwitchOffSlotSkills(st, me);
    Save(s.aSecondSaved);
    Restore(s.aNormalSaved, true);
    Clear(s.aNormalSaved);
    HideSwitchWindows();
    AttachAnim(me, ReturnModel(), kWayBack, true);
    const int32_t body = me.m_anWorn[PlayerRecordFields::kWornBody];
    TakeNormalBody(me, body);
    if (jObject_Player* fig = g_pPreviewPlayer) TakeNormalBody(*fig, body);
    // Comes after the body change, which sets the frame to 0; a player lying dead is put back into
    // action 20 on the new body.
    if (me.m_bDead == kDeadLyingDown) me.ChangeAction(20);
    // The way back's end is where the line ends; nothing here plays it out, so the line ends now.
    SetLine(me, false);
    if (jObject_Player* fig = g_pPreviewPlayer) SetLine(*fig, false);
    ShowCharWindowTab();
    ClearSkillWindowSelections();
    // The switching flag stays set until the way-back animation ends.
}

void ApplyLocal(MyStage& st, jObject_MyPlayer& me, const PKT_SC_609& r) {
    const int mode = r.Get<int16_t>(14);
    // The announce byte matters only where the line ends, by mode 4 or by the default branch, and
    // decides whether the system message is added.
    const bool announce = r.Get<uint8_t>(22) != 0;
    switch (mode) {
    case kStart:
        LocalStart(st, me, r.Get<int16_t>(12));
        SwitchOffLineSkill(st);
        break;
    case kEntered: LocalEntered(st, me, r.Get<int16_t>(20)); break;
    case kCostumeOn: LocalCostumeOn(me, r.Get<int32_t>(16)); break;
    case kEnded: LocalEnded(st, me, announce); break;
    default:
        // With costume and second line both on, the first such message takes the costume off and
        // keeps the line; a second one then finds no costume and ends the line. In the normal line
        // it only clears the switching flag.
        if (!me.m_bVlmAvatar) {
            if (me.m_bVlm)
                LocalEnded(st, me, announce);
            else
                g_LineSwitch.bSwitching = false;
        } else if (me.m_bVlm) {
            TakeOff(st, me);
            if (jObject_Player* fig = g_pPreviewPlayer) TakeOff(st, *fig);
        } else {
            g_LineSwitch.bSwitching = false;
        }
    }
}

// Another player goes back to the normal line's body it wears.
void RemoteWayBack(MyStage& st, jObject_Player& p, const FormModel& body) {
    TakeModel(p, body);
    AttachAnim(p, ReturnModel(), kWayBack, true);
    // The flag is cleared before the look is applied, so the player is dressed from its worn
    // items.
    SetLine(p, false);
    st.ApplyPlayerJobLook(&p);
}

void ApplyRemote(MyStage& st, jObject_Player& p, const PKT_SC_609& r) {
    const int mode = r.Get<int16_t>(14);
    switch (mode) {
    case kStart:
        PlayChange();
        p.m_nServerId = r.Get<int16_t>(12);
        p.m_nLineSwitchTimer = 0;
        AttachAnim(p, StartModel(), kWayIn, false);
        break;
    case kEntered:
        if (jObject_Effect* e = st.CreateCharEffect(p.m_nServerId, 2519, static_cast<int>(p.GetX()),
                                                    static_cast<int>(p.GetY()), p.GetDirection(), p.m_byLayer, 0, 1))
            e->m_fGrowStep = 0.01f;
        EnterBody(st, p, r.Get<int16_t>(20));
        p.m_pLineAnim.reset();
        break;
    case kCostumeOn: {
        Costume c;
        const int32_t id = r.Get<int32_t>(16);
        if (!FindCostume(id, c)) break;
        PutOn(p, c, id);
        PutOnLayer(p, c);
        break;
    }
    case kEnded:
        PlayCancel();
        // Mode 4 returns to the plain body of the player's gender, while the default branch below
        // uses the body item it wears. The record's id is stored even though the costume flag goes
        // to 0.
        RemoteWayBack(st, p, p.m_byGender == 1 ? g_BoyBodyModel : g_GirlBodyModel);
        SetCostume(p, false, r.Get<int32_t>(16));
        break;
    default:
        if (!p.m_bVlm) break;
        if (p.m_bVlmAvatar) {
            TakeOff(st, p);
        } else {
            PlayCancel();
            const int32_t body = p.m_anWorn[PlayerRecordFields::kWornBody];
            RemoteWayBack(st, p, FormModel{GetAvatarSprite(body), GetAvatarMotion(body)});
        }
    }
}

// The line's look is the VLM dressing in the second line, the worn items in the normal one.
template <typename P>
void RebuildLook(MyStage& st, P* p) {
    if (!p) return;
    // The worn ids are copied into a set of their own, which only the normal line's dressing is
    // given.
    MyStage::WornItemSet worn{};
    for (int i = 0; i < MyStage::kWornItems; ++i) worn[static_cast<size_t>(i)] = p->m_anWorn[i];
    if constexpr (std::is_same_v<P, jObject_MyPlayer>) {
        if (p->m_bVlm) st.DressMyPlayerVlm(p);
        else st.DressMyPlayer(p, worn);
    } else {
        if (p->m_bVlm) st.DressPlayerVlm(p);
        else st.DressPlayer(p, worn);
    }
}

}  // namespace

void MyStage::ApplyMyPlayerJobLook(jObject_MyPlayer* player) { RebuildLook(*this, player); }
void MyStage::ApplyPlayerJobLook(jObject_Player* player) { RebuildLook(*this, player); }

void OnLineSwitch(const PKT_SC_609& r) {
    const int32_t index = r.Get<int16_t>(12);
    // The server's answer to the local player's switch request: the portals take the Down key again.
    if (index == g_nMyPlayerIndex) g_bMountRequestPending = 0;
    if (!g_pProject || !g_pProject->GetMap()) return;
    if (index == g_nMyPlayerIndex) {
        if (jObject_MyPlayer* me = g_MyStage.m_pMyPlayer) ApplyLocal(g_MyStage, *me, r);
        return;
    }
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        // The loop does not stop at a match: every active player object with this server id gets
        // the change.
        if (p && p->m_bActive && p->m_nServerId == index) ApplyRemote(g_MyStage, *p, r);
    }
}
