// The skill-state replay: the running skill states a player record carries become the
// skill-state messages the field server would send (header magic 0x0105, id, length, check
// word, sequence 0; the body as the message holds it), handed straight to their handlers, which
// act on the client's stage as for a message that arrived.
#include "net/PacketRecords.h"
#include "protocol/PlayerStateEffects.h"
#include "stage/MyStage.h"
#include "stage/PlayerAppearanceRules.h"

namespace {

// A record of id, length 20: the id at 12 and a byte at 16 (the most common body).
template <typename Record>
Record IdByte(int32_t id, int8_t value) {
    Record r;
    r.Init();
    r.template Set<int32_t>(12, id);
    r.template Set<int8_t>(16, value);
    return r;
}
// A record of length 24: the id at 12, a skill (or kind) at 16 and a value at 20.
template <typename Record>
Record IdSkillValue(int32_t id, int32_t skill, int8_t value) {
    Record r;
    r.Init();
    r.template Set<int32_t>(12, id);
    r.template Set<int32_t>(16, skill);
    r.template Set<int8_t>(20, value);
    return r;
}
PKT_MSG_478 Counter478(int32_t id, int32_t skill, int8_t value) { return IdSkillValue<PKT_MSG_478>(id, skill, value); }
PKT_MSG_702 Level702(int32_t id, int32_t skill, int8_t value) { return IdSkillValue<PKT_MSG_702>(id, skill, value); }

void ReplayStateA(int32_t id, int8_t a) {
    if (a >= 81 && a <= 120) g_MyStage.SetSkillGauge(Level702(id, 33203, a));
    if (a > 0) {
        PKT_MSG_367 r;
        r.Init();
        r.Set<uint16_t>(12, static_cast<uint16_t>(id));
        r.Set<int8_t>(14, a);
        OnAuraState(r);
    }
}

void ReplayStateB(int32_t id, int32_t b) {
    if (b <= 0) return;
    PKT_MSG_380 r;
    r.Init();
    r.Set<uint16_t>(12, static_cast<uint16_t>(id));
    r.Set<uint16_t>(14, 0);
    r.Set<int32_t>(16, b);
    OnStanceAura(r);
}

void ReplayAuras(int32_t id, int8_t guardAura, int8_t aura) {
    if (guardAura != 0) g_MyStage.SetAuraState3(IdByte<PKT_MSG_959>(id, guardAura));
    if (aura != 0) g_MyStage.SetAuraState2(IdByte<PKT_MSG_842>(id, aura));
}

void ReplayCharge(int32_t id, int8_t charge, int32_t value, bool plus100) {
    if (charge < 1 || charge > 3) return;
    PKT_MSG_701 r;
    r.Init();
    r.Set<int32_t>(12, id);
    r.Set<uint8_t>(16, static_cast<uint8_t>(charge == 1 || !plus100 ? charge : charge + 100));
    r.Set<int32_t>(20, value);
    g_MyStage.SetPlayerStateFlags(r);
}

void ReplayLevel(int32_t id, int8_t level) {
    if (level >= 1 && level <= 20)
        g_MyStage.SetSkillGauge(Level702(id, 13310, level));
    else if (level >= 21 && level <= 40)
        g_MyStage.SetSkillGauge(Level702(id, 14310, static_cast<int8_t>(level - 20)));
}

// The toggles the full record and the sight entry share, in table order.
void ReplayToggles(int32_t id, const SkillStateBytes& b, bool withH) {
    if (b.toggleC == 1) OnSkillFlag31402(IdByte<PKT_MSG_403>(id, 1));
    if (b.toggleD == 1) OnSkillFlag32402(IdByte<PKT_MSG_404>(id, 1));
    if (b.toggleE > 0) OnSkillState10110(IdByte<PKT_MSG_399>(id, b.toggleE));
    if (b.toggleF > 0) g_MyStage.SetGuardValue(IdByte<PKT_MSG_958>(id, b.toggleF));
    if (b.toggleG > 0) OnToggleEnd(Counter478(id, 31507, b.toggleG));
    if (withH && b.toggleH > 0) {
        PKT_MSG_835 r;
        r.Init();
        r.Set<int32_t>(12, id);
        r.Set<int32_t>(16, 33506);
        r.Set<int8_t>(20, b.toggleH);
        g_MyStage.SetStanceMark(r);
    }
    if (b.toggleI > 0) OnToggleEnd(Counter478(id, 32507, b.toggleI));
}

}  // namespace

void MyStage::ReplaySkillStates(const SkillStateBytes& b) {
    const int32_t id = b.id;
    ReplayStateA(id, b.stateA);
    ReplayStateB(id, b.stateB);
    ReplayAuras(id, b.guardAura, b.aura);
    // Signed remainder: a negative stance gives 0 or less, so only its multiples of 10 count.
    const int stance = b.stance % 10;
    if (stance >= 0 && stance <= 2)
        OnAuraPair(IdByte<PKT_MSG_402>(id, b.stance));
    else if (stance >= 3 && stance <= 5)
        // The job-14 form of message 402; like every handler it acts on the client's stage.
        g_MyStage.ApplyAuraToggle(IdByte<PKT_MSG_402>(id, b.stance).Data());
    if (b.guard == 10 || b.guard == 11)
        OnGuardState(IdByte<PKT_MSG_400>(id, b.guard));
    else if (b.guard == 12 || b.guard == 13)
        OnGuardState(IdByte<PKT_MSG_400>(id, b.guard));
    else if (b.guard == 14 || b.guard == 15)
        OnGuardState(IdByte<PKT_MSG_400>(id, b.guard));
    ReplayToggles(id, b, true);
    ReplayCharge(id, b.charge, b.chargeValue, true);
    ReplayLevel(id, b.level);
}

void MyStage::ReplaySightSkillStates(const SkillStateBytes& b) {
    const int32_t id = b.id;
    ReplayStateA(id, b.stateA);
    ReplayStateB(id, b.stateB);
    if (b.petState > 0) {
        PKT_MSG_391 r;
        r.Init();
        r.Set<int32_t>(12, id);
        r.Set<int32_t>(16, b.petState);
        OnPlayerShadow(r.Data(), static_cast<int>(PKT_MSG_391::kSize));
    }
    if (b.guard == 1 || b.guard == 11)
        OnGuardState(IdByte<PKT_MSG_400>(id, b.guard));
    else if (b.guard == 2 || b.guard == 12)
        OnGuardState(IdByte<PKT_MSG_400>(id, b.guard));
    else if (b.guard == 4 || b.guard == 14)
        OnGuardState(IdByte<PKT_MSG_400>(id, b.guard));
    if (b.stance == 1 || b.stance == 2)
        OnAuraPair(IdByte<PKT_MSG_402>(id, b.stance));
    else if (b.stance == 4 || b.stance == 5)
        g_MyStage.ApplyAuraToggle(IdByte<PKT_MSG_402>(id, b.stance).Data());
    ReplayToggles(id, b, false);
}

// The state entry's subset: its charge kind is the byte itself (no +100).
void ReplayStateEntrySkillStates(const PlayerStateEntry& e) {
    ReplayCharge(e.nPlayerId, e.chCharge, e.nChargeValue, false);
    ReplayLevel(e.nPlayerId, e.chLevel);
    if (e.chToggleH > 0) {
        SkillStateBytes b;
        b.toggleH = e.chToggleH;
        ReplayToggles(e.nPlayerId, b, true);
    }
    ReplayAuras(e.nPlayerId, e.chGuardAura, e.chAura);
}
