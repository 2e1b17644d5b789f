#pragma once
// TODO(scenes): the character-select and loading scenes replace what is left here.
#include <cstdint>
#include <string>
#include <vector>

#include "net/CPacket.h"

class CGUIDialog;

#include "scenes/CMyChapter.h"
#include "scenes/MyIntro.h"
#include "scenes/MyLogin.h"

class MyCharSelect : public CMyChapter {
public:
    // Empties the channel list and reads the channel sheet into it.
    void LoadChannelExp(const std::u16string& path) { m_lastChannelExpPath = path; }
    std::u16string m_lastChannelExpPath;
    // Empties the character list (shutdown).
    void ClearCharacterList() {}
    // Index of the selected server (5 is the ORX server).
    int GetServerIndex() const { return m_nServerIndex; }
    int m_nServerIndex = 0;
    // --- connection callbacks ---
    // TODO(scenes): what the channel and character-select connections and the connect thread
    // call on the character-select scene; stored here until the scene is built.
    void ShowWaitMarks(int show) { m_nWaitMarks = show; }
    // The world server list (world code -> channels).
    void FillServerTable(const CSTLMap<int, _GROUP_INFO>& servers);
    // The game server of the selected world server and channel.
    void SetChannelAddress(const char* address);
    void SetChannelPort(uint32_t port) { m_nChannelPort = port; }
    void SetChannelPort2(uint32_t port) { m_nChannelPort2 = port; }
    const char* GetChannelAddress() const { return m_szChannelAddress; }
    uint32_t GetChannelPort() const { return m_nChannelPort; }
    uint32_t GetChannelPort2() const { return m_nChannelPort2; }
    void SetSubPasswordState(int state) { m_nSubPasswordState = state; }
    // The character list record (1584 bytes) and one page of three entries (384 bytes).
    void ApplyCharacterList(const uint8_t* record, int length);
    void ApplyCharacterPage(const uint8_t* record, int length);
    void OnCreateCharacterAck() { ++m_nCreateAcks; }
    void SetCreatePending(int pending) { m_nCreatePending = pending; }
    void RemoveCharacter(int slot) { m_RemovedSlots.push_back(slot); }
    void ShowCharacterPage(int page) { m_nShownPage = page; }
    void Init() override { ++m_nInitCount; }

    int m_nWaitMarks = -1;
    std::vector<int> m_ServerCodes;                 // world codes of the last table
    std::vector<std::vector<int>> m_ChannelCodes;   // their channel codes, in order
    int m_nSelectedChannel = 0;
    char m_szChannelAddress[20] = {};
    uint32_t m_nChannelPort = 0, m_nChannelPort2 = 0;
    int m_nSubPasswordState = 0;
    std::vector<uint8_t> m_CharacterList, m_CharacterPage;
    int m_nCreateAcks = 0, m_nCreatePending = -1;
    std::vector<int> m_RemovedSlots;
    int m_nShownPage = 0, m_nInitCount = 0;
    // The second-password box (static 18667) and the flags the replies set.
    CGUIDialog* m_SubDialog = nullptr;
    bool m_bSecondPasswordLocked = false;
    bool m_bServerScreenClosing = false;
    bool m_bChannelScreenClosing = false;
    bool m_bCharListReceived = false;
    bool m_bCreateDone = false;
    bool m_bNameChecked = false;
    int m_nPreviewPlayer = -1, m_nSelectedSlot = -1;
    int m_nCharPage = 0;
    // --- end of connection callbacks ---
};

extern MyCharSelect g_MyCharSelect;
// --- connection callbacks ---
// TODO(scenes): set while the character stage of the character-select scene is shown.
extern bool g_bInCharacterStage;
// --- end of connection callbacks ---

class CGUIDialog;
// The character-creation dialog, for keyboard routing.
CGUIDialog* GetCharCreateDialog();
// TODO(scenes): whether the loading scene's overlay object exists (button 29001 hides its hint then).
bool IsOverlayObjectPending();
