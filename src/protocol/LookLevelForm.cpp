// How a player looks and what form it is in: the look record (message 92), a level-up (93), the
// stance of the class skills (97) and a transformation (99), on the local player or on every
// slot of another player with the index.
#include "protocol/LookLevelForm.h"

#include "core/PlayerIndex.h"
#include "features/CPvpLeague.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "net/PacketRecords.h"
#include "objects/PlayerHolds.h"
#include "protocol/MonsterAction.h"
#include "protocol/PlayerStateSteps.h"
#include "stage/PlayerAppearanceRules.h"
#include "game/MyInfoState.h"
#include "tables/StringTbl.h"
#include "ui/handlers/quests/QuestWindowEvents.h"

using namespace pstate;

int32_t g_anTransformValue[2] = {};

namespace {

bool LevelQuestTabChecked() { return IsRadioChecked(FindGameDialog(16000), 16044); }

// --- 93 ---

// A maximum with its two timed bonuses; server values wrap at 32 bits as the client's sums do.
int32_t Sum(int32_t base, int32_t bonus, int32_t extra) {
    return static_cast<int32_t>(static_cast<uint32_t>(base) + static_cast<uint32_t>(bonus) +
                                static_cast<uint32_t>(extra));
}

// An effect in the player's own list that grows by a step at every update.
template <typename P>
void AttachGrowing(P& player, int kind, float step) {
    if (jObject_Effect* e = MakeAura(player, kind)) {
        e->m_bGrow = 1;
        e->m_fGrowStep = step;
    }
}

void LevelUpEffects(int32_t index, uint8_t level) {
    if (CGUIDialog* d = FindGameDialog(24321); d && d->IsVisible()) d->SetVisible(false);
    MyStage& stage = g_MyStage;
    jObject_MyPlayer* me = stage.m_pMyPlayer;
    if (index == g_nMyPlayerIndex && me && me->m_bActive) {
        me->m_byLevel = level;
        if (level == 194) {
            stage.CreateCharEffect(index, 178, static_cast<int>(me->GetX()), static_cast<int>(me->GetY()),
                                   me->GetDirection(), me->m_byLayer, 0, 1);
            stage.m_bLevel194 = 1;
            stage.m_nLevel194Countdown = 240;
        }
        AttachGrowing(*me, 2105, 0.01f);
        stage.m_nLevelUpBanner = 400;
        stage.m_bHudRefresh = 1;
    }
    // On the league arenas with the league switch on, only our own team's level-ups show.
    const bool teamOnly = g_PvpLeague.m_bActive && IsLeagueArenaMap();
    ForEachSlot(index, [&](jObject_Player& p) {
        if (teamOnly && (!me || p.m_nTeamId != me->m_nTeamId)) return;
        p.m_byLevel = level;
        AttachGrowing(p, 2105, 0.01f);
    });
}

// --- 97 ---

// The stance value: on the local player the hide state that its drawing reads and the lock
// state that skill use reads (the server sets both with one value), on another player its
// hidden byte.
void SetStance(jObject_MyPlayer& me, int8_t value) {
    me.m_cHideState = value;
    me.m_nLockState = value;
}
void SetStance(jObject_Player& p, int8_t value) { p.m_byHidden = static_cast<uint8_t>(value); }

// --- 99 ---

// The body of a form of state 3, loaded into the form's holders on first use; false when it
// cannot be loaded.
bool FormBody(int form, jSprite** sprite, jMotion** motion) {
    const TransformModel* m = FindTransformModel(form);
    if (!m) return false;
    MyStage& stage = g_MyStage;
    if (!stage.GetTransformBodySprite(form) || !stage.GetTransformBodyMotion(form))
        if (!stage.LoadTransformBody(m->sprite, m->motion, form)) return false;
    *sprite = stage.GetTransformBodySprite(form);
    *motion = stage.GetTransformBodyMotion(form);
    return *sprite && *motion;
}

struct FormValues {
    int form;
    int32_t a, b;
};
// Form 5 leaves the values as they are.
constexpr FormValues kFormValues[] = {
    {1, 71, 236},  {2, 1, 83},     {3, 56, 84},    {4, 142, 83},   {9, 250, 251},  {10, 279, 279}, {12, 139, 404},
    {13, 114, 405}, {14, 67, 406}, {15, 401, 401}, {16, 402, 402}, {17, 403, 403},
};

template <typename P>
void TakeBody(P& player, jSprite* sprite, jMotion* motion) {
    player.SetSprite(sprite);
    player.m_pMotion = motion;
    player.ChangeAction(0);
    ClearBothHolds(player);
}

// State 3 on another player: the form's body; form 6 only sets the stance.
void ApplyForm(jObject_Player& p, int form) {
    if (form == 6) {
        SetStance(p, 2);
        return;
    }
    jSprite* sprite = nullptr;
    jMotion* motion = nullptr;
    if (FormBody(form, &sprite, &motion)) TakeBody(p, sprite, motion);
}

// State 3 on the local player: the form's body on it (and its transformation layer) and on the
// doll that shows it, and but for form 5 the form's values; form 6 only sets the stance.
void ApplyMyForm(jObject_MyPlayer& me, int form) {
    if (form == 6) {
        SetStance(me, 2);
        return;
    }
    jSprite* sprite = nullptr;
    jMotion* motion = nullptr;
    if (!FormBody(form, &sprite, &motion)) return;
    TakeBody(me, sprite, motion);
    me.SetTransformBody(sprite, motion);
    if (g_pPreviewPlayer) TakeBody(*g_pPreviewPlayer, sprite, motion);
    for (const FormValues& v : kFormValues)
        if (v.form == form) {
            g_anTransformValue[0] = v.a;
            g_anTransformValue[1] = v.b;
        }
}

template <typename P>
void ShowAnger(P& player) {
    AttachGrowing(player, 2114, 0.01f);
}

// The WhisperOfMonster host look: its effect grows over the player, its sound plays at the
// player while the player is in view, and effect 175 stays attached.
template <typename P>
void ShowHostLook(P& player) {
    AttachGrowing(player, 2519, 0.1f);
    if (monster_action::InView(player))
        monster_action::PlaySoundAt(544, u"sound/ETC/WhisperOfMonsterHost.wav", player);
    MakeAura(player, 175);
}

// The buff icons of the items whose transformations states 2-5 ended.
constexpr int32_t kFormBuffItems[] = {8849032, 8871581, 8871591, 8890040, 8890045, 8890046, 8890123, 8890124,
                                      8890206, 8890326, 8890433, 8890434, 8890435, 8890436, 8890437, 8890438};

// Any other state: the body of the avatar item the player state names, on the player and on its
// doll; a stance is ended.
void BackToAvatar(jObject_MyPlayer& me, int previous) {
    const int32_t body = g_MyInfoState.m_nBodyId;
    jObject_Player* doll = g_pPreviewPlayer;
    for (jObject* o : {static_cast<jObject*>(&me), static_cast<jObject*>(doll)}) {
        if (!o) continue;
        o->SetSprite(GetAvatarSprite(body));
        o->m_pMotion = GetAvatarMotion(body);
    }
    ClearBothHolds(me);
    if (doll) ClearBothHolds(*doll);
    if (me.m_cHideState > 0) me.m_cHideState = 0;
    if (me.m_nLockState > 0) me.m_nLockState = 0;
    if (previous >= 2 && previous <= 5) {
        me.ResetFrame();
        me.ResetFrameDelay();
        if (doll) {
            doll->ResetFrame();
            doll->ResetFrameDelay();
        }
        for (int32_t item : kFormBuffItems) g_MyStage.RemoveBuffIcon(item);
    }
}

}  // namespace

