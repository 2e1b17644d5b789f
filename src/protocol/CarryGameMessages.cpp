/*
 * Applies the server's records to the carried-object game, the event window, the team match and
 * the clock; the values are read from byte 12 on. The pick-up, drop and take handlers share one
 * piece of state: the pet CarriedObject finds is the object, and its m_pOwner is whoever holds it.
 * A drop gives it the ground's holder instead of a player and puts it at the record's position.
 * The control and round-end handlers write the phase, countdown or start of g_MiniGame, while the
 * state handler resets it or takes single entries out.
 */
#include "protocol/CarryGameMessages.h"

#include <cstring>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "features/CTeamMatch.h"
#include "features/minigame/CMiniGame.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Player.h"
#include "platform/Clock.h"
#include "core/CLog.h"
#include "protocol/GameClock.h"
#include "protocol/PartyTable.h"
#include "protocol/PlayerStateNotices.h"
#include "tables/StringTbl.h"
#include "ui/NpcDialog.h"
#include "world/jProject.h"

int g_nEventJoinState = 0;

namespace carrygame {

constexpr int kEventWindow = 70300;
constexpr const char16_t* kPickUpSound = u"sound/Ui_Effect/UI_itempickup.wav";

// An id without a text gives an empty string, because a u16string must not be built from a null
// pointer.
std::u16string Text(int id) {
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}
void Notice(int id) { ShowMessageBox(Text(id), 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1); }

// The carried object: the first pet of the first pool in use.
jObject_PET* CarriedObject() {
    if (!g_pProject) return nullptr;
    // The lowest active index wins, so the carry handlers depend on the carried object being the
    // first active pet. With none active they get null and leave the object alone.
    for (int i = 0; i < jProject::kPets; ++i)
        if (jObject_PET* p = g_pProject->GetPet(i); p && p->m_bActive) return p;
    return nullptr;
}

// Also called with kGroundHolderIndex, so the ground's holder is looked up the same way as a
// remote player.
jObject_Player* PlayerOf(int32_t index) { return statenotice::FirstRemotePlayer(index); }

// A null holder is stored as well and leaves the object without an owner; callers that must keep
// the old holder test for null first.
void SetHolder(jObject* holder) {
    if (jObject_PET* object = CarriedObject()) object->m_pOwner = holder;
}

// A sound 50 pixels ahead of the local player and 5 lower, heard where the player stands.
void PlayAhead(int slot, const char16_t* path) {
    if (!g_pMyPlayer) return;
    const float x = static_cast<float>(g_pMyPlayer->GetX()), y = static_cast<float>(g_pMyPlayer->GetY());
    // Direction 1 faces towards larger x: at x 300 the sound comes from 350, in the other
    // direction from 250.
    const float ahead = g_pMyPlayer->GetDirection() == 1 ? 50.0f : -50.0f;
    PlayEffectSoundAt(slot, path, x, y, x + ahead, y + 5.0f);
}

void HideBoxes() {
    g_MessageBoxDialog.OnFocusOut();
    g_MessageBoxDialog.SetVisible(false);
    g_NpcDialog.OnFocusOut();
    g_NpcDialog.SetVisible(false);
}

void EventWindowFocusOff() {
    if (CGUIDialog* d = FindGameDialog(kEventWindow)) d->OnFocusOut();
    CGUIDialog::ClearFocus();
}

}  // namespace carrygame

void OnMiniGameControl(const PKT_SC_320& r) {
    // Done before anything else, so that the notice opened for mode 6 below is not closed again.
    carrygame::HideBoxes();
    const int32_t mode = r.Get<int32_t>(12), value = r.Get<int32_t>(16);
    // Only both values negative end here. Mode -1 with a value of 0 or more goes on and sets the
    // countdown.
    if (mode < 0 && value < 0) {
        g_SystemMsg.AddMsg(carrygame::Text(1030031), 255, 50, 50, 1600);
        return;
    }
    // Modes 5 and 6 give a party leader a message and change nothing; for anyone else they fall
    // through and become the phase.
    const bool leader = g_PartyTable.LeaderIsMe();
    if (mode == 5 && leader) {
        g_SystemMsg.AddMsg(carrygame::Text(1050023), 250, 0, 0, 2000);
        return;
    }
    if (mode == 6 && leader) {
        carrygame::Notice(1030026);
        return;
    }
    // The map is taken to be the mini-game's first map before the server's entry arrives.
    g_nTheme = 100, g_nStage = 10;
    if (mode == 1) {
        g_MiniGame.Start(1, 1, -1);
    } else if (mode == -1) {
        // The value counts as time already spent out of 400: a value of 100 leaves 300. It cannot
        // be negative here, since that pair returned above, so the countdown never starts over
        // 400.
        g_MiniGame.m_nCountdown = 400 - value;
    } else {
        g_MiniGame.m_nPhase = mode;
    }
}

void OnCarryPickedUp(const PKT_PET_CATCH_REQ& r) {
    const int32_t index = r.Get<int32_t>(12);
    if (g_pMyPlayer && index == g_nMyPlayerIndex) {
        carrygame::SetHolder(g_pMyPlayer);
        carrygame::PlayAhead(492, u"sound/ETC/getting2.wav");
        return;
    }
    // An index that finds no player leaves the present holder in place.
    if (jObject_Player* p = carrygame::PlayerOf(index)) carrygame::SetHolder(p);
}

