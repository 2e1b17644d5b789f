// How a player looks and what form it is in: the look record (message 92), a level-up (93), the
// stance of the class skills (97) and a transformation (99), on the local player or on every
// slot of another player with the index.
#include "protocol/LookLevelForm.h"

#include "core/PlayerIndex.h"
#include "features/MyPlayerFeaturesPending.h"
#include "features/WorldDrawFeaturesPending.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "net/PacketRecords.h"
#include "protocol/PlayerStateSteps.h"
#include "stage/PlayerAppearanceRules.h"
#include "tables/StringTbl.h"

using namespace pstate;

int32_t g_anTransformValue[2] = {};

namespace {

// --- 93 ---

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
    const bool teamOnly = g_bLeagueFlag1 && IsLeagueArenaMap();
    ForEachSlot(index, [&](jObject_Player& p) {
        if (teamOnly && (!me || p.m_nTeamId != me->m_nTeamId)) return;
        p.m_byLevel = level;
        AttachGrowing(p, 2105, 0.01f);
    });
}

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
}

// State 3: the form's body and, but for form 5, its values; form 6 only sets the stance.
template <typename P>
void ApplyForm(P& player, int form, bool setValues) {
    if (form == 6) {
        player.m_byStance = 2;
        return;
    }
    jSprite* sprite = nullptr;
    jMotion* motion = nullptr;
    if (!FormBody(form, &sprite, &motion)) return;
    TakeBody(player, sprite, motion);
    if (!setValues) return;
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

// The buff icons of the items whose transformations states 2-5 ended.
constexpr int32_t kFormBuffItems[] = {8849032, 8871581, 8871591, 8890040, 8890045, 8890046, 8890123, 8890124,
                                      8890206, 8890326, 8890433, 8890434, 8890435, 8890436, 8890437, 8890438};

void BackToAvatar(jObject_MyPlayer& me, int previous) {
    const int32_t body = me.m_anWorn[PlayerRecordFields::kWornBody];
    me.SetSprite(GetAvatarSprite(body));
    me.m_pMotion = GetAvatarMotion(body);
    if (me.m_byStance > 0) me.m_byStance = 0;
    if (previous >= 2 && previous <= 5) {
        me.ResetFrame();
        me.ResetFrameDelay();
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
        stage.m_bLevelUp = 1;
    }
    if (MapLoaded()) LevelUpEffects(index, level);
}

void OnStanceMessage(const PKT_SC_97& r) {
    if (!MapLoaded()) return;
    const int32_t index = r.Get<int16_t>(12);
    const int16_t stance = r.Get<int16_t>(14);
    const int32_t skill = r.Get<int32_t>(16);
    const auto value = static_cast<uint8_t>(stance & 0xFF);
    if (index != g_nMyPlayerIndex) {
        ForEachSlot(index, [&](jObject_Player& p) { p.m_byStance = value; });
        return;
    }
    jObject_MyPlayer* me = g_MyStage.m_pMyPlayer;
    if (!me) return;
    me->m_byStance = value;
    _SKILL_INFO* s = nullptr;
    if (skill == 10207 || skill == 13211 || skill == 11209 || skill == 14211) s = g_MyInfoState.FindSkill(skill);
    if (!s || !s->bValue3) s = g_MyInfoState.FindSkill(1001);
    if (s && stance == 0) s->bValue3 = false;
}

void OnTransformMessage(const PKT_WHISPER_OF_MONSTER_99& r) {
    if (!MapLoaded()) return;
    const int32_t index = r.Get<int16_t>(12);
    const int16_t state = r.Get<int16_t>(14);
    const uint8_t form = r.Get<uint8_t>(16);
    if (index != g_nMyPlayerIndex) {
        ForEachSlot(index, [&](jObject_Player& p) {
            p.m_sTransformState = state;
            p.m_byForm = form;
            if (state == 1) ShowAnger(p);
            if (state == 3) ApplyForm(p, form, false);
        });
        return;
    }
    jObject_MyPlayer* me = g_MyStage.m_pMyPlayer;
    if (!me) return;
    const int previous = me->m_sTransformState;
    me->m_sTransformState = state;
    me->m_byForm = form;
    if (state == 1) {
        ShowAnger(*me);
        PlayEffectSound(460, u"sound/ETC/anger_1.wav");
        g_MyStage.m_bAnger = 0;
        g_MyStage.m_nAngerCountdown = 40;
        return;
    }
    if (state == 3 && (form == 6 || FindTransformModel(form))) {
        ApplyForm(*me, form, form != 5);
        return;
    }
    // TODO(features): the WhisperOfMonster looks of state 6 come with its event.
    if (state == 6) return;
    BackToAvatar(*me, previous);
}
