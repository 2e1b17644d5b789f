// A pet fed arbitrary levels, kinds, modes, speech occasions and lines, damages, hit points and
// states: attached to the local player or another player, then its mode requests, the hot-key
// cycle, speech, frames with their frame events, send steps and drawing.
#include <cstdint>
#include <memory>
#include <vector>

#include "FuzzSeeds.h"
#include "FuzzBytes.h"
#include "core/PlayerIndex.h"
#include "net/CFieldServer.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Player.h"
#include "support/MotionWriter.h"
#include "support/PetRecords.h"
#include "support/SpriteWriter.h"
#include "support/TestDisplay.h"
#include "platform/ByteReader.h"
#include "media/device/MediaFile.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// The setup gives rows to the first eight kinds only, so 9210999 and 0 are kinds that the loaded
// pet rows do not hold.
constexpr int32_t kKinds[] = {9210011, 9210031, 9210051, 9210081, 9210111, 9210124, 9210131, 9212021, 9210999, 0};

// Made once and shared by every input. The pet is handed the addresses of the motion, the sprite
// and the local player, so these must outlive each use of it. Whatever an input changes in here
// has to be put back before the next one runs.
struct World {
    World() {
        map.SetBounds({0, 0, 2000, 1200});
        project->m_pMap = &map;
        fixture::MotionRecord rec;
        rec.name = "pet";
        // Fourteen actions, numbered 0 to 13, of two frames each. The input may ask for action 14
        // or 15, which this motion does not have.
        for (int a = 0; a < 14; ++a)
            rec.actions.push_back({0, "a", {fixture::Frame(2, 0), fixture::Frame(1, 0, 3, -4)}, -1});
        const auto bytes = fixture::WriteMotion(rec);
        vd::ByteReader r(bytes);
        motion.Read(r);
        fixture::FrameRecord f;
        f.hasImage = true;
        // The 48 pixels are the 8 by 6 image in full; a change of the size needs a change of the
        // count.
        f.image = fixture::Image16(1, 8, 6, std::vector<uint16_t>(48, 0x83E0));
        MediaFile file(fixture::WriteSprite("pet", "pet2", {f}), u"pet.spr");
        sprite.Read(file, true);
        std::vector<fixture::PetRow> rows;
        for (int i = 0; i < 8; ++i) {
            fixture::PetRow row;
            row.id = kKinds[i];
            // The remainders spread the eight rows over different values of each column: row 5
            // gets d 1, e 2, f 1 and g 5.
            row.d = i % 4;
            row.e = i % 3, row.f = (i + 1) % 5, row.g = i % 7;
            for (int lv = 0; lv < 10; ++lv) {
                row.j[lv] = lv * 100;
                // Row 3 has zero in this column at all ten levels, where the other rows run from
                // 50 to 59, so both a zero and a filled column are met.
                row.k[lv] = i == 3 ? 0 : 50 + lv;
                row.mu[lv][8] = (lv + i) % 3;  // move class 0, 1 or 2
            }
            rows.push_back(row);
        }
        fixture::LoadPetRows(rows);
        std::vector<fixture::PetSayGroup> groups(4);
        for (int g = 0; g < 4; ++g) {
            // The groups are 0, 3, 6 and 9, while an input may set any signed byte as the pet's
            // group, so most values name a group that was not loaded.
            groups[g].group = g * 3;
            for (int o = 0; o < 11; ++o) groups[g].lines[o][0] = (o + g) % 6, groups[g].lines[o][1] = (o * g) % 6;
        }
        fixture::LoadPetSayGroups(groups);
        me.m_pMotion = &motion;
        me.m_bActive = me.m_bShow = true;
        // Must equal the g_nMyPlayerIndex set for each input; the other player gets 9, so the two
        // ids differ.
        me.m_nServerId = 5;
    }
    fixture::TestDisplay display{320, 240};
    jMap map;
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
    jMotion motion;
    jSprite sprite;
    jObject_MyPlayer me;
};

}  // namespace

