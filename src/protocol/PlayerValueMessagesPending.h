#pragma once
// Least forms of what the player value messages read of subsystems not built yet; each is
// marked with the folder that builds it, under the name it will have there.
#include <cstdint>
#include <string>
#include <vector>

class jObject_Player;
class CGUIListBox;

// TODO(stage): the stage's announced bonus theme, the current event kind and the last
// experience gain the stage keeps.
extern int g_nStageAnnouncedThemePending;
extern int g_nEventKindPending;
extern int64_t g_i64LastExpGainPending;
// TODO(core): the premium switch.
extern uint8_t g_bPremiumPending;
// TODO(game): the player state's quest marks refresh, its item wear check and the last
// collected item; each call counted.
void RefreshQuestMarksPending();
void CheckItemWearPending();
extern int g_nQuestMarkRefreshesPending, g_nItemWearChecksPending;
extern int32_t g_nLastCollectedItemPending;
// TODO(objects): a remote player's firework timer.
void SetFireworkTimerPending(jObject_Player* player, int value);
int GetFireworkTimerPending(const jObject_Player* player);

// TODO(features): the VLKeeper mini-game object (null while no game is open): its window
// flags, its own line list and what it was asked to mark or send.
class CVLKeeper {
public:
    struct Line {
        std::u16string text;
        uint32_t colour;
    };
    void AddLine(const char16_t* text, uint32_t colour) { m_Lines.push_back({text ? text : u"", colour}); }
    void MarkControl(int code) { m_nMarkedCode = code; }
    void SendStateDatagram(uint8_t value) { m_nSentState = value; }

    uint8_t m_bGameWindow = 0, m_bSecondFlag = 0, m_bThirdFlag = 0;
    // The other player of the game (-1 none); the mount switch is refused while there is one.
    int m_nPartnerId = -1;
    std::vector<Line> m_Lines;
    // The game window's chat list box (29283); null without a window.
    CGUIListBox* m_pChatList = nullptr;
    int m_nMarkedCode = -1;
    int m_nSentState = -1;
};
extern CVLKeeper* g_pVLKeeper;
