// The pet lookups and the field server's pet messages: a loopback field server sends each
// through the real socket, framing and (every other message) server wrapper, and the client's
// table decodes it and applies it to the pets of the project.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/PlayerIndex.h"
#include "features/minigame/CMiniGame.h"
#include "game/MyInfoState.h"
#include "media/misc/CSystemMsg.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/FieldMessageTable.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/PumpMessages.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr int kMe = 7, kOther = 12;
using Bytes = std::vector<uint8_t>;

class PetMessages : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        g_MyInfoState.m_bLoaded = true;  // the money marker is taken only then
        Start();
        project = std::make_unique<jProject>();
        map.SetBounds(RECT{0, 0, 2000, 1000});
        project->m_pMap = &map;
        g_pProject = project.get();
        g_nMyPlayerIndex = kMe;
        me.m_nServerId = kMe;
        other.m_nServerId = kOther;
        g_SystemMsg = CSystemMsg();
    }
    void TearDown() override {
        g_MiniGame.Reset();
        g_nMyPlayerIndex = -1;
        g_MyInfoState.m_PetInfo = MyPetInfo{};
        g_MyInfoState.m_PetInfo2 = MyPetInfo2{};
        g_MyInfoState.m_aEquip[10].Clear();
        g_MyInfoState.m_aEquip[15].Clear();
        g_SystemMsg = CSystemMsg();
        g_MyInfoState.m_i64Money = 0;
        g_MyInfoState.m_bLoaded = false;
        project->m_pMap = nullptr;
        g_pProject = nullptr;
        FieldSessionTest::TearDown();
    }
    jObject_PET* Pet(int slot, jObject* owner, bool second = false) {
        jObject_PET* p = second ? project->m_Kind3Pets.Get(slot) : project->GetPet(slot);
        p->m_bActive = true;
        p->m_pOwner = owner;
        return p;
    }
    // Sends the message, then one whose effect is known (the money), and pumps until that one
    // has been handled: the first has been by then. Plain and wrapped take turns.
    void Deliver(uint16_t id, const Bytes& body) {
        ++m_marker;
        Bytes money(16, 0);
        std::memcpy(money.data(), &m_marker, sizeof m_marker);
        m_wrapped = !m_wrapped;
        ASSERT_TRUE(peer.SendMerged({fixture::GamePacket(id, body), fixture::GamePacket(107, money)}, m_wrapped));
        const int64_t want = m_marker;
        ASSERT_TRUE(fixture::PumpMessagesUntil([want] { return g_MyInfoState.m_i64Money == want; }, 3000));
    }
    // A system line other than the money marker's (yellow 255, 255, 50).
    static bool PetLine(int i) {
        return g_SystemMsg.m_abUsed[i] &&
               !(g_SystemMsg.m_anRed[i] == 255 && g_SystemMsg.m_anGreen[i] == 255 && g_SystemMsg.m_anBlue[i] == 50);
    }
    static Bytes Index(int32_t index, size_t size = 4) {
        Bytes b(size, 0);
        std::memcpy(b.data(), &index, 4);
        return b;
    }

    int64_t m_marker = 1000;
    bool m_wrapped = false;
    jMap map;
    std::unique_ptr<jProject> project;
    jObject_MyPlayer me;
    jObject_Player other;
};

TEST_F(PetMessages, TheLocalPetIsEntryZeroOutsideAMiniGameRound) {
    jObject_PET* mine = Pet(0, &me);
    jObject_PET* copy = Pet(5, &me);
    EXPECT_EQ(project->FindPet(kMe, false), mine);
    g_MiniGame.m_nMode = 1;
    g_MiniGame.m_nPhase = 2;
    EXPECT_EQ(project->FindPet(kMe, false), copy);
    g_MiniGame.m_nPhase = -1;
    EXPECT_EQ(project->FindPet(kMe, false), mine);
}

TEST_F(PetMessages, TheSkipFlagPassesOverAFlaggedPetEvenTheOnlyOne) {
    jObject_PET* pet = Pet(3, &other);
    pet->m_nState = 1;
    EXPECT_EQ(project->FindPet(kOther, false), pet);
    EXPECT_EQ(project->FindPet(kOther, true), nullptr);
    jObject_PET* mine = Pet(0, &me);
    mine->m_nState = 1;
    EXPECT_EQ(project->FindPet(kMe, true), nullptr);
    // Entry 0 is never another player's.
    Pet(0, &other);
    EXPECT_EQ(project->FindPet(kOther, false), pet);
}

