// The skill blocks on a skill state of any values: id (from a pool of the ids the rows name,
// or any), level -128..127, both effect kinds, target kind and ids, count, range step, spawn
// mode, Musa form, facing, action, motion state, the frame code and the event code, over a
// small world with live monsters and players. The frame-code block, the frame-event step and
// the skill-id chain run as the action process runs them, for the local player and then for
// another player given the same state (through its own action process too).
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "FuzzBytes.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "objects/SkillIdChain.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "protocol/CChainCounter.h"
#include "stage/MyStage.h"
#include "support/LocalPlayerWorld.h"
#include "world/jProject.h"

namespace {

// Ids the rows of the blocks name, so that most inputs reach a row.
constexpr int32_t kSkills[] = {
    0,     8,     9,     10,    2011,  2013,  2014,  2021,  2022,  2024,  2026,  2033,  2041,  2043,
    2044,  3013,  3022,  3023,  3024,  3031,  3032,  3033,  3034,  3045,  10312, 11312, 13208, 13307,
    31203, 31204, 31302, 31310, 31311, 31312, 32201, 32204, 32307, 32310, 32408, 32508, 33106, 33203,
    33301, 33303, 33309, 33310, 33312, 41103, 51403, 53302, 53303, 61101, 62303, 31506, 31403, 51402,
    51102, 52102, 51502, 31504, 33109, 13207, 31308, 32107, 32101};
// Main kinds of the adjustment's entries and a few others.
constexpr int16_t kKinds[] = {0,    1000, 1231, 1251, 1263, 1277, 1280, 1285, 1288, 1290, 1294, 1304, 1310,
                              1315, 1316, 1422, 1456, 1457, 1463, 1482, 1594, 1747, 1751, 1785, 1815, 1823,
                              1863, 1874, 1892, 2207, 2509, 2578, 2597, 2600, 2665, 3000, -1, 1324, 2682,
                              2687, 2570, 1838};
constexpr int16_t kCodes[] = {0, 500, 501, 1201, 1202, 2204, 1061, 1230, 7};

struct World : fixture::LocalPlayerWorld {
    World() : LocalPlayerWorld(16, 12, fixture::FloorRow(16, 8, 10), {3, 2}) {
        g_pProject = project.get();
        for (int i = 0; i < 8; ++i) {
            jObject_Monster* m = project->GetMonster(i);
            m->m_bActive = true;
            m->m_nServerId = i;
            m->SetPos(100 + 40 * i, 255);
            jObject_Player* o = project->GetPlayer(i);
            o->m_bActive = true;
            o->m_nServerId = 100 + i;
            o->SetPos(300 - 30 * i, 255);
        }
        g_pProject = nullptr;
    }
    jSprite sprite;
};

template <class T, size_t N>
T Pick(vdfuzz::Bytes& in, const T (&list)[N]) {
    return list[in.Byte() % N];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World w;
    g_pProject = w.project.get();
    vdfuzz::Bytes in{data, size};

    const int16_t code = in.Byte() & 1 ? static_cast<int16_t>(in.U16()) : Pick(in, kCodes);
    const int16_t event = in.Byte() & 1 ? static_cast<int16_t>(in.U16()) : Pick(in, kCodes);
    for (int a = 0; a < 32; ++a) {
        w.motion.GetAction(a)->GetFrame(0)->sEffect = code;
        w.motion.GetAction(a)->GetFrame(1)->sEffect = event;
    }

    auto p = std::make_unique<jObject_MyPlayer>();
    g_pMyPlayer = p.get();
    w.project->m_pMyPlayer = p.get();
    p->m_pMotion = &w.motion;
    p->m_bActive = p->m_bShow = true;
    p->m_byLayer = 1;
    p->m_nServerId = 4321;
    p->ChangeAction(in.Byte() % 32);
    p->SetDirection(in.Byte() & 1 ? 1 : -1);
    p->SetPos(in.U16() % 512, in.U16() % 384);
    int32_t id = 0;
    if (in.Byte() & 1)
        in.Take(id);
    else
        id = Pick(in, kSkills);
    p->m_nSkillID = id;
    p->m_chSkillLevel = static_cast<int8_t>(in.Byte());
    p->m_sSkillEffectKind = in.Byte() & 1 ? static_cast<int16_t>(in.U16()) : Pick(in, kKinds);
    p->m_sSkillTargetEffectKind = in.Byte() & 1 ? static_cast<int16_t>(in.U16()) : Pick(in, kKinds);
    p->m_chSkillTargetKind = static_cast<int8_t>(in.Byte() % 6);
    for (int16_t& t : p->m_asSkillTargetId) t = static_cast<int16_t>(in.U16());
    p->m_chSkillTargetCount = in.Byte();
    p->m_byRangeStep = in.Byte();
    p->m_chSkillSpawnMode = in.Byte() % 4;
    p->m_bLaunchTargetEffect = in.Byte() & 1;
    p->m_chCharClass = in.Byte();
    p->m_bMusaForm = in.Byte() % 4 == 0;
    p->SetMotionState(static_cast<int8_t>(in.Byte()));
    p->m_nAttackDamage = static_cast<int16_t>(in.U16());
    g_MyStage.m_nWeatherKind = in.Byte() % 6;
    g_nChainCount = static_cast<int8_t>(in.Byte());
    for (jMotionInstance* layer : {&p->m_AvatarWeapon, &p->m_MusaPart[5]}) {
        layer->m_bShown = 1;
        layer->m_pSprite = &w.sprite;
        layer->m_pMotion = &w.motion;
        layer->m_nItemId = in.Byte() & 1 ? 8090015 : 8040000;
        layer->SetAction(p->GetAction());
        layer->SetFrame(1);
    }

    // Several frames through the action process, then the blocks on the last tick directly.
    for (int i = 0; i < 4; ++i) p->Update();
    p->SetFrameDelay(in.Byte() & 1 ? 7 : 1);
    p->SetFrame(0);
    p->ProcessFrameCode();
    jObject_Effect* mainEffect = nullptr;
    if (p->ProcessFrameEvent(&mainEffect)) RunSkillIdChain(*p, mainEffect);

    // Another player given the same state, in a slot of its own; a shadow copy now and then.
    jObject_Player* o = w.project->GetPlayer(20);
    o->m_bActive = o->m_bShow = true;
    o->m_pMotion = &w.motion;
    o->m_byLayer = 1;
    o->m_nServerId = in.Byte() & 1 ? 100 : 555;  // sometimes the id of a listed player
    o->m_bShadowCopy = in.Byte() & 1;
    o->jObject::SetAction(p->GetAction());
    o->SetDirection(p->GetDirection());
    o->SetPos(p->GetX(), p->GetY());
    o->m_nSkillID = id;
    o->m_chSkillLevel = p->m_chSkillLevel;
    o->m_sSkillEffectKind = p->m_sSkillEffectKind;
    o->m_sSkillTargetEffectKind = p->m_sSkillTargetEffectKind;
    o->m_chSkillTargetKind = static_cast<int8_t>(in.Byte() % 6);
    std::memcpy(o->m_asSkillTargetId, p->m_asSkillTargetId, sizeof o->m_asSkillTargetId);
    o->m_chSkillTargetCount = p->m_chSkillTargetCount;
    o->m_byRangeStep = p->m_byRangeStep;
    o->m_chSkillSpawnMode = p->m_chSkillSpawnMode;
    o->m_bLaunchTargetEffect = p->m_bLaunchTargetEffect;
    o->m_chCharClass = p->m_chCharClass;
    o->m_bMusaForm = p->m_bMusaForm;
    o->m_nMotionState = static_cast<int8_t>(in.Byte());
    o->m_nSkillAttackValue = p->m_nAttackDamage;
    o->m_chElementKind = in.Byte();
    o->m_chAttribute = in.Byte();
    for (jMotionInstance* layer : {&o->m_AvatarWeapon, &o->m_MusaPart[5]}) {
        layer->m_bShown = 1;
        layer->m_pSprite = &w.sprite;
        layer->m_pMotion = &w.motion;
        layer->m_nItemId = in.Byte() & 1 ? 18040000 : 8090015;
        layer->SetAction(o->GetAction());
        layer->SetFrame(1);
    }
    for (int i = 0; i < 3; ++i) o->ProcessAction();
    o->SetFrameDelay(in.Byte() & 1 ? 7 : 1);
    o->SetFrame(0);
    o->ProcessSkillBlocks();

    o->m_AvatarWeapon.m_pSprite = nullptr;
    o->m_MusaPart[5].m_pSprite = nullptr;
    o->ClearAttachedEffects();
    o->Reset();
    o->m_pMotion = nullptr;
    o->m_bActive = o->m_bShow = false;
    p->m_AvatarWeapon.m_pSprite = nullptr;
    p->m_MusaPart[5].m_pSprite = nullptr;
    // Only the slots this input used (a slot is reset when it is taken): resetting all of them
    // cost half of an input.
    for (jObject_Effect& e : w.project->m_Effects)
        if (e.m_bActive || e.m_nKind != 0) e.Reset();
    w.project->m_pMyPlayer = nullptr;
    g_pMyPlayer = nullptr;
    p.reset();
    g_MyStage.m_nWeatherKind = 0;
    g_nChainCount = 0;
    g_pProject = nullptr;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // One seed per frame code and skill of the pools, with a monster list of ids 0-5.
    for (uint8_t c = 0; c < 9; ++c)
        for (uint8_t s = 0; s < 56; s += 7) {
            std::vector<uint8_t> seed = {0, c, 0, static_cast<uint8_t>(c + 1), 12, 1, 200, 0, 255, 0, 0, s, 5,
                                         0, static_cast<uint8_t>(s % 37), 0, static_cast<uint8_t>(s % 37 + 1), 2};
            for (uint8_t t = 0; t < 6; ++t) seed.insert(seed.end(), {t, 0});
            seed.insert(seed.end(), {5, 3, static_cast<uint8_t>(c % 3), 1, 11, 0, 18, 100, 0, 3, 11, 0, 1});
            out->push_back(seed);
        }
    out->push_back(std::vector<uint8_t>(96, 0xFF));
    out->push_back(std::vector<uint8_t>(96, 0x80));
}
