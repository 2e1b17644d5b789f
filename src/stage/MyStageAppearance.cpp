// The appearance rules of the player records, the same steps for another player and the local
// player; where the two differ (their attach slots, dressing, hide byte, hold counters and the
// local account's values) a small overload picks the member.
#include <cstring>

#include "core/CLog.h"
#include "core/MapNumbers.h"
#include "features/CWedding.h"
#include "game/MyInfoState.h"
#include "media/PackLookup.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "objects/PlayerHolds.h"
#include "scenes/MyResource.h"
#include "stage/MyStage.h"
#include "stage/PlayerAppearanceRules.h"

// Turns numbers from a player record (form, items, state kinds, wedding role) into a body model,
// worn items and attached effects. The public overloads at the end forward to templates written
// once for both player classes, and those templates reach the members that differ through the
// small overloads above them. Table lookups supply the art or effect numbers, and a number without
// a row is logged or ignored. Body changes come before dressing, because dressing works on the
// body and flags already set. Effects land in owned slots on the player, so a new one replaces the
// one before it in the same slot.
FormModel g_VlmBodyModel, g_BoyBodyModel, g_GirlBodyModel;

FormModel VlmBodyModel() { return SetOrHeld(g_VlmBodyModel, u"VLM_body.spr"); }

// Takes the set pair only when both halves are present, so a sprite is never combined with the
// holder's motion. The holder's pair is returned as it stands and may have a null half, which is
// why TakeVlmBody tests both again.
FormModel SetOrHeld(const FormModel& set, const char16_t* holder) {
    if (set.sprite && set.motion) return set;
    if (const MyResource::Holder* h = g_MyResource.FindHolder(holder)) return {h->pSprite, h->pMotion};
    return {};
}

