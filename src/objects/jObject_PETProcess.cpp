// The pet's frame: counters and timers, the owner reactions, a requested mode taking effect,
// speech, the per-kind logic, the frame step, the fades and the map bounds.
#include "objects/jObject_PET.h"

#include "core/MapNumbers.h"
#include "data/CItemManager.h"
#include "data/PetData.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "game/MyInfoState.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "media/jMotion.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/StagePlayerValues.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "world/jMap.h"
#include "world/jProject.h"

PetFrameContext g_PetFrame;

namespace {

constexpr int kPETProcessMessageKind = 31102;
// 255 / 12.75 is 20 steps, but Fade ends a mode only when the alpha passes its limit, so a full
// fade lands exactly on 255 or 0 at step 20 and clears its mode at step 21.
constexpr float kFadeStep = 12.75f;

void ShowBox(const std::u16string& text) { ShowMessageBox(text, kPETProcessMessageKind, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1); }

std::u16string TextPETProcess(int id) {
    const char16_t* t = GetStringText(id);
    return t ? std::u16string(t) : std::u16string();
}

template <class T>
void CountDown(jValue<T>& cell) {
    if (cell.Get() > 0) cell.Set(static_cast<T>(cell.Get() - 1));
}

void CountDown(int32_t& v) {
    if (--v < 0) v = 0;
}

// The owner is dead or gone, or knocked back (local player or remote player).
bool OwnerDown(const jObject& owner) {
    if (const auto* me = dynamic_cast<const jObject_MyPlayer*>(&owner)) return me->m_bDead == 1 || !me->m_bActive;
    if (const auto* p = dynamic_cast<const jObject_Player*>(&owner)) return p->m_bDead == 1 || !p->m_bActive;
    return !owner.m_bActive;
}

bool OwnerKnockedBack(const jObject& owner) {
    if (const auto* me = dynamic_cast<const jObject_MyPlayer*>(&owner)) return me->GetKnockBack() != 0;
    if (const auto* p = dynamic_cast<const jObject_Player*>(&owner)) return p->m_nKnockBack != 0;
    return false;
}

}  // namespace

void PlacePetAtOwner(jObject_PET* pet) {
    if (!pet || !pet->m_pOwner) return;
    if (pet->m_cMoveClass == 1)
        PlaceGroundPetAtOwner(pet);
    else if (pet->m_cMoveClass == 2)
        PlaceFlyingPetAtOwner(pet);
}

bool jObject_PET::ChangeAction(int action) {
    if (!jObject::ChangeAction(action)) return false;
    // m_nLoopCount restarts for actions 0 to 2 alone, while m_nLoopCount2 below restarts on every
    // accepted change. A change the base refuses leaves both untouched.
    if (action == 0 || action == 1 || action == 2) m_nLoopCount = 0;
    if (GetFrame() == 0 && g_PetFrame.pet) {
        // A one-step first frame would skip the frame events keyed to a delay of exactly 1.
        if (jMotionFrame* f = g_PetFrame.pet->GetFrameData(); f && f->sDuration <= 1) f->sDuration = 2;
    }
    if (action == 6 && m_cLevel.Get() >= 6 && m_nKind >= 9210031 && m_nKind <= 9210033 && IsNearLocalPlayer(199))
        PlayPetSound(54, u"sound/PET_Effect/LP_Attack01.wav");
    SyncOverlay();
    m_nLoopCount2 = 0;
    return true;
}

