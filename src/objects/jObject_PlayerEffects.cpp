// The effects another player carries: the two of its Musa base, its item, buff and summoned
// slots with the buff's duration, and its list of effects, each moved with the player, driven
// through its actions and deleted when it has finished.
#include <algorithm>
#include <array>

#include "media/sound/EffectSound.h"
#include "core/MapNumbers.h"
#include "features/WhisperOfMonsterMaps.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Player.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

int RPlayerEffects() { return plat::Rand(); }

bool InRangePlayerEffects(int v, int lo, int hi) { return v >= lo && v <= hi; }
// A delay that has already gone below zero still counts as finished here, whereas FinishedExactly
// wants it to be 0 at the moment of the call.
bool FinishedPlayerEffects(jObject* o) { return o->IsLastFrame() && o->GetFrameDelay() <= 0; }
bool FinishedExactly(jObject* o) { return o->IsLastFrame() && o->GetFrameDelay() == 0; }

// The summoned object grows over the first ten frames of its countdown and shrinks over the
// last ten.
constexpr float kSummonScale[10] = {0.3f, 0.55f, 0.75f, 0.9f, 0.95f, 0.98f, 1.0f, 1.0f, 1.0f, 1.0f};
// An index outside the table gives the smallest scale, 0.3, so a countdown above 200 or at zero
// stays in range.
float SummonScale(int index) { return index < 0 || index > 9 ? kSummonScale[0] : kSummonScale[index]; }

// The follow-up of a Musa form's opening effect, by the base's item id.
int MusaFollowUpKind(int32_t item) {
    // Two item ids share each follow-up kind; an item in no row gives 0.
    struct Row {
        int32_t a, b;
        int kind;
    };
    static constexpr Row kRows[] = {{8843801, 8843901, 150}, {8843802, 8843812, 145}, {8843803, 8843813, 146},
                                    {8843804, 8843814, 147}, {8843902, 8843912, 144}, {8843903, 8843913, 149},
                                    {8843904, 8843914, 148}};
    for (const Row& r : kRows)
        if (item == r.a || item == r.b) return r.kind;
    return 0;
}

bool IsMusaOpening(int kind) {
    return InRangePlayerEffects(kind, 151, 154) || InRangePlayerEffects(kind, 161, 162) || InRangePlayerEffects(kind, 183, 184);
}

// What an entry of kind 2737 starts, by the player's buff item id.
struct BuffStart {
    int32_t first, last;
    bool item;  // an item effect, else a buff effect
    int kind;
    // Code and duration are read only for buff effects, so the item rows leave them at 0.
    uint8_t code;
    int16_t duration;
};
// The id ranges do not overlap, so the first matching row is the only one. Keep it that way, since
// the search stops at the first match.
constexpr BuffStart kBuffStarts[] = {
    {8899104, 8899109, true, 170, 0, 0},   {8899110, 8899115, true, 168, 0, 0},  {8899120, 8899124, true, 169, 0, 0},
    {8899502, 8899502, false, 173, 70, 800}, {8899503, 8899503, false, 172, 71, 800},
    {8899505, 8899505, false, 174, 72, 800}, {8899506, 8899506, false, 171, 73, 800},
    {8899507, 8899507, false, 2910, 8, 800}, {8899508, 8899508, false, 2110, 4, 800},
    {8899509, 8899509, false, 2106, 3, 200},
};

// The kinds put aside during one walk of the list: a fixed set, read in ascending order.
class DropSet {
public:
    // Inserts in sorted place: adding 2508 to 2501 and 2647 moves 2647 up one and writes 2508
    // between them.
    void Add(int kind) {
        auto end = m_kinds.begin() + m_count;
        auto at = std::lower_bound(m_kinds.begin(), end, kind);
        // Tested before the capacity check, so that a full set can still accept a kind it already
        // holds without reporting an overflow.
        if (at != end && *at == kind) return;
        if (m_count == m_kinds.size()) {
            m_overflow = true;
            return;
        }
        // Source and target overlap by all but one element, so the copy has to run from the back.
        std::move_backward(at, end, end + 1);
        *at = kind;
        ++m_count;
    }
    const int* begin() const { return m_kinds.data(); }
    const int* end() const { return m_kinds.data() + m_count; }
    bool Overflowed() const { return m_overflow; }

private:
    std::array<int, 64> m_kinds{};
    size_t m_count = 0;
    bool m_overflow = false;
};

