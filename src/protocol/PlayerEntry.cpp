// Message 30: what every record does before and after the local or the other player's part.
#include "protocol/PlayerEntry.h"

#include "features/CTutorial.h"
#include "features/CWhisperOfMonster.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "net/CUserData.h"
#include "net/PacketRecords.h"
#include "net/PeerTable.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/PeerMessages.h"
#include "stage/MyStage.h"
#include "stage/PlayerAppearanceRules.h"
#include "stage/PlayerRecordLayouts.h"

namespace {
namespace pi = player_info;
// The addresses and the UDP port behind the record's companion values.
constexpr size_t kPublicAddress = 230, kLocalAddress = 234, kUdpPort = 238;
// On the tutorial maps the stage holds a started tutorial object (started again on a second
// entry); any other map ends it.
void UpdateTutorialObject(int theme, int stage) {
    if ((theme == 1 && stage >= 91 && stage <= 96) || (theme == 64 && stage == 91)) {
        if (!g_pTutorial) g_pTutorial = new CTutorial();
        g_pTutorial->Start();
    } else if (g_pTutorial) {
        g_pTutorial->Reset();
        delete g_pTutorial;
        g_pTutorial = nullptr;
    }
}

}  // namespace

void RegisterPlayerInfoPeer(const PKT_PLAYER_INFO& r) {
    char pub[20], loc[20];
    AddressText(r.Data() + kPublicAddress, pub);
    AddressText(r.Data() + kLocalAddress, loc);
    char16_t name[kPeerNameChars];
    FieldTextToWide(name, kPeerNameChars, reinterpret_cast<const char*>(r.Data() + pi::kName), pi::kNameBytes);
    SetPeer(r.Get<int32_t>(pi::kPlayerId), pub, loc, name, name, r.Get<uint16_t>(kUdpPort),
            r.Get<int16_t>(pi::kTheme), r.Get<int16_t>(pi::kStage));
}

void OnPlayerInfo(const PKT_PLAYER_INFO& record) {
    MyStage& st = g_MyStage;
    st.m_nViewRestoreCounter = 0;
    if (record.Get<int32_t>(pi::kPlayerId) == g_nMyPlayerIndex)
        EnterLocalPlayer(record);
    else if (!EnterOtherPlayer(record))
        return;

    const int theme = record.Get<int16_t>(pi::kTheme), stage = record.Get<int16_t>(pi::kStage);
    if (!(theme == 1 && stage == 90)) st.m_bEventFlag = 0;
    if (!IsDungeonTheme(0)) st.m_nStageModeValue = 0;
    // The applier changes its record in place: it gets a copy.
    PKT_PLAYER_INFO copy = record;
    st.ApplyPlayerInfo(copy);
    // Applying the local player's record makes its object anew: the old one is gone.
    if (record.Get<int32_t>(pi::kPlayerId) == g_nMyPlayerIndex && st.m_pMyPlayer) g_pMyPlayer = st.m_pMyPlayer;
    // Entering one of the event's lobbies explains the event.
    if (record.Get<int32_t>(pi::kPlayerId) == g_nMyPlayerIndex && IsWhisperOfMonsterLobby(g_nTheme, g_nStage))
        g_WhisperOfMonster.ShowExplanation();
    // The tutorial comes after the record is applied, as applying it dresses the player anew.
    const int32_t id = record.Get<int32_t>(pi::kPlayerId);
    if (id == g_nMyPlayerIndex) UpdateTutorialObject(theme, stage);
    if (g_pTutorial) g_pTutorial->AddPlayer(id);
}
