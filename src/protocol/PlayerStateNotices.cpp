// The player-state and notice messages: what the local player state keeps is its own; these
// carry on with the windows, the icon bars, the boxes and the players' display values.
#include "protocol/PlayerStateNotices.h"

#include <cstring>
#include <string>

#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "game/SkillMessages.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_PlayerShadow.h"
#include "objects/jObject_Seance.h"
#include "platform/CodePage.h"
#include "protocol/MessengerReplyKit.h"
#include "protocol/ServerTexts.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "world/jProject.h"

namespace statenotice {

// Equal without regard to the case of the Latin letters.
bool EqualNoCase(const std::u16string& a, const std::u16string& b) {
    // Equal lengths are settled first, so the loop can index both strings with one counter.
    if (a.size() != b.size()) return false;
    // Folds A to Z alone, by adding 32; accented letters and other scripts have to match exactly.
    const auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
    for (size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

bool AnyEventFlag() {
    for (uint8_t f : g_abBoxTimerFlags)
        if (f) return true;
    return false;
}

// Stops at the lowest matching slot, unlike pstate::ForEachSlot, which visits each slot with the
// index. Without a project the answer is null too, so callers need one test only.
jObject_Player* FirstRemotePlayer(int32_t index) {
    if (!g_pProject) return nullptr;
    for (int i = 0; i < jProject::kPlayers; ++i)
        if (jObject_Player* p = g_pProject->GetPlayer(i); p && p->m_bActive && p->m_nServerId == index) return p;
    return nullptr;
}

}  // namespace statenotice

void OnLearnedSkills(const PKT_SKILL_LIST& r) {
    OnSkillListMessage(r);
    // The toggle-skill window's shown skills are given up, then the toggles applied again.
    if (CGUIDialog* d = FindGameDialog(18609)) {
        for (int id = 18611; id <= 18620; ++id) {
            CGUISlot* slot = d->GetSlot(id);
            // A negative shown id marks a slot to leave alone; an id of 0 still has its control
            // removed.
            if (!slot || slot->m_nShownId < 0) continue;
            slot->m_nShownId = 0;
            d->RemoveControl(id);
        }
    }
    // Runs whether or not the dialog was found, because the toggles do not depend on the window.
    g_MyStage.ApplyToggleSuspension();
}

void OnBuffAdded(const PKT_BUFF_ADD& r) {
    const int32_t id = r.Get<int32_t>(12), time = r.Get<int32_t>(16);
    g_MyStage.AddSkillStateIcon(id, time);
    g_MyStage.AddBuffIcon(id, time);
}

void OnBuffRemoved(const PKT_BUFF_REMOVE& r) {
    const int32_t id = r.Get<int32_t>(12);
    g_MyStage.RemoveSkillStateIcon(id);
    g_MyStage.RemoveBuffIcon(id);
}

void OnServerNotice(const PKT_JOB_CHANGE& r) {
    const int32_t kind = r.Get<int32_t>(12);
    std::u16string text = msgr::Cp(r.Data() + 16, 0, 128);
    // These two kinds end as a system message; the return skips the job-change test, the box and
    // the box timer.
    if (kind == 31112 || kind == 31114) {
        // The min lets resize only cut: a shorter text keeps its length instead of being padded
        // with zero characters.
        text.resize(std::min<size_t>(text.size(), kind == 31112 ? 256 : 128));
        g_SystemMsg.AddMsg(text, 255, 255, 255, 1000);
        return;
    }
    const std::u16string jobChanged = msgr::Text(1021024);
    // The empty test is needed because find of an empty string succeeds at 0, which would make
    // each notice a job change if text 1021024 were missing.
    if (!jobChanged.empty() && text.find(jobChanged) != std::u16string::npos) {
        g_MyStage.CheckHelperTips();
        if (g_MyInfoState.m_cJob2 == -1) {
            PlayEffectSound(465, u"sound/ETC/jobchange.wav", 0, 0);
            g_SystemMsg.AddMsg(msgr::Text(1022027), 255, 255, 0, 1600);
        }
    }
    // The whole text decides the box: a match picks its kind (31103 or 31102) and, for text
    // 1150029, a different text to show. With no match the record's own text and kind are used.
    if (statenotice::EqualNoCase(text, msgr::Text(1150032))) {
        ShowMessageBox(msgr::Text(1150032), 31103, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
    } else if (statenotice::EqualNoCase(text, msgr::Text(1150029))) {
        ShowMessageBox(FormatSafe(msgr::Text(1150002), {int64_t{-1002}}), 31103, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
    } else if (statenotice::EqualNoCase(text, msgr::Text(100200))) {
        ShowMessageBox(text, 31102, 0, 0, 0, 0, 0, 8.0f, 53.0f, -1);
    } else {
        ShowMessageBox(text, kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
    }
    // One nonzero flag is enough to set the timer, whichever box was shown above.
    if (statenotice::AnyEventFlag()) g_nBoxTimer = 200;
}

void OnOptionRecord(const PKT_283& r) {
    // Stored before the player test, so the record is kept even when there is no player object to
    // update.
    g_MyInfoState.StorePkt283(r);
    if (!g_pMyPlayer) return;
    // Any nonzero byte becomes 1, and that one value is given to each layer flag.
    const uint8_t on = r.Get<uint8_t>(42) != 0 ? 1 : 0;
    for (uint8_t& f : g_pMyPlayer->m_abOptionLayerShow) f = on;
}

void OnButtonAnswer(const PKT_SC_303& r) {
    if (r.Get<int16_t>(12) == 0) PlayEffectSound(401, u"sound/Ui_Effect/UI_buttonselect.wav", 0, 0);
}

void ApplyMarkValues(const uint8_t* r, int received) {
    if (!r || received < 12) return;
    // The division drops a partial entry: 55 bytes give (55 - 12) / 20 = 2 entries, and the last 3
    // bytes are ignored.
    int n = (received - 12) / 20;
    if (n > kMarkValueEntries) n = kMarkValueEntries;
    for (int k = 0; k < n; ++k) {
        int32_t index, mark;
        // Copied bytewise because r carries no alignment promise. For k = 1 the index is at 32 and
        // the mark at 36.
        std::memcpy(&index, r + 12 + 20 * k, 4);
        std::memcpy(&mark, r + 16 + 20 * k, 4);
        if (index == g_nMyPlayerIndex) {
            if (g_pMyPlayer) g_pMyPlayer->m_nMarkValue = mark;
            // The local player's entry ends here even without a player object, so its index is
            // never looked up among the other players.
            continue;
        }
        if (!g_pProject) continue;
        // One index can match in all three places, so the seance, the first player slot and the
        // first active shadow are each tried.
        if (jObject_Seance* s = g_pProject->FindSeance(index)) s->m_nMarkValue = mark;
        if (jObject_Player* p = statenotice::FirstRemotePlayer(index)) p->m_nMarkValue = mark;
        for (int i = 0; i < jProject::kShadows; ++i) {
            jObject_PlayerShadow* shadow = g_pProject->m_Shadows.Get(i);
            if (shadow && shadow->m_bActive && shadow->m_nServerId == index) {
                shadow->m_nMarkValue = mark;
                break;
            }
        }
    }
}

void OnStageCountdown(const PKT_SC_358& r) {
    const int32_t index = r.Get<int32_t>(12), seconds = r.Get<int32_t>(16), mode = r.Get<int32_t>(20);
    const std::u16string text = msgr::Cp(r.Data() + 24, 0, 16);
    if (index == g_nMyPlayerIndex && mode == 1) {
        if (seconds < 1) {
            g_MyStage.ClearSpecialMode();
            return;
        }
        // Whole minutes use a text with one number: 120 seconds gives 2, while 125 gives 2 and 5.
        g_MyStage.m_strCountdownBanner = seconds % 60 == 0
                                   ? FormatSafe(msgr::Text(193005), {int64_t{seconds / 60}})
                                   : FormatSafe(msgr::Text(193006), {int64_t{seconds / 60}, int64_t{seconds % 60}});
        g_MyStage.m_byCountdownBannerMode = 2;
        return;
    }
    if (index == g_nMyPlayerIndex && mode == 2) {
        if (text.empty()) {
            g_MyStage.ClearSpecialMode();
            return;
        }
        g_MyStage.m_strCountdownBanner = FormatSafe(msgr::Text(193004), {text});
        return;
    }
    // For another player only the end is handled, told by seconds below 1 together with an empty
    // text; the mode is not looked at.
    if (index >= 0 && index != g_nMyPlayerIndex && seconds < 1 && text.empty()) {
        jObject_Player* p = statenotice::FirstRemotePlayer(index);
        if (!p) return;
        p->SetCountdownState(0, 1);
        for (jMotionInstance* layer : {&p->m_AvatarWeapon, &p->m_AvatarWeaponAcc, &p->m_AvatarDress})
            layer->SetEffectMode(0, 1);
    }
}