namespace {

// Part code of the VLM avatar's own body model; the item that counts as no avatar.
constexpr int kVlmAvatarBodyPart = 73;
constexpr int32_t kNoVlmAvatar = 8699001;

// The two classes keep this state in differently named bytes, one unsigned and one signed; the
// overloads let TransformModel3 write the same value to either.
void SetHide(jObject_Player& p, int v) { p.m_byHidden = static_cast<uint8_t>(v); }
void SetHide(jObject_MyPlayer& p, int v) { p.m_cHideState = static_cast<int8_t>(v); }
void SetTransformLayer(jObject_Player& p, jSprite* s, jMotion* m) {
    p.m_pTransformSprite = s;
    p.m_pTransformMotion = m;
}
// The local player must also be told through SetTransformBody; setting the two fields alone, as
// for another player, would leave that step out.
void SetTransformLayer(jObject_MyPlayer& p, jSprite* s, jMotion* m) {
    p.m_pTransformSprite = s;
    p.m_pTransformMotion = m;
    p.SetTransformBody(s, m);
}
// Sprite and motion must change together, since the motion drives the sprite's frames. Callers
// check both for null before calling, so a failed load leaves the old pair in place.
void SetModel(jObject& p, jSprite* s, jMotion* m) {
    p.SetSprite(s);
    p.m_pMotion = m;
}


// Fills the front slot, m_MusaAuraEffect. The player owns the returned effect, so callers may
// adjust it but must not delete it.
jObject_Effect* AttachFront(MyStage& st, jObject_Player* p, int kind, int action) {
    return st.AttachPlayerEffect(p, GetEffectSprite(kind), GetEffectMotion(kind), kind, action, true);
}
jObject_Effect* AttachFront(MyStage& st, jObject_MyPlayer* p, int kind, int action) {
    return st.AttachMyPlayerEffect(p, GetEffectSprite(kind), GetEffectMotion(kind), kind, action, true);
}
// Fills the back slot, m_pBackEffect. State effects and effect items without the extra slot both
// land here, so whichever is applied last is the one that remains.
jObject_Effect* AttachBack(MyStage& st, jObject_Player* p, int kind, int action) {
    return st.AttachPlayerEffect(p, GetEffectSprite(kind), GetEffectMotion(kind), kind, action, false);
}
jObject_Effect* AttachBack(MyStage& st, jObject_MyPlayer* p, int kind, int action) {
    return st.AttachMyPlayerEffect(p, GetEffectSprite(kind), GetEffectMotion(kind), kind, action, false);
}
// Uses m_pSummonEffect, a slot apart from front and back, so such an item leaves a running state
// effect attached.
jObject_Effect* AttachExtra(MyStage& st, jObject_Player* p, int kind, int action) {
    return st.AttachPlayerExtraEffect(p, GetEffectSprite(kind), GetEffectMotion(kind), kind, action);
}
jObject_Effect* AttachExtra(MyStage& st, jObject_MyPlayer* p, int kind, int action) {
    return st.AttachMyPlayerExtraEffect(p, GetEffectSprite(kind), GetEffectMotion(kind), kind, action);
}

// Returns true when the kind took effect. Each failure returns before the player is touched, so
// the former model, action and hold counter survive.
template <typename P>
bool TransformModel3(MyStage& st, P* p, int kind) {
    if (!p) return false;
    // Kind 6 only hides the player and has no row in the model table, so it must be handled before
    // the lookup, which would otherwise log it and fail.
    if (kind == 6) {
        SetHide(*p, 2);
        return true;
    }
    const TransformModel* model = FindTransformModel(kind);
    if (!model) {
        g_Log.Write("transformation kind %d has no model; the player keeps its looks", kind);
        return false;
    }
    jSprite* s = nullptr;
    jMotion* m = nullptr;
    // Loading and fetching are separate steps keyed by the same kind. When loading fails both
    // pointers stay null, so the one test below covers a failed load and a missing half alike.
    if (st.LoadTransformBody(model->sprite, model->motion, kind)) {
        s = st.GetTransformBodySprite(kind);
        m = st.GetTransformBodyMotion(kind);
    }
    if (!s || !m) {
        g_Log.Write("transformation model of kind %d did not load; the player keeps its model", kind);
        return false;
    }
    SetModel(*p, s, m);
    SetTransformLayer(*p, s, m);
    // The old action number and hold belong to the model just replaced, so the new one starts from
    // action 0 with no hold.
    p->ChangeAction(0);
    p->m_nActionHold = 0;
    // Only these kinds also drop the second hold: kind 9 keeps it, while 10 and 12 to 17 clear it.
    if (kind == 10 || (kind >= 12 && kind <= 17)) ClearSecondHold(*p);
    return true;
}

// The VLM body, action 0, first hold counter 0; false without the body model.
template <typename P>
bool TakeVlmBody(P& p) {
    // Both callers ignore the result and go on, so the dressing still runs on the old body when
    // this model is absent.
    const FormModel body = VlmBodyModel();
    if (!body.sprite || !body.motion) {
        g_Log.Write("VLM body model not loaded; the player keeps its model");
        return false;
    }
    SetModel(p, body.sprite, body.motion);
    p.ChangeAction(0);
    p.m_nActionHold = 0;
    return true;
}

bool DressVlm(MyStage& st, jObject_Player* p) { return st.DressPlayerVlm(p); }
bool DressVlm(MyStage& st, jObject_MyPlayer* p) { return st.DressMyPlayerVlm(p); }
// Copies kWornItems ids into the set that the dressing calls take. The array must hold at least
// that many entries; neither its length nor a null pointer is checked.
MyStage::WornItemSet WornSet(const int32_t* worn) {
    MyStage::WornItemSet set{};
    for (int i = 0; i < MyStage::kWornItems; ++i) set[static_cast<size_t>(i)] = worn[i];
    return set;
}
bool DressFixed(MyStage& st, jObject_Player* p, const int32_t* worn) { return st.DressPlayer(p, WornSet(worn)); }
bool DressFixed(MyStage& st, jObject_MyPlayer* p, const int32_t* worn) { return st.DressMyPlayer(p, WornSet(worn)); }

// Kinds 1 and 2 are the VLM forms with a fixed level, 3 and 4 the boy and girl costumes; other
// kinds change nothing.
template <typename P>
void SpecialForm6(MyStage& st, P* p, int kind) {
    if (!p) return;
    if (kind == 1 || kind == 2) {
        // The VLM dressing reads the form's copies of the flag and level.
        p->m_bVlm = p->m_bMusaForm = 1;
        TakeVlmBody(*p);
        // Kind 1 gives level 200, kind 2 level 65. Both fields must be written before DressVlm, or
        // it would dress for the previous level.
        p->m_nVlmLevel = p->m_nMusaLevel = kind == 1 ? 200 : 65;
        DressVlm(st, p);
        return;
    }
    if (kind != 3 && kind != 4) return;
    // These two globals are read directly, without the holder fallback the VLM body has, so the
    // model changes only once both halves have been set.
    const FormModel& body = kind == 3 ? g_BoyBodyModel : g_GirlBodyModel;
    if (body.sprite && body.motion) {
        SetModel(*p, body.sprite, body.motion);
        p->SetFrame(0);
    } else {
        g_Log.Write("%s model not loaded; the player keeps its model", kind == 3 ? "boy" : "girl");
    }
    // Stopping, clearing the holds and putting on the costume happen even when the model was
    // missing; only the body differs then.
    p->m_fSpeed = 0.0f;
    ClearBothHolds(*p);
    DressFixed(st, p, kind == 3 ? kBoyCostume : kGirlCostume);
}

// Mode 3 takes a model from the table, mode 6 a special form; any other mode leaves the looks
// alone. The calls go through the public overloads, which pick the player class again.
template <typename P>
void Transformation(MyStage& st, P* p) {
    if (!p) return;
    if (p->m_byTransformMode == 3)
        st.ApplyTransformModel(p, p->m_byTransformKind);
    else if (p->m_byTransformMode == 6)
        st.ApplySpecialForm(p, p->m_byTransformKind);
}

// Does nothing unless the record's VLM flag is already set. The body, the optional avatar and the
// dressing follow in that order.
template <typename P>
void VlmForm(MyStage& st, P* p, int vlmEffectLevel) {
    if (!p || !p->m_bVlm) return;
    // The plain body goes on first, so a player whose avatar art cannot be found still ends up in
    // VLM form.
    TakeVlmBody(*p);
    const int32_t avatar = p->m_nVlmAvatarItem;
    if (avatar > 0 && avatar != kNoVlmAvatar) {
        int spriteIndex = -1, motionIndex = -1;
        jSprite* s = GetVLMAvatarSprite(spriteIndex, avatar, kVlmAvatarBodyPart);
        jMotion* m = GetVLMAvatarMotion(motionIndex, avatar, kVlmAvatarBodyPart);
        // The avatar counts as found only when both pointers are set and both indexes have moved
        // off their starting -1. The flags are raised after this test, so half an avatar is never
        // marked as worn.
        if (s && m && spriteIndex != -1 && motionIndex != -1) {
            p->m_bVlmAvatar = p->m_bMusaAvatar = 1;
            SetModel(*p, s, m);
            p->ChangeAction(0);
            ClearBothHolds(*p);
        }
    }
    DressVlm(st, p);
    p->m_nVlmEffectLevel = vlmEffectLevel;
}

// An item of 0 or less leaves the current front effect alone. A positive item replaces it, even
// one without a row: 8843802 attaches kind 145, an unlisted id kind 0.
template <typename P>
void SoulAura(MyStage& st, P* p, int32_t soulItem) {
    if (!p || soulItem <= 0) return;
    const int kind = SoulAuraKind(soulItem);
    if (!kind) g_Log.Write("soul item %d has no aura; the aura slot gets kind 0", soulItem);
    AttachFront(st, p, kind, 0);
}

// Applies grades, style and mode to the worn layers. The mode's first value is a parameter because
// the local player's comes from the account and not from the decoration.
template <typename P>
void Decoration(P* p, const LayerDecoration& d, uint8_t pcBangType) {
    if (!p) return;
    // A cleared weapon flag resets the weapon level to 0, whereas a cleared dress flag leaves the
    // dress level as it was. With grade 7 and the flag off, the weapons get 0.
    const int weaponLevel = d.weaponGradeFlag ? d.weaponGrade : 0;
    p->m_AvatarWeapon.SetEffectLevel(weaponLevel);
    p->m_AvatarWeaponAcc.SetEffectLevel(weaponLevel);
    if (d.dressGradeFlag) p->m_AvatarDress.SetEffectLevel(d.dressGrade);
    p->m_AvatarWeapon.SetEffectStyle(d.extraByte);
    p->m_AvatarWeaponAcc.SetEffectStyle(d.extraByte);
    p->m_AvatarWeapon.SetEffectMode(pcBangType, d.decorationByte);
    p->m_AvatarWeaponAcc.SetEffectMode(pcBangType, d.decorationByte);
    p->m_AvatarDress.SetEffectMode(pcBangType, d.decorationByte);
}

template <typename P>
void StateEffect(MyStage& st, P* p, int kind, int value, bool local, uint16_t localWord) {
    if (!p) return;
    // The kind is cut to 16 signed bits before the test: 65571 becomes 35 and is used, while 40000
    // becomes negative and is dropped.
    kind = static_cast<int16_t>(kind);
    if (kind <= 0) return;
    // While m_nSkill33203State is above 0 the recorded kind is 0, yet the value is still stored
    // and the effect still attached.
    p->m_byStateEffectKind = p->m_nSkill33203State > 0 ? 0 : static_cast<uint8_t>(kind);
    p->m_nStateEffectValue = static_cast<int16_t>(value);
    const StateEffectRow* row = FindStateEffect(kind);
    if (!row) {
        g_Log.Write("state-effect kind %d has no effect; nothing attached", kind);
        return;
    }
    int effect = row->effect;
    float scale = row->scale;
    // With bit 0x80 set, the local player gets the row's second effect at a fixed 1.3: kind 4
    // shows 2547 instead of 2110. Kind 12 has no second effect and keeps 2912 at 1.33.
    if (local && row->localEffect && (localWord & 0x80)) {
        effect = row->localEffect;
        scale = 1.3f;
    }
    // Attached effects start at scale 1.0, so only other scales need setting.
    if (jObject_Effect* e = AttachBack(st, p, effect, 0))
        if (scale != 1.0f) e->SetScale(scale);
    // Kind 35 also creates effect 2106 at the player's current position, in addition to the one in
    // the back slot.
    if (kind == 35)
        st.CreateCharEffect(p->m_nServerId, 2106, static_cast<int>(p->GetX()), static_cast<int>(p->GetY()),
                            p->GetDirection(), p->m_byLayer, 0, 1);
}

// The item is recorded before any check, so the field follows the record even for 0 or an id
// without a row; in those cases nothing is attached or replaced.
template <typename P>
void EffectItem(MyStage& st, P* p, int32_t item) {
    if (!p) return;
    p->m_nEffectItem = item;
    if (item <= 0) return;
    const EffectItemRow* row = FindEffectItem(item);
    if (!row) {
        g_Log.Write("effect item %d has no effect; nothing attached", item);
        return;
    }
    jObject_Effect* e = row->extraSlot ? AttachExtra(st, p, row->effect, 1) : AttachBack(st, p, row->effect, 1);
    // Back-slot items share their slot with state effects, so they also overwrite the state kind
    // and value: 8899502 attaches 173 and records 70 and 800. Extra-slot items leave both fields
    // alone.
    if (!row->extraSlot) {
        p->m_byStateEffectKind = row->stateKind;
        p->m_nStateEffectValue = row->stateValue;
    }
    if (e) {
        // Still until an aura handler fades it in or out.
        e->m_bFade = 0;
        e->m_fFadeStep = 0.0f;
    }
}

// The role is recorded on every map, but the clothes need theme 101, stage 3 and a loaded wedding.
template <typename P>
void WeddingHall(P* p, int role) {
    if (!p) return;
    p->m_nWeddingRole = role;
    if (g_nTheme != 101 || g_nStage != 3 || !g_pWedding) return;
    const int gender = p->m_byGender;
    // Role and gender must agree, 1 with 1 or 2 with 2; any other pairing keeps its own clothes
    // and direction. The two roles are turned opposite ways.
    if (role == 1 && gender == 1) {
        p->SetDirection(1);
        p->SetAvatarDress2(g_pWedding->m_pGroomSprite, g_pWedding->m_pGroomMotion);
    } else if (role == 2 && gender == 2) {
        p->SetDirection(-1);
        p->SetAvatarDress2(g_pWedding->m_pBrideSprite, g_pWedding->m_pBrideMotion);
        p->SetAvatarHairAccessory(g_pWedding->m_pBrideAccSprite, g_pWedding->m_pBrideAccMotion);
    }
}

}  // namespace