void Follow(jObject_Effect* e, jObject_Player* p, double dy) { e->SetPos(p->GetX(), p->GetY() + dy); }
void LoopOnPlayerEffects(jObject_Effect* e) {
    if (!e->IsLoop()) e->SetLoop(true);
}
void Cap(jObject_Effect* e) {
    if (e->GetAlpha() >= 255.0f) e->m_fAlpha = 255.0f;
}
// Alpha 255 or more: held at 254 without fading; else stepped (bounce: while not fading,
// between 100 and 200 by 2.5; else only while fading).
void HoldOrStep(jObject_Effect* e, bool bounce) {
    // Without bounce the alpha then rests at 254, since fading is off. With bounce the next call
    // clamps it to 200 and starts it down by 2.5 a call, reaching 100 after 40 calls and then
    // turning up again.
    if (e->m_fAlpha >= 255.0f) {
        e->m_fAlpha = 254.0f;
        e->m_bFade = 0;
        e->m_fFadeStep = 0.0f;
        return;
    }
    if (bounce) {
        if (!e->m_bFade) {
            e->m_fAlpha += e->m_fFadeStep;
            if (e->m_fAlpha <= 100.0f) {
                e->m_fAlpha = 100.0f;
                e->m_fFadeStep = 2.5f;
            } else if (e->m_fAlpha >= 200.0f) {
                e->m_fAlpha = 200.0f;
                e->m_fFadeStep = -2.5f;
            }
        }
    } else if (e->m_bFade) {
        e->m_fAlpha += e->m_fFadeStep;
    }
}
// Alpha 0 or less puts the kind aside; else as HoldOrStep.
void Pulse(jObject_Effect* e, DropSet& drop, bool bounce) {
    // Only notes the kind; the entry stays in the list until UpdateEffectList has finished its
    // walk.
    if (e->m_fAlpha <= 0.0f)
        drop.Add(e->m_nKind);
    else
        HoldOrStep(e, bounce);
}
// Tests and caps the alpha but does not step it, unlike Pulse.
void FadeOrCap(jObject_Effect* e, DropSet& drop) {
    if (e->m_fAlpha <= 0.0f)
        drop.Add(e->m_nKind);
    else
        Cap(e);
}
// Kinds 2501, 2503 and 2624 with their child: the child fades when it has finished and goes
// when faded; it spins the other way and follows 45 pixels up.
void SpinChild(jObject_Effect* e, jObject_Player* p) {
    // The caller must have checked that there is a child.
    jObject* c = e->m_pChild;
    c->SetLoop(false);
    // Alpha and fade belong to effects. A child of another type still turns and follows, but is
    // never released here.
    if (auto* ce = dynamic_cast<jObject_Effect*>(c)) {
        if (FinishedPlayerEffects(ce)) {
            // Nine steps of -30 take a full alpha of 255 below zero.
            ce->m_fFadeStep = -30.0f;
            ce->m_bFade = 1;
        }
        if (ce->GetAlpha() <= 0.0f) {
            // Leaves at once, because c must not be used after the release.
            e->ReleaseChild();
            return;
        }
    }
    c->SetAngle(c->GetAngle() + 7.0f);
    c->SetPos(p->GetX(), p->GetY() - 45);
}

}  // namespace

// Runs the first Musa effect once. Until it finishes it follows the player; then its kind decides
// which player states are reset, and it is deleted.
void jObject_Player::UpdateMusaFirstEffect() {
    jObject_Effect* e = m_MusaEffect;
    if (!e) return;
    if (FinishedPlayerEffects(e)) {
        if (e->m_nKind == 1) {
            const float x = static_cast<float>(m_dX.Get()), y = static_cast<float>(m_dY.Get());
            // Two particles at the same spot with opposite facings make a mirrored pair.
            for (int8_t facing : {int8_t(1), int8_t(-1)})
                if (g_pParticleManager)
                    g_pParticleManager->AddEffect(1009, GetEffectSprite(2202), GetEffectMotion(2202), 0, x, y, 1, 0.0f,
                                                  m_byLayer, false, 0, 0.0f, 0.0f, 0.0f, 1.0f, facing, false);
            m_nSpellState = 0;
            m_nMusaState = -1;
        } else if (e->m_nKind == 2) {
            m_nMusaState = -1;
        }
        delete e;
        // Cleared so that the next call returns at the top instead of touching the deleted effect.
        m_MusaEffect = nullptr;
    } else if (e->m_bShow) {
        e->SetDirection(GetDirection());
        e->SetPos(GetX(), GetY());
        e->Update();
    }
}

