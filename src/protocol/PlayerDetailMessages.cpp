// The field server's messages about other objects of the map: a monster's behaviour values
// (405), a second-pool pet's growth stage (436) and going down (446), an announcement with its
// character effect (457) and a class change (607). None changes anything without a loaded map and a matching object.
#include "protocol/PlayerDetailMessages.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>

#include "core/ModelPathTables.h"
#include "core/PlayerIndex.h"
#include "data/CItemManager.h"
#include "data/PetData.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "net/PacketRecords.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "stage/MyStageMethods.h"
#include "core/TextUtil.h"
#include "tables/StringTbl.h"
#include "gui/GuiEvents.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Checks the project before asking it for the map. Handlers that passed this test use g_pProject
// without testing it again.
bool MapLoaded() { return g_pProject && g_pProject->GetMap(); }

// A character effect at the player that fades out while it grows.
jObject_Effect* FadingEffect(jObject& player, int32_t index, int kind) {
    // std::floor rounds down before the cast, which alone would round toward zero: a coordinate of
    // -0.5 becomes -1, not 0.
    jObject_Effect* e = g_MyStage.CreateCharEffect(index, kind, static_cast<int>(std::floor(player.GetX())),
                                                   static_cast<int>(std::floor(player.GetY())),
                                                   player.GetDirection(), player.m_byLayer, 0, 1);
    // The effect may not be created. Callers here ignore the result, so the rest of their work
    // goes on without it.
    if (!e) return nullptr;
    e->m_bFade = 1;
    e->m_fFadeStep = -10.0f;
    e->m_fGrowStep = 0.01f;
    return e;
}

void GreenLine(const std::u16string& text) { g_SystemMsg.AddMsg(text, 50, 250, 50, 1600); }

}  // namespace


void OnMonsterValues(const PKT_SC_405& r) {
    if (!MapLoaded()) return;
    const int32_t id = r.Get<int32_t>(12);
    for (int i = 0; i < jProject::kMonsters; ++i) {
        jObject_Monster* m = g_pProject->GetMonster(i);
        // The id in the record is the server's, so the slots are searched for it. The first active
        // match takes the values and ends the search; an unknown id changes nothing.
        if (!m || !m->m_bActive || m->m_nServerId != id) continue;
        m->m_wAttack = r.Get<uint16_t>(16);
        m->m_wValue3 = r.Get<uint16_t>(18);
        m->m_wTouchAttack = r.Get<uint16_t>(20);
        m->m_nValue4 = r.Get<int32_t>(24);
        return;
    }
}

void OnSecondPetGrowth(const PKT_PET_436& r) {
    const int32_t index = r.Get<int32_t>(12), s = r.Get<int32_t>(16);
    if (s < 1 || s > 10) return;
    // The own pet's stored cells are updated before the map is tested, so they are right even when
    // no pet object can be found.
    if (index == g_nMyPlayerIndex) {
        g_SystemMsg.AddMsg(GetStringText(1113091), 50, 255, 50, 1600);
        // The own second-pool pet's growth cells (equipment slot 15).
        const int32_t own = g_MyInfoState.m_aEquip[15].nItemID;
        if (const PetItemRec* rec = own > 0 ? g_ItemManager.FindItem9210000(own) : nullptr) {
            g_MyInfoState.m_PetInfo2.nLevelValue = rec->lines[s - 1].j;
            g_MyInfoState.m_PetInfo2.m_byPet2Level = static_cast<uint8_t>(s);
        }
    }
    if (!MapLoaded()) return;
    jObject_PET* pet = g_pProject->FindKind3Pet(index, false);
    if (!pet || !pet->m_bActive) return;
    const PetItemRec* rec = g_ItemManager.FindItem9210000(pet->m_nKind);
    if (!rec) return;
    const ModelPathRow* model = FindDollModel(pet->m_nKind, s);
    // Tested before the pet is touched: without a model the pet keeps its old level and values
    // instead of being changed halfway.
    if (!model || model->path.empty()) return;
    const PetLineGroup& line = rec->lines[s - 1];
    pet->SetLevel(s);
    pet->m_wStatM.Set(line.mu[0]);
    pet->m_nStatN.Set(line.mu[1]);
    pet->m_nMaxHP.Set(line.k);
    pet->m_nStatL = line.l;
    // The gauge starts again from zero because its maximum changes with the stage.
    pet->m_nGauge = 0;
    pet->m_nGaugeMax = line.j;
    if (jObject_Effect* e = g_MyStage.CreateCharEffect(index, 2105, static_cast<int>(pet->GetX()),
                                                       static_cast<int>(pet->GetY()), 1, 1, 0, 1)) {
        e->m_bGrow = 1;
        e->m_fGrowStep = 0.01f;
    }
    jSprite* sprite = g_pProject->LoadUnitedSprite((model->path + u".spr").c_str(), 1, s, pet->m_nKind, 0);
    jMotion* motion = g_pProject->LoadUnitedMotion((model->path + u".mot").c_str(), 1, s, pet->m_nKind, 0);
    // Sprite and motion are replaced only as a pair. If either fails to load, the pet keeps its
    // old look, although its level and values have already changed. The current action is set
    // again after the motion pointer, so it is applied with the new motion.
    if (sprite && motion) {
        if (pet->GetSprite() != sprite) pet->SetSprite(sprite);
        pet->m_pMotion = motion;
        pet->ChangeAction(pet->GetAction());
    }
}