VD_FUZZ_PLAIN_SCHEDULE()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built by the first input and never freed, because loading the motion, sprite and tables each
    // time would be slow.
    static World* w = new World();
    vdfuzz::Bytes in{data, size};
    g_pProject = w->project.get();
    g_pMyPlayer = &w->me;
    g_nMyPlayerIndex = 5;
    // The sent list and the speech cooldowns are global. Left as they were, they would make a
    // result depend on the inputs run before, and a failing input could not be repeated alone.
    g_FieldServer.m_Sent.clear();
    for (int& c : g_anPetSayCooldown) c = 0;

    jObject_PET& pet = *w->project->GetPet(0);
    pet.Reset();
    const uint8_t pick = in.Byte();
    // Bytes 0 to 9 choose from the table, the others spread over a range in steps of 7: 10 gives
    // 9210070 and 255 gives 9211785.
    pet.m_nKind = pick < 10 ? kKinds[pick] : static_cast<int32_t>(9210000 + pick * 7);
    pet.SetSprite(&w->sprite);
    pet.m_pMotion = &w->motion;
    pet.m_bActive = pet.m_bShow = true;
    pet.m_cLevel.Set(in.Byte());
    pet.ChangeAction(in.Byte() % 16);
    // The ranges are wider than the 2000 by 1200 map, so a pet may also start outside its bounds.
    pet.SetPos(in.U16() % 2400, in.U16() % 1400);
    jObject_Player& other = *w->project->GetPlayer(1);
    other.m_bActive = true;
    other.m_nServerId = 9;
    other.m_byDuel = in.Byte() & 1;
    const bool local = in.Byte() & 1;
    // The two owners have different classes, so one arm is cast to the common base for the
    // conditional to have a type.
    pet.SetOwner(local ? static_cast<jObject*>(&w->me) : &other, local);

    const RECT view{0, 0, 320, 240};
    // The cap of 24 rounds bounds the time of a long input; a short one ends when its bytes are
    // used up.
    for (int round = 0; round < 24 && in.n > 0; ++round) {
        // Selectors 0 to 11 have a case of their own and 12 falls to the default, which draws and
        // queries. Adding a case or changing the divisor gives stored inputs another meaning.
        switch (in.Byte() % 13) {
        case 0: pet.SetMode(static_cast<int16_t>(in.U16())); break;
        case 1: pet.CycleMode(static_cast<int8_t>(in.Byte())); break;
        case 2: {
            int32_t occasion = 0, line = 0;
            in.Take(occasion);
            in.Take(line);
            pet.Say(occasion, line, in.Byte() & 1);
            break;
        }
        case 3: {
            int32_t damage = 0;
            in.Take(damage);
            pet.m_nDamage.Set(damage);
            pet.m_nHP.Set(static_cast<int16_t>(in.U16()));
            break;
        }
        case 4:
            // Writes the fields directly instead of going through SetMode, so that combinations
            // which a request might not produce are stepped too.
            pet.m_cMode.Set(in.Byte());
            pet.m_nRequestedMode.Set(static_cast<int16_t>(in.U16()));
            pet.m_nModeDelay.Set(static_cast<int16_t>(in.Byte() % 3));
            break;
        case 5:
            pet.m_cBehaviour = in.Byte() % 5;
            pet.m_cMoveClass = in.Byte() % 4;
            pet.m_nSayGroup.Set(static_cast<int8_t>(in.Byte()));
            break;
        case 6:
            pet.m_nDeathState.Set(in.Byte() % 3);
            pet.m_nFadeMode = in.Byte() % 4;
            pet.m_fFadeAlpha = static_cast<float>(in.Byte());
            break;
        case 7:
            pet.m_bHurtSay = in.Byte() & 1;
            pet.m_nMaxHP.Set(static_cast<int16_t>(in.U16()));
            pet.m_bCarry.Set(in.Byte() & 1);
            pet.SetRide(in.Byte() & 1);
            break;
        case 8:
            pet.m_nJumpKind = in.Byte() % 4;
            pet.m_nReturnAction.Set(in.Byte() % 9);
            pet.m_cWarpState = in.Byte() % 3;
            pet.m_cTargetKind = in.Byte() % 3;
            pet.m_nTargetId = static_cast<int16_t>(in.U16());
            break;
        case 9: {
            const int n = in.Byte() % 50;
            // At most 49 frames, and the active flag is read again before each one, so stepping
            // ends as soon as the pet is no longer in use.
            for (int i = 0; i < n && pet.m_bActive; ++i) pet.Process(view);
            break;
        }
        case 11: {
            // Frame events on every frame of one action: attack effects, other pet effects, or any id.
            const int16_t id = static_cast<int16_t>(in.U16());
            jMotionAction* a = w->motion.GetAction(in.Byte() % 14);
            // This writes into the motion that all inputs share, which is why the end of the run
            // sets every frame's effect back to 0.
            for (int f = 0; a && f < a->m_nFrameCount; ++f) a->GetFrame(f)->sEffect = id;
            break;
        }
        case 10:
            if (in.Byte() & 1)
                pet.SendGroundState();
            else
                pet.SendFlyingState();
            break;
        default: {
            int32_t packed = 0;
            in.Take(packed);
            pet.SetPackedTime(packed);
            pet.DrawPet(view, in.Byte() % 3, in.Byte() & 1 ? pet.m_nKind : 0);
            // The volatile targets keep the compiler from dropping the results as unused.
            volatile bool hit = pet.IsAttackable();
            volatile int band = pet.GetSayBand();
            volatile int hp = pet.GetMaxHP();
            (void)hit, (void)band, (void)hp;
            pet.FindTargetPlayer();
            pet.FindTargetMonster();
            break;
        }
        }
        // The round may have left the pet inactive, so speech is chosen only after another look at
        // the flag.
        if (pet.m_bActive) pet.ChooseSay1(), pet.ChooseSay2();
    }
    pet.Reset();
    other.Reset();
    // Only the slots this input used (a slot is reset when it is taken): resetting all of them
    // cost more than half of an input.
    for (jObject_Effect& e : w->project->m_Effects)
        if (e.m_bActive || e.m_nKind != 0) e.Reset();
    // Undoes the frame events of case 11; otherwise an id written by one input would still fire in
    // the next.
    for (int a = 0; a < w->motion.m_nActionCount; ++a)
        for (int f = 0; f < w->motion.GetAction(a)->m_nFrameCount; ++f) w->motion.GetAction(a)->GetFrame(f)->sEffect = 0;
    g_FieldServer.m_Sent.clear();
    return 0;
}

