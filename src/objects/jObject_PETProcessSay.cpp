// The pet's speech: a line of an occasion in the balloon, the shared cooldowns, and the two
// choosers that let the local pet speak by itself.
#include "data/CItemManager.h"
#include "data/PetData.h"
#include "objects/jObject_PET.h"
#include "platform/Crt.h"

namespace {

constexpr int kSayTime = 200;
// Frames each occasion waits after it spoke.
constexpr int kCooldown[kPetSayOccasions] = {3600, 0, 0, 280, 600, 1200, 600, 880, 720, 1800, 1800};

bool Free(int occasion) { return g_anPetSayCooldown[occasion] == 0; }

int Random(int n) { return plat::Rand() % n; }

}  // namespace

int jObject_PET::GetSayBand() const {
    if (m_cBehaviour == 2) return 0;
    const int level = m_cLevel.Get();
    return level >= 6 && level <= 10 ? 1 : 0;
}

void jObject_PET::Say(int occasion, int line, bool noCooldown) {
    // Occasions index the cooldowns and the record's lists: anything outside 0..10 is refused.
    if (occasion < 0 || occasion >= kPetSayOccasions) return;
    const CGrowArray<PetSayEntry>& records = g_ItemManager.PetSay();
    const int group = m_nSayGroup.Get();
    if (group < 0 || group >= records.GetCount()) return;
    // Each occasion has two neighbouring lists, picked by band: occasion 3 for a level 7 pet,
    // behaviour 2 aside, reads list 3 * 2 + 1 = 7.
    const int n = records[group].lists[occasion * 2 + GetSayBand()].GetCount();
    if (n <= 0) return;
    // Most choosers draw from a fixed 0 to 4, so with three lines in the list a drawn 4 is
    // replaced by a random one of 0 to 2.
    if (line < 0 || line >= n) line = Random(n);
    m_nSayIndex = occasion;
    m_nSayLine = line;
    m_nSayTime = kSayTime;
    if (noCooldown) return;
    const int c = kCooldown[occasion];
    // Behaviour 2 waits half as long: 3600 becomes 1800.
    g_anPetSayCooldown[occasion] = m_cBehaviour == 2 && c != 0 ? c / 2 : c;
    m_bSynced = 1;
}

// A chooser's branch speaks only when the line was there; one that did not goes on.
bool jObject_PET::SayIfFree(int occasion, int line) {
    if (!Free(occasion)) return false;
    Say(occasion, line, false);
    return m_nSayTime > 0;
}

// False ends the chooser for this frame: a balloon is up or the hurt line was just spoken. The
// cooldowns count down here, past the first test, so the 280 frames of occasion 3 begin after its
// balloon of 200 is gone.
bool jObject_PET::ChooseSayStart() {
    if (m_nSayTime > 0) return false;
    for (int& c : g_anPetSayCooldown)
        if (--c < 0) c = 0;
    if (m_bHurtSay) {
        m_bHurtSay = 0;
        const int fifth = static_cast<int>(m_nMaxHP.Get() * static_cast<double>(0.2f));
        if (fifth != m_nHP.Get() && Free(0) && SayIfFree(0, Random(5))) return false;
    }
    return true;
}

void jObject_PET::ChooseIdleSay() {
    const int mode = m_cMode.Get();
    if (mode != 0 && mode != 1) return;
    if (m_fSpeed != 0.0f) {
        if (Free(9)) SayIfFree(9, Random(5));
        return;
    }
    if (!Free(10)) return;
    switch (GetAction()) {
    case 0: SayIfFree(10, Random(3)); break;
    case 1: SayIfFree(10, 3); break;
    case 2: SayIfFree(10, 4); break;
    default: break;
    }
}

void jObject_PET::ChooseSay1() {
    if (!ChooseSayStart()) return;
    const int mode = m_cMode.Get();
    // Occasion 2 has a cooldown of 0, so without the m_nSayIndex test the line would come back as
    // soon as its balloon ended. Testing Free first also avoids drawing a random number for
    // nothing.
    if (m_nDeathState.Get() == 1 && m_nSayIndex != 2 && Free(2) && SayIfFree(2, Random(5))) return;
    if (m_nDamage.Get() != 0) {
        if (mode == 3 && Free(6) && SayIfFree(6, Random(5))) return;
        if (mode == 2 && Free(7) && SayIfFree(7, Random(5))) return;
    }
    const int maxHP = m_nMaxHP.Get();
    // The test of maxHP keeps the division valid. 0.3f is slightly above 0.3 as a double, so 300
    // of 1000 hit points still passes.
    if (maxHP > 0 && static_cast<double>(m_nHP.Get()) / maxHP <= static_cast<double>(0.3f) && (mode == 2 || mode == 3) &&
        Free(3) && SayIfFree(3, Random(5)))
        return;
    if (mode == 3 && Free(8)) {
        if (GetAction() == 6 && SayIfFree(8, 0)) return;
        if (GetAction() == 7 && SayIfFree(8, 1)) return;
    }
    ChooseIdleSay();
}

void jObject_PET::ChooseSay2() {
    if (!ChooseSayStart()) return;
    if (GetAction() == 12 && m_nSayIndex != 2 && Free(2) && SayIfFree(2, Random(5))) return;
    if (GetAction() == 11 && m_nSayIndex != 6 && Free(6) && SayIfFree(6, Random(5))) return;
    ChooseIdleSay();
}
