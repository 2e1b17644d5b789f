// TODO(scenes): replaced by the character-select and loading scenes.
#include "scenes/ScenesPending.h"

#include <cstdio>

MyCharSelect g_MyCharSelect;

CGUIDialog* GetCharCreateDialog() { return nullptr; }
bool IsOverlayObjectPending() { return false; }

// --- connection callbacks ---
bool g_bInCharacterStage = false;

void MyCharSelect::FillServerTable(const CSTLMap<int, _GROUP_INFO>& servers) {
    m_ServerCodes.clear();
    m_ChannelCodes.clear();
    for (const auto& [code, group] : servers.Items()) {
        m_ServerCodes.push_back(code);
        std::vector<int> channels;
        for (const auto& [channel, info] : group->Channels.Items()) channels.push_back(channel);
        m_ChannelCodes.push_back(std::move(channels));
    }
}

void MyCharSelect::SetChannelAddress(const char* address) {
    std::snprintf(m_szChannelAddress, sizeof m_szChannelAddress, "%s", address ? address : "");
}

void MyCharSelect::ApplyCharacterList(const uint8_t* record, int length) {
    m_CharacterList.assign(record, record + (length > 0 ? length : 0));
}

void MyCharSelect::ApplyCharacterPage(const uint8_t* record, int length) {
    m_CharacterPage.assign(record, record + (length > 0 ? length : 0));
}
// --- end of connection callbacks ---
