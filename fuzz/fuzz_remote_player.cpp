// Another player as the records and messages leave it: arbitrary title, guild entry, foot
// bytes, balloon, worn item ids, countdowns, holds, activities and attached effects, then its
// update steps and both draws.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSeeds.h"
#include "media/device/jD3DDevice.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "support/AvatarSet.h"
#include "support/TestDisplay.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Built once and kept for the whole run. Members are constructed in declaration order, so the
// display exists before the map, the project and the avatar set, and the project's map pointer
// stays valid because both live in the same object.
struct World {
    World() {
        map.SetBounds({0, 0, 4000, 2000});
        project->m_pMap = &map;
    }
    fixture::TestDisplay display{320, 240};
    jMap map;
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
    std::vector<fixture::AvatarPiece> set = fixture::MakeAvatarSet(true);
};

// Advances the caller's pointer. Past the end it returns 0 and stays put, so a short input still
// fills every later field, with zeros.
uint8_t Byte(const uint8_t*& p, const uint8_t* end) { return p < end ? *p++ : 0; }
// Low byte first: 0x90, 0x01 gives 400. The low byte is read in its own statement because the
// operands of | have no fixed evaluation order.
int16_t Short(const uint8_t*& p, const uint8_t* end) {
    const int lo = Byte(p, end);
    return static_cast<int16_t>(lo | Byte(p, end) << 8);
}
// The low half passes through uint16_t so that its sign does not spread into the upper half: FF FF
// 01 00 gives 0x0001FFFF, not -1.
int32_t Int(const uint8_t*& p, const uint8_t* end) {
    const uint32_t lo = static_cast<uint16_t>(Short(p, end));
    return static_cast<int32_t>(lo | static_cast<uint32_t>(static_cast<uint16_t>(Short(p, end))) << 16);
}
// Takes 0 to 47 units of any value. A zero unit may fall inside, so a reader that stops at the
// terminator sees a shorter text.
std::u16string Text(const uint8_t*& p, const uint8_t* end) {
    std::u16string s;
    const int n = Byte(p, end) % 48;
    for (int i = 0; i < n; ++i) s.push_back(static_cast<char16_t>(Short(p, end)));
    return s;
}

// Picked by a byte modulo the list's length, so adding or removing an entry changes which kinds a
// saved input selects.
constexpr int kEffectKinds[] = {1813, 2501, 2503, 2508, 2510, 2624, 2626, 2647, 2651, 2677,
                                2720, 2735, 2737, 2738, 168,  172,  2106, 151,  1,    2};

}  // namespace