void jObject_Player::UpdateMusaSecondEffect() {
    jObject_Effect* e = m_MusaAuraEffect;
    // Needs only the last frame to be reached, without waiting for its delay to run out. The
    // opening is released before its follow-up is attached, and the follow-up is chosen by the
    // costume's item id.
    if (e && IsMusaOpening(e->m_nKind) && e->IsLastFrame()) {
        ReleaseAuraEffect();
        const int kind = MusaFollowUpKind(m_nMusaCostumeId);
        g_MyStage.AttachPlayerEffect(this, GetEffectSprite(kind), GetEffectMotion(kind), kind, 0, 1);
    }
    // Read again because the block above may have released the object e pointed to.
    e = m_MusaAuraEffect;
    if (!m_bMusaForm || !e) return;
    // On a Whisper of Monster field the effect stands still unless the appearance is mode 6,
    // variant 1. The check for an inactive effect below runs in either case.
    const bool runs = !IsWhisperOfMonsterField(g_nTheme, g_nStage) ||
                      (m_byAppearanceMode == 6 && m_byAppearanceVariant == 1);
    if (runs) {
        e->Update();
        e->SetDirection(GetDirection());
        const int action = GetAction();
        // In actions 1, 2 and 9 the effect is set 30 pixels ahead of the player, on the side it
        // faces.
        const double dx = action == 1 || action == 2 || action == 9 ? GetDirection() * 30.0 : 0.0;
        e->SetPos(GetX() + dx, GetY());
    }
    if (!e->m_bActive) ReleaseAuraEffect();
}

// Drives the three carried slots in turn. Each gets its action logic, then its update, then
// removal if inactive, so an effect that ends during its own update goes in the same call. The
// buff countdown comes last.
void jObject_Player::UpdateAttachedObjects() {
    if (jObject_Effect* e = m_pSummonEffect) {
        if (InRangePlayerEffects(e->m_nKind, 168, 170)) {
            // Action 0 plays once and leads to 1, which loops until something sets action 2. When
            // 2 finishes, the effect ends and the buff item id is cleared.
            switch (e->GetAction()) {
            case 0:
                e->SetLoop(false);
                if (FinishedExactly(e)) e->ChangeAction(1);
                break;
            case 1: e->SetLoop(true); break;
            case 2:
                e->SetLoop(false);
                if (FinishedPlayerEffects(e)) {
                    e->m_bActive = false;
                    m_nBuffItemId = 0;
                }
                break;
            default: break;
            }
        }
        e->Update();
        if (!e->m_bActive) ClearItemEffect();
    }
    if (jObject_Effect* e = m_pBackEffect) {
        const int k = e->m_nKind;
        // Read once before the branches, so an action changed below is not driven by its new rules
        // until the next call.
        const int a = e->GetAction();
        // The numbering differs from the summoned effect above: here 0 is the opening, 2 the loop
        // and 1 the ending.
        if (InRangePlayerEffects(k, 171, 174) || InRangePlayerEffects(k, 2111, 2113)) {
            if (a == 0) {
                e->SetLoop(false);
                if (FinishedExactly(e)) e->ChangeAction(2);
            } else if (a == 2) {
                e->SetLoop(true);
            } else if (a == 1) {
                e->SetLoop(false);
                if (FinishedPlayerEffects(e)) {
                    e->m_bActive = false;
                    // Only kinds 171 to 174 clear the buff item; 2111 to 2113 end without touching
                    // it.
                    if (k <= 174) m_nBuffItemId = 0;
                }
            }
        } else if (k == 176 || k == 177) {
            e->SetLoop(false);
            if (FinishedExactly(e)) e->m_bActive = false;
        } else if (InRangePlayerEffects(k, 2106, 2110) || InRangePlayerEffects(k, 2545, 2549) || k == 2615 || InRangePlayerEffects(k, 2909, 2916)) {
            // These kinds have no opening: action 0 loops until action 1 is set, for instance by
            // the countdown at the end of this method.
            if (a == 0) {
                e->SetLoop(true);
            } else if (a == 1) {
                e->SetLoop(false);
                if (FinishedPlayerEffects(e)) e->m_bActive = false;
            }
        }
        e->Update();
        if (!e->m_bActive) {
            delete e;
            m_pBackEffect = nullptr;
        }
    }
    if (jObject* o = m_pTimedEffect) {
        if (InRangePlayerEffects(o->m_nKind, 6000000, 6999999)) {
            const int c = o->GetCountdown();
            if (c <= 0) o->m_bActive = false;
            // A countdown of 200 gives index 0 and scale 0.3, and 191 gives index 9 and full size.
            // From 190 down to 10 the scale is 1. Below that the countdown is itself the index: 3
            // gives 0.9, 2 gives 0.75 and 0 gives 0.3.
            if (c > 190)
                o->SetScale(SummonScale(200 - c));
            else if (c < 10)
                o->SetScale(SummonScale(c));
            else
                o->SetScale(1.0f);
        }
        o->Update();
        if (!o->m_bActive) {
            delete o;
            m_pTimedEffect = nullptr;
        }
    }
    // A code other than 0 means a buff is running. A duration of 800 lasts 800 calls, after which
    // the code is cleared and the countdown stops.
    if (m_byBuffCode != 0) {
        --m_sBuffDuration;
        if (m_sBuffDuration <= 0) {
            m_byBuffCode = 0;
            m_sBuffDuration = 0;
            // The back effect may have been deleted earlier in this call, hence the test. Its
            // ending action is first driven on the next call.
            if (m_pBackEffect) m_pBackEffect->ChangeAction(1);
        }
    }
}