// The bytes follow the order of the reads: kind, level, action, x, y, duel, local, then the
// rounds. The first seed is kind 9210031 at level 5, action 0, at 100, 50, no duel, local; its
// first round is 0, 3, 0, which is SetMode(3).
extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // A local guard pet asking for mode 3, speaking, hurt and stepped; a remote pet cycling.
    out->push_back({1, 5, 0, 100, 0, 50, 0, 0, 1, 0, 3, 0, 2, 9, 0, 0, 0, 1, 0, 0, 0, 0, 3, 30, 0, 0, 0, 20, 0,
                    9, 45, 10, 1, 10, 0});
    // Here 200, 1 is x 456 and 80, 1 is y 336. The first round, 1, 255, cycles the mode with -1,
    // and 9, 30 then steps thirty frames.
    out->push_back({5, 6, 4, 200, 1, 80, 1, 1, 0, 1, 255, 9, 30, 6, 2, 2, 120, 9, 21, 2, 255, 255, 255, 255, 0, 0, 0,
                    0, 1, 11, 65, 16, 194, 0, 1, 1});
    // A flying and a ground pet whose idle frames make attack and other effects while stepped.
    out->push_back({2, 3, 0, 100, 0, 50, 0, 0, 1, 11, 0xA3, 0x0F, 0, 9, 40, 5, 2, 2, 1, 11, 0x8E, 0x13, 0, 9, 40});
    // The round 5, 0, 1, 0 sets move class 1 before the frames are stepped. Both effect ids go to
    // action 0, each followed by forty frames.
    out->push_back({0, 7, 0, 100, 0, 50, 0, 0, 0, 11, 0xA6, 0x0F, 0, 5, 0, 1, 0, 9, 40, 11, 0x8F, 0x13, 0, 9, 40});
}