VD_FUZZ_PLAIN_SCHEDULE()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World* w = new World();
    const uint8_t* p = data;
    const uint8_t* end = data + size;
    g_pProject = w->project.get();
    jObject_Player& q = *w->project->GetPlayer(0);
    // The same player slot serves each input, so it is reset before any field is written.
    q.Reset();
    q.m_bActive = q.m_bShow = true;
    q.SetSprite(w->set[fixture::kBody].sprite.get());
    q.m_pMotion = w->set[fixture::kBody].motion.get();
    q.ChangeAction(Byte(p, end) % 34);
    // Coordinates use the full 16-bit range and may lie far outside the 4000 x 2000 map.
    q.SetPos(Short(p, end), Short(p, end));
    q.SetDirection(Byte(p, end) & 1 ? 1 : -1);

    // Read in a separate statement so that the title's bytes are consumed before the number passed
    // beside it.
    const std::u16string title = Text(p, end);
    q.SetTitle(title.c_str(), Int(p, end));
    q.m_szBalloon = Text(p, end).c_str();
    q.m_nBalloonTicks = Short(p, end);
    q.m_chFootRing = static_cast<int8_t>(Byte(p, end));
    q.m_chFootRingAlt = static_cast<int8_t>(Byte(p, end));
    q.m_chFootAura = static_cast<int8_t>(Byte(p, end));
    q.m_chFootAura2 = static_cast<int8_t>(Byte(p, end));
    q.m_chFootPulse = static_cast<int8_t>(Byte(p, end));
    q.m_nGuildId = Int(p, end);
    // A guild entry of the messenger's list, its name bytes unterminated at will.
    GuildDirEntry& e = g_MessengerServer.Community().m_GuildDirectory[0];
    // The entry takes the player's own guild id, so a lookup by that id can match it.
    e.nId = q.m_nGuildId;
    for (char& c : e.szName) c = static_cast<char>(Byte(p, end));
    e.byMark = Byte(p, end);
    g_bGuildMarkOption = Byte(p, end) & 1;

    // Runs parallel to the pieces below, index by index; the last two weapon layers share one
    // piece.
    jMotionInstance* layers[] = {&q.m_AvatarDress, &q.m_AvatarHair,   &q.m_AvatarMantle,
                                 &q.m_AvatarWeapon, &q.m_AvatarHairAccessory, &q.m_AvatarWeaponAcc};
    const int pieces[] = {fixture::kDress, fixture::kHair, fixture::kMantle, fixture::kWeapon, fixture::kAccessory,
                          fixture::kWeapon};
    for (int i = 0; i < 6; ++i) {
        if (Byte(p, end) & 1) {
            layers[i]->Reset();
            layers[i]->m_pSprite = w->set[pieces[i]].sprite.get();
            layers[i]->m_pMotion = w->set[pieces[i]].motion.get();
            layers[i]->m_bShown = 1;
        }
        // Set for undressed layers too, so an item id can occur without this loop having given the
        // layer a sprite.
        layers[i]->m_nItemId = Int(p, end);
    }
    for (int& h : q.m_anFrameHold) h = Byte(p, end) % 4;
    q.m_nSkillID = Int(p, end);
    q.m_nMotionState = Byte(p, end) % 24;
    q.m_byActivity = Byte(p, end) % 3;
    q.m_byResumeActivity = Byte(p, end) % 3;
    q.m_nShowItemTime = Byte(p, end);
    q.m_nShowItemID = Int(p, end);
    q.m_chMiningMode = Byte(p, end) & 1;
    q.m_nMiningTarget = Int(p, end);
    q.m_nMiningRepeat = Byte(p, end) % 4;
    q.m_achShop[0] = static_cast<int8_t>(Byte(p, end));
    q.m_nBuffItemId = Int(p, end);
    q.m_byBuffCode = Byte(p, end);
    q.m_sBuffDuration = Short(p, end);
    q.m_nReverseMode = static_cast<int8_t>(Byte(p, end));
    q.m_chSpecialState = Byte(p, end) % 5;
    q.m_bMusaForm = Byte(p, end) & 1;
    q.m_nMusaCostumeId = Int(p, end);
    q.m_fWeaponAngle = static_cast<float>(static_cast<int8_t>(Byte(p, end)));
    q.SetAngle(Byte(p, end) & 1 ? 30.0f : 0.0f);
    const int effects = Byte(p, end) % 8;
    for (int i = 0; i < effects; ++i) {
        // The slot or list chosen below takes the pointer. Several effects of one input may pick
        // the same slot, so the single slots delete their old effect first.
        auto* fx = new jObject_Effect();
        fx->m_bActive = fx->m_bShow = true;
        fx->m_nKind = kEffectKinds[Byte(p, end) % (sizeof kEffectKinds / sizeof kEffectKinds[0])];
        fx->SetSprite(w->set[fixture::kDress].sprite.get());
        fx->m_pMotion = w->set[fixture::kDress].motion.get();
        fx->m_fAlpha = static_cast<float>(Byte(p, end));
        fx->m_fFadeStep = static_cast<float>(static_cast<int8_t>(Byte(p, end)));
        fx->SetAction(Byte(p, end) % 3);
        switch (Byte(p, end) % 5) {
        case 0: delete q.m_pBackEffect, q.m_pBackEffect = fx; break;
        case 1: delete q.m_pSummonEffect, q.m_pSummonEffect = fx; break;
        case 2: delete q.m_MusaEffect, q.m_MusaEffect = fx; break;
        case 3: delete q.m_MusaAuraEffect, q.m_MusaAuraEffect = fx; break;
        default: q.m_AttachedEffects.push_back(fx); break;
        }
    }
    for (int i = 0; i < q.kTrailEntries; ++i) {
        q.m_Trail[i].x = Short(p, end);
        q.m_Trail[i].y = Short(p, end);
        q.m_Trail[i].alpha = Byte(p, end);
    }

    const RECT view = w->map.GetViewRect();
    const int steps = 1 + Byte(p, end) % 48;
    for (int i = 0; i < steps; ++i) {
        q.Process(view);
        // Draws on steps 0, 8, 16 and so on: 48 steps give six draws, and a single step still
        // gives one.
        if (i % 8 == 0) q.DrawCharacter(view, 0xFFFFFFFF, 1.0f, 0);
    }
    q.DrawTranslucent(view, 0x80FFFFFF, 1);
    q.DrawMoodBalloon(100, 100);
    q.DrawBigHit(100, 100);
    q.Reset();
    // Nulled after deletion, since the next input may delete through the same pointers again.
    delete q.m_MusaEffect, q.m_MusaEffect = nullptr;
    delete q.m_MusaAuraEffect, q.m_MusaAuraEffect = nullptr;
    // The guild directory and the mark option are globals, cleared so that one input does not
    // affect the next.
    g_MessengerServer.ResetCommunityState();
    g_bGuildMarkOption = 0;
    g_pProject = nullptr;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // Decodes as action 11, position 40, 40, direction 1, then a three-unit title with the number
    // 5.
    std::vector<uint8_t> s = {11, 40, 0, 40, 0, 1, 3, 'T', 0, 'i', 0, 't', 0, 5, 0, 0, 0};
    s.insert(s.end(), 24, 0x41);  // balloon text of a few units, counter and foot bytes
    s.insert(s.end(), {7, 0, 0, 0});
    s.insert(s.end(), 20, 'G');   // an unterminated guild name
    s.insert(s.end(), {3, 1});
    for (int i = 0; i < 6; ++i) s.insert(s.end(), {1, 0x10, 0xD4, 0x7B, 0x00});
    s.insert(s.end(), 20, 1);
    s.insert(s.end(), 60, 9);
    s.insert(s.end(), {5, 1, 0, 0, 3, 0, 2, 1, 0, 2});
    out->push_back(s);
    // Each byte is 55: action 55 % 34 = 21, then a title of 55 % 48 = 7 units and a balloon text
    // of the same length.
    std::vector<uint8_t> t(300, 0x37);
    out->push_back(t);
}