// Runs when Process counts m_nModeDelay down to 0. The requested mode passes two checks, the
// restricted maps and the pet's level; a failed check shows a text and asks for mode 1 instead,
// and what then stands in m_nRequestedMode becomes the mode and is sent.
void jObject_PET::ModeTakesEffect() {
    m_cTargetKind = 0;
    m_nTargetId = -1;
    const int requested = m_nRequestedMode.Get();
    if (IsCombatRestricted() && (requested == 2 || requested == 3)) {
        int id = 1065132;
        if (g_nPvpMode == 2)
            id = 1061046;
        else if (g_nTheme == 10 && g_nStage >= 21 && g_nStage <= 28)
            id = 1065120;
        else if (CChaosWar::IsWarMap(g_nTheme, g_nStage))
            id = 1065197;
        else if (CChaosServerWar::IsWarMap(g_nTheme, g_nStage) || CChaosServerWar::IsWarLobby(g_nTheme, g_nStage))
            id = 1065207;
        else if (g_nTheme == 102)
            id = 1065045;
        ShowBox(TextPETProcess(id));
        SetMode(1);
        g_MyStage.WritePetStateDebug(11);
    }
    // Read again because SetMode(1) above can change the request; a request for mode 1 has no
    // level to meet and skips the record check.
    const int m = m_nRequestedMode.Get();
    if (const PetItemRec* rec = Record(); rec && (m == 0 || m == 2 || m == 3)) {
        // Per mode 0, 2, 3: the texts and the debug values of a missing mode and of a low level.
        struct Refusal {
            int least, missing, low, missingCode, lowCode;
        };
        const Refusal r = m == 0   ? Refusal{rec->e, 1074236, 1074235, 12, 13}
                          : m == 2 ? Refusal{rec->f, 1113106, 1113105, 14, 15}
                                   : Refusal{rec->g, 1090033, 1090032, 16, 17};
        // A least level of 0 means the pet's record lacks the mode. With rec->f at 5, a level 3
        // pet asking for mode 2 gets text 1113105 filled with 5 and debug value 15.
        if (r.least == 0) {
            ShowBox(TextPETProcess(r.missing));
            SetMode(1);
            g_MyStage.WritePetStateDebug(r.missingCode);
        } else if (m_cLevel.Get() < r.least) {
            ShowBox(FormatFilled(TextPETProcess(r.low), {int64_t{r.least}}));
            SetMode(1);
            g_MyStage.WritePetStateDebug(r.lowCode);
        }
    }
    // SendModeChange reads m_cMode, so the cell has to be set before the call below.
    m_cMode.Set(static_cast<uint8_t>(m_nRequestedMode.Get()));
    g_cPetModeNow = m_cMode.Get();
    SendModeChange();
}

// Returns false only without an owner, after resetting the slot. The order matters: a requested
// mode takes effect before speech and movement, so both already see it in this frame, and the
// bounds come last to correct whatever position the movement left.
bool jObject_PET::Process(const RECT&) {
    if (!m_pOwner) {
        Reset();
        return false;
    }
    for (int32_t& t : m_anActionTimer) CountDown(t);
    const bool local = IsLocalPet();
    if (local && m_cBehaviour != 2 && m_cMode.Get() != 0 && m_cMode.Get() != 1) {
        // A unit of m_nModeTime lasts 40 frames and runs down for the local pet in modes other
        // than 0 and 1: a value of 3 is used up in about 120 such frames.
        if (++g_nPetTick >= 40) {
            CountDown(m_nModeTime);
            g_nPetTick = 0;
        }
        if (g_MyInfoState.m_aEquip[10].nItemID > 0) g_MyInfoState.m_Combat.nPetTime = m_nModeTime;
    }
    CountDown(m_nPickupDelay);
    CountDown(m_nAttackDelay);
    if (m_cBehaviour == 2 && m_fSpeed == 0.0f) {
        if (OwnerDown(*m_pOwner)) {
            if (GetAction() != 12) ChangeAction(12);
        } else if (OwnerKnockedBack(*m_pOwner)) {
            if (GetAction() != 11) ChangeAction(11);
        }
    }
    if (local && m_nModeDelay.Get() >= 1) {
        m_nModeDelay.Set(static_cast<int16_t>(m_nModeDelay.Get() - 1));
        if (m_nModeDelay.Get() == 0) ModeTakesEffect();
    }
    CountDown(m_nCountdownCell);
    if (m_nWarpTime < 1) {
        m_cWarpState = 0;
    } else {
        // From 6 the time falls to 5 and the local pet enters state 2, which SendOtherChange turns
        // into a placement at the owner and a report. The state returns to 0 on the frame after
        // the time reached 0.
        --m_nWarpTime;
        if (local && m_nWarpTime == 5) m_cWarpState = 2;
    }
    CountDown(m_nSayTime);
    if (m_nSayTime > 200) m_nSayTime = 200;
    // The speech cooldowns are counted inside the choosers, so a carried pet does not run them
    // down either.
    if (local && !m_bCarry.Get()) {
        if (m_cBehaviour == 1)
            ChooseSay1();
        else if (m_cBehaviour == 2)
            ChooseSay2();
    }
    if (m_cMoveClass == 1)
        ProcessGroundPet(this);
    else if (m_cMoveClass == 2)
        ProcessFlyingPet(this);
    StepFrame();
    // True means the removal reset this slot, so the hurt time and the bounds must not be applied
    // to it.
    if (Fade(false)) return true;
    if (m_nHurtTime > 0) --m_nHurtTime;
    ApplyBounds();
    return true;
}

