#pragma once
// The item results, the processing answers and the player-state values against the loopback
// field server: the skill-state world (the local player 7, the other player 21 in slots 2 and
// 5, player 22 in slot 8), texts of our own, a headless mixer that hears the effect slots,
// dialogs a test builds, and every value these handlers write put back around each test.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PlayerStateFixture.h"
#include "SystemLines.h"
#include "features/CEventCeremonyPanel.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/CMSound.h"
#include "media/sound/EffectSound.h"
#include "platform/Audio.h"
#include "protocol/GatheringMessages.h"
#include "protocol/ItemResults.h"
#include "protocol/RequestResults.h"
#include "stage/MyStage.h"
#include "stage/MyStage.h"
#include "support/MessageBoxProbe.h"
#include "support/PumpMessages.h"
#include "support/ScopedCwd.h"
#include "support/ScopedTextTables.h"
#include "support/SoundFixtures.h"
#include "ui/CWindowMode.h"
#include "ui/NpcServiceRequests.h"
#include "ui/StaticRenderState.h"

namespace itemfix {

using statefix::Body;
using statefix::Bytes;
using sysline::Line;
using sysline::MainLines;

// "T<id>" for every id, so that a wrong id shows; the formatted ones carry their directives.
inline std::vector<std::pair<int32_t, std::string>> Texts(const std::vector<int>& ids) {
    std::vector<std::pair<int32_t, std::string>> out{
        {1071003, "money marker"}, {1071004, "money marker"}, {1074017, "got %s x%d"}, {1071007, "value %d"},
        {100040, "named %s"},      {1010014, "item %s"},      {1072033, "reward"}};
    for (int id : ids) out.push_back({id, "T" + std::to_string(id)});
    return out;
}
inline std::u16string T(int id) {
    const std::string s = "T" + std::to_string(id);
    return std::u16string(s.begin(), s.end());
}

// The effect sounds these messages play, written where the client looks for them.
inline constexpr std::pair<int, const char*> kSounds[] = {
    {405, "sound/Ui_Effect/UI_itempickup.wav"}, {401, "sound/Ui_Effect/UI_buttonselect.wav"},
    {479, "sound/ETC/fishing1.wav"},             {480, "sound/ETC/fishing2.wav"},
    {481, "sound/ETC/fishing3.wav"}};

class ItemMessagesTest : public statefix::PlayerStateTest {
protected:
    explicit ItemMessagesTest(std::vector<int> ids) : m_ids(std::move(ids)) {}
    void SetUp() override {
        PlayerStateTest::SetUp();
        m_strings.emplace(Texts(m_ids), std::vector<fixture::ChatBuffRow>{});
        ASSERT_TRUE(m_strings->Loaded());
        plat::audio::SetBackend(plat::audio::Backend::Headless);
        m_nSoundOn = g_bSoundOn;
        g_bSoundOn = 1;
        for (const auto& [slot, path] : kSounds)
            m_cwd.Dir().Write(path, fixture::WavPcm16(44100, 1, fixture::ConstantTone(1, 64, 8000)));
        Reset();
    }
    void TearDown() override {
        Reset();
        g_GUIManager.m_Dialogs.RemoveAll();
        m_dialogs.clear();
        g_WindowModeList.clear();
        g_pMSound = nullptr;
        m_sound.reset();
        g_bSoundOn = m_nSoundOn;
        plat::audio::SetBackend(plat::audio::Backend::Auto);
        m_strings.reset();
        PlayerStateTest::TearDown();
    }
    // The YangYak presentation's second sequence, where the event texts go.
    static CYangYakDirection& Seq2() { return g_MyStage.m_YangYakDirector; }
    void Reset() {
        g_SystemMsg = CSystemMsg();
        fixture::ResetMessageBox();
        g_NpcServicePending = NpcServiceRequests{};
        g_MyStage.m_ItemEvents = StageItemEvents{};
        Seq2().m_szSeq2Text[0] = 0;
        Seq2().m_nSeq2Step = Seq2().m_nSeq2Timer = 0;
        g_EventCeremonyPanel.m_nKind = 0;
        g_EventCeremonyPanel.Hide();
        g_byFishingStage = g_byCollectState = 0;
        for (int32_t& v : g_anStoragePageValue) v = 0;
        for (int t = 0; t < 4; ++t) g_anStorageTabExpiry[t] = t == 0 ? -1 : 0;
        for (int t = 0; t < 4; ++t) g_MyInfoState.m_anStorageUnlocked[t] = t == 0;
        ResetSound();
    }
    // A fresh mixer: no slot has been played.
    void ResetSound() {
        g_pMSound = nullptr;
        m_sound.reset();
        m_sound = std::make_unique<CMSound>();
        if (m_sound->Init() == 1) g_pMSound = m_sound.get();
    }
    bool Played(int slot) const { return m_sound && m_sound->m_apSoundData[slot] != nullptr; }
    CGUIDialog& Dialog(int id, bool visible = true) {
        m_dialogs.push_back(std::make_unique<CGUIDialog>(id));
        CGUIDialog& d = *m_dialogs.back();
        d.m_bVisible = visible;
        g_GUIManager.m_Dialogs.Add(&d);
        return d;
    }
    // Window 800000 with its slots 800001-800007 and statics 800008-800013.
    CGUIDialog& ItemWindow(bool visible = true) {
        CGUIDialog& d = Dialog(800000, visible);
        for (int i = 0; i < 7; ++i) EXPECT_TRUE(d.AddSlot(800001 + i, 10 + 40 * i, 10, 0, 34, 34, true));
        for (int i = 0; i < 6; ++i) EXPECT_TRUE(d.AddStatic(800008 + i, 10, 60 + 15 * i, nullptr, 0, true));
        return d;
    }
    static void ExpectSlot(CGUIDialog& d, int id, int32_t item, int page, int index) {
        const CGUISlot* s = d.GetSlot(id);
        ASSERT_NE(s, nullptr) << id;
        EXPECT_EQ(s->m_nShownId, item) << id;
        EXPECT_EQ(s->m_nSourcePage, page) << id;
        EXPECT_EQ(s->m_nSourceIndex, index) << id;
    }
    static std::u16string StaticText(CGUIDialog& d, int id) {
        CGUIStatic* s = d.GetStatic(id);
        return s ? std::u16string(s->GetText()) : u"<none>";
    }
    void OpenMode(int mode) {
        if (g_WindowModeList.empty()) RegisterWindowModes(false);
        for (CWindowMode* r : g_WindowModeList) r->m_bOpen = r->m_nModeId == mode;
    }
    // Sends one message, wrapped or plain, and a counter message (1827) of a value never sent
    // before, and pumps until that value has arrived: the message before it has been handled.
    // (The money marker of the other fixtures plays the pick-up sound these tests listen for.)
    void Deliver(uint16_t id, const Bytes& body, bool wrapped = false) {
        static int32_t marker = 7000;
        const int32_t want = ++marker;
        ASSERT_TRUE(peer.SendMerged({fixture::GamePacket(id, body), fixture::GamePacket(1827, Body(4, {{12, 4, want}}))},
                                    wrapped));
        ASSERT_TRUE(fixture::PumpMessagesUntil([want] { return g_nPlayerCounter1827 == want; }, 5000));
    }

    std::vector<int> m_ids;
    std::optional<fixture::ScopedTextTables> m_strings;
    fixture::ScopedCwd m_cwd{"item_messages"};
    std::unique_ptr<CMSound> m_sound;
    int m_nSoundOn = 0;
    std::vector<std::unique_ptr<CGUIDialog>> m_dialogs;
};

}  // namespace itemfix