void OnSecondPetDown(const PKT_PET_446& r) {
    const int32_t index = r.Get<int32_t>(12);
    if (index == g_nMyPlayerIndex) {
        g_SystemMsg.AddMsg(GetStringText(1113092), 255, 50, 50, 1600);
        // Its condition is its life cell; the experience cell beside it stays.
        if (g_MyInfoState.m_aEquip[15].nItemID > 0) g_MyInfoState.m_PetInfo2.m_nPet2Value2 = 0;
    }
    jObject_PET* pet = MapLoaded() ? g_pProject->FindKind3Pet(index, false) : nullptr;
    if (!pet || !pet->m_bActive) return;
    pet->m_nHP.Set(0);
    // A pet already going down must not have its alpha set back to 255, or a repeated message
    // would make it fully visible again and restart the fade.
    if (pet->m_nFadeMode == 2) return;
    pet->m_nFadeMode = 2;
    pet->m_fFadeAlpha = 255.0f;
}

void OnAnnouncementEffect(const PKT_SC_457& r) {
    // The dialog is hidden before the other tests, so this happens even when the rest of the
    // message is ignored.
    if (CGUIDialog* d = FindGameDialog(24321); d && d->IsVisible()) d->SetVisible(false);
    if (!MapLoaded()) return;
    const int32_t index = r.Get<int32_t>(12), first = r.Get<int32_t>(16), second = r.Get<int32_t>(20);
    if (index == g_nMyPlayerIndex) {
        jObject_MyPlayer* me = g_MyStage.m_pMyPlayer;
        // For the local player the value at byte 24 must be 1, or neither the effect nor the texts
        // appear. Other players' effects below do not depend on it.
        if (!me || r.Get<int32_t>(24) != 1) return;
        FadingEffect(*me, index, 2105);
        g_MyStage.m_bAnnounceDisplay = 1;
        g_MyStage.m_nAnnounceDisplayTime = 120;
        GreenLine(GetStringText(1021035));
        GreenLine(GetStringText(1022033));
        GreenLine(stagemsg::WithInt(1022049, second));
        GreenLine(stagemsg::WithInt(1090042, first));
        char16_t text[512];
        // The order is the reverse of the record's: the second value fills the first place in the
        // text.
        const int values[2] = {second, first};
        FormatWithInts(text, 512, GetStringText(1090125), values, 2);
        ShowMessageBox(text, 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
        return;
    }
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (p && p->m_bActive && p->m_nServerId == index) {
            FadingEffect(*p, index, 2105);
            return;
        }
    }
}

namespace {

// The class change's look on one player: its effect and sound, standing, the job and the look
// rebuilt, the motion effect level.
template <typename P>
void ChangeClass(P& p, int32_t index, int16_t job, int16_t level) {
    FadingEffect(p, index, 2603);
    PlayEffectSound(2602, u"sound/VLM_SND/vd_up.wav");
    p.ChangeAction(0);
    p.m_bVlmAvatar = 0;
    // The job is stored before the look is rebuilt, since the look methods are handed only the
    // player and not the new job.
    p.m_byJob = static_cast<uint8_t>(job);
    // The choice is made at compile time, so each version of the template contains only the call
    // that fits its player type.
    if constexpr (std::is_same_v<P, jObject_MyPlayer>)
        g_MyStage.ApplyMyPlayerJobLook(&p);
    else
        g_MyStage.ApplyPlayerJobLook(&p);
    p.m_nVlmEffectLevel = level;
}

}  // namespace

void OnClassChange(const PKT_SC_607& r) {
    // During a stage hold the message is dropped, not kept for later.
    if (g_MyStage.m_bStageHold || !MapLoaded()) return;
    const int32_t index = r.Get<int32_t>(12);
    const int16_t job = r.Get<int16_t>(16), level = r.Get<int16_t>(18);
    if (index == g_nMyPlayerIndex) {
        jObject_MyPlayer* me = g_MyStage.m_pMyPlayer;
        if (!me) return;
        ChangeClass(*me, index, job, level);
        // The preview figure, when there is one, changes along with the local player. It is a
        // jObject_Player, so its look is rebuilt by the method used for other players.
        if (jObject_Player* fig = g_pPreviewPlayer) ChangeClass(*fig, index, job, level);
        g_SystemMsg.AddMsg(GetStringText(1020020), 255, 255, 255, 1000);
        // The character-info web panel would be refreshed now; it is a browser page, and this
        // client has no browser host to show one.
        return;
    }
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        // The loop does not stop at the first match, so each active slot with this id is changed.
        if (p && p->m_bActive && p->m_nServerId == index) ChangeClass(*p, index, job, level);
    }
}