TEST_F(PetMessages, APetDownIsRedForTheLocalPlayerAndFadesThePet) {
    struct Case {
        uint16_t id;
        int32_t index;
        bool line;
    } cases[] = {{261, kMe, true}, {264, kMe, true}, {261, kOther, false}, {264, kOther, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        g_SystemMsg = CSystemMsg();
        jObject_PET* pet = Pet(c.index == kMe ? 0 : 4, c.index == kMe ? static_cast<jObject*>(&me) : &other);
        pet->m_nHP.Set(30);
        pet->m_nGauge = 9;
        pet->m_nFadeMode = 0;
        pet->m_fFadeAlpha = 20.0f;
        Deliver(c.id, Index(c.index));
        EXPECT_EQ(pet->m_nFadeMode, 2);
        EXPECT_FLOAT_EQ(pet->m_fFadeAlpha, 255.0f);
        if (c.id == 261) { EXPECT_EQ(pet->m_nHP.Get(), 0); }
        else EXPECT_EQ(pet->m_nGauge, 0);
        int used = 0;
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (PetLine(i)) {
                ++used;
                EXPECT_EQ(g_SystemMsg.m_anRed[i], 255);
                EXPECT_EQ(g_SystemMsg.m_anGreen[i], 50);
                EXPECT_EQ(g_SystemMsg.GetLife(i), 1600);
            }
        EXPECT_EQ(used, c.line ? 1 : 0);
        pet->m_bActive = false;
    }
}

TEST_F(PetMessages, ADownPetKeepsItsFade) {
    jObject_PET* pet = Pet(4, &other);
    pet->m_nFadeMode = 2;
    pet->m_fFadeAlpha = 40.0f;
    Deliver(261, Index(kOther));
    EXPECT_FLOAT_EQ(pet->m_fFadeAlpha, 40.0f);
}

TEST_F(PetMessages, TheLocalConditionReachesOnlyALivePet) {
    jObject_PET* pet = Pet(0, &me);
    g_MyInfoState.m_aEquip[10].nItemID = 9210001;
    Deliver(262, Index(77));
    EXPECT_EQ(pet->m_nHP.Get(), 77);
    EXPECT_EQ(g_MyInfoState.m_PetInfo.m_nPetValue2, 77);
    pet->m_nFadeMode = 2;
    Deliver(262, Index(5));
    EXPECT_EQ(pet->m_nHP.Get(), 77);
}

// The own pets' records as the equipment list gave them: the life (which the pet tooltip shows as
// hit points), the experience, and the first pet's item slot on page 5. The condition messages
// reach the life alone.
TEST_F(PetMessages, TheConditionMessagesReachTheOwnPetsLifeAndLeaveItsExperienceAndItemSlot) {
    Pet(0, &me);
    Pet(0, &me, true);
    g_MyInfoState.m_aEquip[10].nItemID = 9210001;
    g_MyInfoState.m_aEquip[15].nItemID = 9210002;
    MyPetInfo& first = g_MyInfoState.m_PetInfo;
    MyPetInfo2& second = g_MyInfoState.m_PetInfo2;
    first.m_nPetValue2 = 70, first.m_nPetValue3 = 600, first.m_nPetValue4 = 4;
    second.m_nPet2Value2 = 50, second.m_nPet2Value3 = 300;
    const struct {
        uint16_t id;
        int32_t value;  // the condition (262) or the player index
        int32_t life, secondLife;
    } steps[] = {{262, 40, 40, 50}, {264, kMe, 40, 50}, {261, kMe, 0, 50}, {446, kMe, 0, 0}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.id);
        ASSERT_NO_FATAL_FAILURE(Deliver(s.id, Index(s.value)));
        EXPECT_EQ(first.m_nPetValue2, s.life);
        EXPECT_EQ(second.m_nPet2Value2, s.secondLife);
        EXPECT_EQ(first.m_nPetValue3, 600) << "the first pet's experience";
        EXPECT_EQ(second.m_nPet2Value3, 300) << "the second pet's experience";
        EXPECT_EQ(first.m_nPetValue4, 4) << "the page-5 slot of the first pet's item";
    }
}

TEST_F(PetMessages, AGrowthStageOutsideOneToTenDoesNothingAtAll) {
    for (int32_t s : {0, 11, -1}) {
        SCOPED_TRACE(s);
        Bytes b = Index(kMe, 8);
        std::memcpy(&b[4], &s, 4);
        Deliver(259, b);
        for (int i = 0; i < CSystemMsg::kLines; ++i) EXPECT_FALSE(PetLine(i));
    }
    Bytes b = Index(kMe, 8);
    const int32_t s = 3;
    std::memcpy(&b[4], &s, 4);
    Deliver(259, b);
    int used = 0;
    for (int i = 0; i < CSystemMsg::kLines; ++i) used += PetLine(i) ? 1 : 0;
    EXPECT_EQ(used, 1);
}

TEST_F(PetMessages, ARenameOfAnotherPlayersPetNamesThePoolsPet) {
    jObject_PET* second = Pet(6, &other, true);
    second->m_szName = u"old";
    Bytes b(32, 0);
    std::memcpy(b.data(), &kOther, 4);
    b[4] = 1;
    std::memcpy(&b[5], "Rex", 4);
    int32_t pool = 1;
    std::memcpy(&b[28], &pool, 4);
    Deliver(258, b);
    EXPECT_EQ(std::u16string(second->m_szName.c_str()), u"old");  // pool 1 names the first pet only
    pool = 2;
    std::memcpy(&b[28], &pool, 4);
    // A name that fills its field without a terminator is cut at 23 bytes.
    std::memset(&b[5], 'z', 23);
    Deliver(258, b);
    EXPECT_EQ(std::u16string(second->m_szName.c_str()), std::u16string(23, u'z'));
}

}  // namespace