// Overwrites the hat in the caller's array and returns true only if it did so. Pet 9210012 puts
// 8610682 there; an unlisted pet, or an open cash shop, leaves the array unchanged.
bool MyStage::ApplyFusedPetHat(int32_t* worn, int32_t petItem) const {
    if (!worn || m_bCashShopOpen) return false;
    const int32_t hat = FusedPetHat(petItem);
    if (!hat) return false;
    worn[PlayerRecordFields::kWornHat] = hat;
    return true;
}

void MyStage::ApplyTransformation(jObject_Player* p) { Transformation(*this, p); }
void MyStage::ApplyTransformation(jObject_MyPlayer* p) { Transformation(*this, p); }
bool MyStage::ApplyTransformModel(jObject_Player* p, int kind) { return TransformModel3(*this, p, kind); }
bool MyStage::ApplyTransformModel(jObject_MyPlayer* p, int kind) { return TransformModel3(*this, p, kind); }
void MyStage::ApplySpecialForm(jObject_Player* p, int kind) { SpecialForm6(*this, p, kind); }
void MyStage::ApplySpecialForm(jObject_MyPlayer* p, int kind) { SpecialForm6(*this, p, kind); }
void MyStage::ApplyVlmForm(jObject_Player* p, int level) { VlmForm(*this, p, level); }
void MyStage::ApplyVlmForm(jObject_MyPlayer* p, int level) { VlmForm(*this, p, level); }
void MyStage::ApplySoulAura(jObject_Player* p, int32_t soulItem) { SoulAura(*this, p, soulItem); }
void MyStage::ApplySoulAura(jObject_MyPlayer* p, int32_t soulItem) { SoulAura(*this, p, soulItem); }
void MyStage::ApplyLayerDecoration(jObject_Player* p, const LayerDecoration& d) { Decoration(p, d, d.pcBangType); }
// The type carried in the decoration is ignored for the local player in favour of the account's
// own value.
void MyStage::ApplyLayerDecoration(jObject_MyPlayer* p, const LayerDecoration& d) {
    Decoration(p, d, g_byMyPcBangType);
}
// Passing false and 0 keeps other players on the row's normal effect, whatever the local state
// word holds.
void MyStage::ApplyStateEffect(jObject_Player* p, int kind, int value) {
    StateEffect(*this, p, kind, value, false, 0);
}
void MyStage::ApplyStateEffect(jObject_MyPlayer* p, int kind, int value) {
    StateEffect(*this, p, kind, value, true, g_MyInfoState.m_wStateWord);
}
void MyStage::ApplyEffectItem(jObject_Player* p, int32_t item) { EffectItem(*this, p, item); }
void MyStage::ApplyEffectItem(jObject_MyPlayer* p, int32_t item) { EffectItem(*this, p, item); }

void MyStage::ApplyWeddingHall(jObject_Player* p, int role) { WeddingHall(p, role); }
void MyStage::ApplyWeddingHall(jObject_MyPlayer* p, int role) { WeddingHall(p, role); }