void OnCarryDropped(const PKT_OBJECT_PLACE& r) {
    if (g_pMyPlayer && r.Get<int32_t>(12) == g_nMyPlayerIndex) carrygame::PlayAhead(493, u"sound/ETC/lost.wav");
    // Unlike a pick-up, this is not guarded: if the ground's holder is not found, the owner
    // becomes null.
    carrygame::SetHolder(carrygame::PlayerOf(kGroundHolderIndex));
    jObject_PET* object = carrygame::CarriedObject();
    if (!object) return;
    object->SetPos(r.Get<int32_t>(16), r.Get<int32_t>(20));
    // The speeds and the carry flag are cleared along with the new position, so that no motion
    // from the carrying is left on the object lying there.
    object->m_fSpeed = 0.0f;
    object->m_fMoveSpeedMax = 0.0f;
    object->m_bCarry.Set(false);
    object->SetAction(0);
}

void OnCarryTaken(const PKT_MONSTER_CATCH_323& r) {
    const int32_t loser = r.Get<int32_t>(12), gainer = r.Get<int32_t>(16);
    // Says only that a local player exists; whether the record concerns that player is tested
    // against the two indexes.
    const bool mine = g_pMyPlayer != nullptr;
    if (mine && loser == g_nMyPlayerIndex) {
        // Loser and gainer are the same player: the holder stays and no sound is played.
        if (gainer == g_nMyPlayerIndex) return;
        carrygame::PlayAhead(493, u"sound/ETC/lost.wav");
        if (jObject_Player* p = carrygame::PlayerOf(gainer)) carrygame::SetHolder(p);
        return;
    }
    if (mine && gainer == g_nMyPlayerIndex) {
        carrygame::SetHolder(g_pMyPlayer);
        carrygame::PlayAhead(491, u"sound/ETC/getting1.wav");
        return;
    }
    if (jObject_Player* p = carrygame::PlayerOf(gainer)) carrygame::SetHolder(p);
}

// Phase 3 goes into the same field that OnMiniGameControl fills from its mode.
void OnMiniGameRoundEnd(const PKT_SC_324&) { g_MiniGame.m_nPhase = 3; }

void OnMiniGameState(const void* record) {
    int32_t index = 0;
    std::memcpy(&index, static_cast<const uint8_t*>(record) + 12, 4);
    if (index < 0) return;
    // Index 0 stands for the whole game, not for an entry, so only 1 to kEntries - 1 reach the
    // removal below.
    if (index == 0) return g_MiniGame.Reset();
    if (index >= CMiniGame::kEntries) {
        g_Log.Write("mini-game member %d of 326 refused", index);
        return;
    }
    g_MiniGame.RemoveEntry(index);
    // Must follow the removal, so that the check sees the entries without the one that has just
    // left.
    g_MiniGame.CheckLastEntry();
}

void OnMiniGameResult(const PKT_SC_328& r) {
    int32_t rewards[CMiniGame::kEntries];
    // One reward per entry in entry order, four bytes each: entry 2 is read at byte 20.
    for (int k = 0; k < CMiniGame::kEntries; ++k) rewards[k] = r.Get<int32_t>(12 + 4 * k);
    g_MiniGame.ShowResults(rewards);
}

void OnEventJoinResult(const PKT_SC_333& r) {
    switch (r.Get<int32_t>(12)) {
        case 1:
        case 2: {
            const int32_t result = r.Get<int32_t>(12);
            // The result itself is the state, 1 or 2; result 3 puts it back to 0 and other results
            // leave it unchanged.
            g_nEventJoinState = result;
            carrygame::EventWindowFocusOff();
            g_SystemMsg.AddMsg(carrygame::Text(result == 1 ? 1074242 : 1074195), 255, 255, 50, 1600);
            PlayEffectSound(405, carrygame::kPickUpSound);
            break;
        }
        case 3:
            g_nEventJoinState = 0;
            carrygame::Notice(110021);
            carrygame::EventWindowFocusOff();
            break;
        default: break;
    }
}

void OnTeamMatchState(const PKT_TEAM_MATCH_RESET& r) {
    g_TeamMatch.OnState(r.Get<int32_t>(12), r.Get<int32_t>(16));
}

void OnServerClock(const void* record) {
    const auto* b = static_cast<const uint8_t*>(record);
    int32_t v[4];
    std::memcpy(v, b + 12, sizeof v);
    g_GameClock.nMonth = v[0];
    g_GameClock.nDay = v[1];
    g_GameClock.nHour = v[2];
    g_GameClock.nMinute = v[3];
    // Marks the local time at which these four values arrived, in milliseconds.
    g_GameClock.dwLastTick = plat::clock::Ms();
}

void OnEventPrizeResult(const PKT_SC_360& r) {
    switch (r.Get<int32_t>(12)) {
        case 1:
            carrygame::Notice(1140153);
            g_SystemMsg.AddMsg(carrygame::Text(1074181), 255, 255, 50, 1600);
            PlayEffectSound(405, carrygame::kPickUpSound);
            break;
        case 0:
            carrygame::Notice(1140097);
            PlayEffectSound(405, carrygame::kPickUpSound);
            break;
        default: break;
    }
}