// Updates every carried effect by the rules of its kind and collects the kinds that are done.
// Removal waits until after the walk, so the indices stay valid while it runs.
void jObject_Player::UpdateEffectList() {
    DropSet drop;
    const double x = GetX(), y = GetY();
    // The walk goes by index: an entry of kind 2737 may start effects, but never adds to the list.
    for (size_t i = 0; i < m_AttachedEffects.size(); ++i) {
        jObject_Effect* e = m_AttachedEffects[i];
        if (!e) continue;
        const int k = e->m_nKind;
        switch (k) {
        case 1813:
        case 2713:
        case 2727:
            e->SetLoop(false);
            Follow(e, this, 0);
            if (FinishedPlayerEffects(e)) e->m_bActive = false;
            break;
        case 2501:
        case 2503:
        case 2624:
            LoopOnPlayerEffects(e);
            e->SetAngle(e->GetAngle() - 5.0f);
            // Both branches aim 45 above the player, but kind 2624 goes through SetPos while the
            // other two write the coordinates directly.
            if (k == 2624)
                Follow(e, this, -45);
            else
                e->m_dX.Set(x), e->m_dY.Set(y - 45);
            // While a child exists the parent's own end is not considered; it can be put aside
            // only after SpinChild has released the child.
            if (!e->m_pChild) {
                if (k == 2624) {
                    // Kind 2624 ignores its alpha as a reason to end and stays for as long as its
                    // count is above zero.
                    if (m_byEffect2624Count > 0)
                        Cap(e);
                    else
                        drop.Add(k);
                } else {
                    FadeOrCap(e, drop);
                }
            } else {
                SpinChild(e, this);
            }
            break;
        case 2508:
            LoopOnPlayerEffects(e);
            Follow(e, this, -45);
            Pulse(e, drop, true);
            break;
        case 2510:
        case 2514:
        case 2664:
        case 2751:
            LoopOnPlayerEffects(e);
            Follow(e, this, 0);
            FadeOrCap(e, drop);
            break;
        case 2677:
            LoopOnPlayerEffects(e);
            Follow(e, this, -80);
            FadeOrCap(e, drop);
            break;
        case 2626:
            LoopOnPlayerEffects(e);
            Follow(e, this, 0);
            // Once the flag is cleared, the kind is put aside on the next walk without fading out.
            if (m_bAura2626)
                HoldOrStep(e, true);
            else
                drop.Add(k);
            break;
        case 2647:
        case 2651:
            LoopOnPlayerEffects(e);
            Follow(e, this, k == 2651 ? -45 : 0);
            Pulse(e, drop, false);
            break;
        case 2720: {
            e->SetLoop(false);
            Follow(e, this, 0);
            if (FinishedPlayerEffects(e)) e->m_bActive = false;
            const int f = e->GetFrame();
            if (f >= 1 && f <= 7 && GetFrameDelay() <= 1 && g_pParticleManager) {
                // Frames 1 and 7 use particle frame 0, frames 3 and 4 use 2, and frames 2, 5 and 6
                // use 1.
                const int frame = f == 1 || f == 7 ? 0 : f == 3 || f == 4 ? 2 : 1;
                const float rx = static_cast<float>(m_dX.Get()), ry = static_cast<float>(m_dY.Get());
                // An even draw places the particle from 10 left to 49 right of the player, an odd
                // one from 59 left to the player itself.
                const float bx = RPlayerEffects() % 2 == 0 ? rx + RPlayerEffects() % 60 - 10 : rx - RPlayerEffects() % 60;
                // Odd frames give values from -10 to -9.01, even frames from -10 to -8.01.
                const float h = (f % 2 ? RPlayerEffects() % 100 : RPlayerEffects() % 200) / 100.0f - 10.0f;
                g_pParticleManager->AddEffect(1048, GetEffectSprite(2721), GetEffectMotion(2721), frame, bx, ry, 1,
                                              -0.8f, 0, false, 0, 0.0f, h, 0.0f, 1.0f, 1, false);
            }
            break;
        }
        case 2735:
            LoopOnPlayerEffects(e);
            Follow(e, this, 0);
            // Gives way as soon as either decoration flag or the Musa form is set.
            if (m_bDecoB || m_bDecoD || m_bMusaForm) drop.Add(k);
            break;
        case 2737:
            e->SetLoop(false);
            Follow(e, this, 0);
            // Picks one moment of the first frame, so the buff is not started again on each call.
            if (e->IsFirstFrame() && e->GetFrameDelay() == 1) {
                for (const BuffStart& b : kBuffStarts) {
                    if (!InRangePlayerEffects(m_nBuffItemId, b.first, b.last)) continue;
                    jObject_Effect* made;
                    if (b.item) {
                        // The old item effect has to go before the new one is attached, or the
                        // clearing would take the new one.
                        ClearItemEffect();
                        made = g_MyStage.AttachPlayerExtraEffect(this, GetEffectSprite(b.kind), GetEffectMotion(b.kind),
                                                          b.kind, 0);
                    } else {
                        made = g_MyStage.AttachPlayerEffect(this, GetEffectSprite(b.kind), GetEffectMotion(b.kind),
                                                            b.kind, 0, 0);
                        // Starts the countdown in UpdateAttachedObjects, even if no effect was
                        // made: item 8899502 sets code 70 and duration 800.
                        m_byBuffCode = b.code;
                        m_sBuffDuration = b.duration;
                    }
                    if (made) {
                        // Begins at the opening action with no fade, which is the state the action
                        // rules in UpdateAttachedObjects start from.
                        made->SetAction(0);
                        made->m_fFadeStep = 0.0f;
                        made->m_bFade = 0;
                    }
                    break;
                }
            }
            if (FinishedPlayerEffects(e)) e->m_bActive = false;
            break;
        case 2738:
            Follow(e, this, 0);
            // Action 0 plays once and passes to 1, which loops and plays its sound only while the
            // effect is in the map's view. Action 2, set from elsewhere, is the ending.
            if (e->GetAction() == 0) {
                e->SetLoop(false);
                if (FinishedPlayerEffects(e)) {
                    e->SetLoop(true);
                    e->ChangeAction(1);
                }
            } else if (e->GetAction() == 1) {
                jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
                if (map && e->IsInView(map->GetViewRect()))
                    PlayChannelSound(0, 542, u"sound/ETC/WhisperOfMonsterSuhoLoop.wav");
            } else if (e->GetAction() == 2) {
                e->SetLoop(false);
                if (FinishedPlayerEffects(e)) e->m_bActive = false;
            }
            break;
        default: break;
        }
        // Runs for every entry, including kinds with no case above and those already put aside in
        // this walk.
        e->Update();
        if (!e->m_bActive) drop.Add(k);
    }
    for (int kind : drop) RemoveAttachedEffectsOfKind(kind);
    // The set holds 64 kinds. If more were put aside, this sweep deletes the inactive entries
    // still in the list. An entry that is still active, say one faded to 0, stays for a later walk
    // to collect.
    if (drop.Overflowed()) {
        auto& list = m_AttachedEffects;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [](jObject_Effect* e) {
                                      if (!e || e->m_bActive) return false;
                                      delete e;
                                      return true;
                                  }),
                   list.end());
    }
}