void OnLevelUpMessage(const PKT_SC_93& r) {
    MyStage& stage = g_MyStage;
    if (stage.m_bChangingStage) return;
    const int32_t index = r.Get<int32_t>(12);
    const uint8_t level = r.Get<uint8_t>(16);
    if (index == g_nMyPlayerIndex) {
        stage.CheckHelperTips();
        g_SystemMsg.AddMsg(GetStringText(1010043), 50, 255, 50, 1600);
        MyInfoState& st = g_MyInfoState;
        st.m_nMaxHP = Sum(st.m_nMaxHP, st.m_wTimer82Value, st.m_nField75);
        st.m_nMaxMP = Sum(st.m_nMaxMP, st.m_wTimer83Value, st.m_nTimer83Extra);
        stage.m_bLevelUp = 1;
    }
    if (MapLoaded()) LevelUpEffects(index, level);
    // The level quest offered follows the player's level while its tab is shown.
    if (index == g_nMyPlayerIndex && LevelQuestTabChecked()) RefillLevelQuestAfterLevelUp();
}

void OnStanceMessage(const PKT_SC_97& r) {
    if (!MapLoaded()) return;
    const int32_t index = r.Get<int16_t>(12);
    const int16_t stance = r.Get<int16_t>(14);
    const int32_t skill = r.Get<int32_t>(16);
    const auto value = static_cast<int8_t>(static_cast<uint8_t>(stance & 0xFF));
    if (index != g_nMyPlayerIndex) {
        ForEachSlot(index, [&](jObject_Player& p) { SetStance(p, value); });
        return;
    }
    jObject_MyPlayer* me = g_MyStage.m_pMyPlayer;
    if (!me) return;
    SetStance(*me, value);
    MyInfoState& st = g_MyInfoState;
    _SKILL_INFO* s = nullptr;
    if (skill == 10207 || skill == 13211 || skill == 11209 || skill == 14211) s = st.FindSkill(skill);
    const bool base = !s || !s->bValue3;
    if (base) s = st.FindSkill(1001);
    if (!s || stance != 0) return;
    // The skill's time runs out, which ends it; skill 1001 also ends its protection.
    s->nBuffTime = 0;
    if (base) st.m_bProtected = false;
}