// True only when the finished fade-out removed the pet and left the slot inactive. With preview
// set the fade runs the same but removes nothing.
bool jObject_PET::Fade(bool preview) {
    switch (m_nFadeMode) {
    case 1:
        m_fFadeAlpha += kFadeStep;
        if (m_fFadeAlpha > 255.0f) {
            m_fFadeAlpha = 255.0f;
            m_nFadeMode = 0;
        }
        break;
    case 2: {
        // A falling death fades only once its action has ended.
        const bool ended = IsLastFrame() && GetFrameDelay() < 1;
        if (!(m_nDeathState.Get() == 1 && !ended)) m_fFadeAlpha -= kFadeStep;
        if (m_fFadeAlpha < 0.0f) {
            m_fFadeAlpha = 0.0f;
            m_nFadeMode = 0;
            if (!preview && m_pOwner) {
                const int owner = m_pOwner->m_nServerId;
                if (g_pProject && m_cBehaviour == 3)
                    g_pProject->RemoveKind3Pet(owner);
                else if (g_pProject)
                    g_pProject->RemovePet(owner);
                // The removal reset this slot: nothing of the frame is left to do.
                if (!m_bActive) return true;
            }
        }
        break;
    }
    default:
        m_dwColor = m_Overlay.m_dwColor = 0xFFFFFFFF;
        m_fFadeAlpha = 255.0f;
        return false;
    }
    // The fraction is cut off: ten steps up from 0 give 127.5, so 127 or 0x7F, and the colour
    // becomes 0x7FFFFFFF.
    const uint32_t a = m_fFadeAlpha <= 0.0f ? 0u : m_fFadeAlpha >= 255.0f ? 255u : static_cast<uint32_t>(m_fFadeAlpha);
    m_dwColor = m_Overlay.m_dwColor = a << 24 | 0xFFFFFF;
    return false;
}

void jObject_PET::ApplyBounds() {
    jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
    if (!map) return;
    const RECT b = map->GetBounds();
    const double W = b.right - b.left, H = b.bottom - b.top;
    // Each test reads the position as the one before it left it.
    if (RoundTenth(GetX()) < 25.0)
        SetPos(25.0, RoundTenth(GetY()));
    else if (RoundTenth(GetX()) > W - 25.0)
        SetPos(W - 25.0, RoundTenth(GetY()));
    if (RoundTenth(GetY()) < 100.0) {
        m_bAtTop = 1;
        SetPos(RoundTenth(GetX()), 100.0);
        SetSpeed(0.0f);
    } else {
        m_bAtTop = 0;
    }
    // Only the flying class is held 100 above the bottom; other pets are not limited there by this
    // method.
    if (m_cMoveClass == 2 && RoundTenth(GetY()) > H - 100.0) SetPos(RoundTenth(GetX()), H - 100.0);
}