void OnTransformMessage(const PKT_WHISPER_OF_MONSTER_99& r) {
    if (!MapLoaded()) return;
    const int32_t index = r.Get<int16_t>(12);
    const int16_t state = r.Get<int16_t>(14);
    const uint8_t form = r.Get<uint8_t>(16);
    const auto mode = static_cast<uint8_t>(state);
    if (index != g_nMyPlayerIndex) {
        ForEachSlot(index, [&](jObject_Player& p) {
            p.SetTransformMode(mode);
            p.m_byTransformKind = form;
            if (state == 1) ShowAnger(p);
            if (state == 3) ApplyForm(p, form);
            if (state == 6 && form == 1) ShowHostLook(p);
        });
        return;
    }
    jObject_MyPlayer* me = g_MyStage.m_pMyPlayer;
    if (!me) return;
    const int previous = me->m_cSpecialMode;
    // The object's own state (with its change effect) and the record copy that the equipment
    // rules read; the two dolls that show the local player follow.
    me->SetSpecialMode(static_cast<int8_t>(mode));
    me->m_cSpecialKind = form;
    me->SetTransformMode(mode);
    me->m_byTransformKind = form;
    for (jObject_Player* doll : {g_pPreviewPlayer, g_pPreviewPlayer2})
        if (doll) {
            doll->SetTransformMode(mode);
            doll->m_byTransformKind = form;
        }
    if (state == 1) {
        ShowAnger(*me);
        PlayEffectSound(460, u"sound/ETC/anger_1.wav");
        g_MyStage.m_bAnger = 0;
        g_MyStage.m_nAngerCountdown = 40;
        return;
    }
    if (state == 3 && (form == 6 || FindTransformModel(form))) {
        ApplyMyForm(*me, form);
        return;
    }
    // The WhisperOfMonster looks. The player object keeps no target words or host counters and the
    // event names no gathering or end bodies, so the looks are their effects and the gathering
    // switch.
    if (state == 6) {
        if (form == 1) {
            ShowHostLook(*me);
        } else if (form == 2) {
            me->m_bGathering = 1;
            me->m_nGatheringCount = 65;
        } else if (form == 3 || form == 4) {
            me->m_bGathering = 0;
        }
        return;
    }
    BackToAvatar(*me, previous);
}
