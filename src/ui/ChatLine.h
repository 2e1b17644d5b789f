#pragma once
// The chat line, edit box 20001 of the chat window 20000. Enter there (OnEnterChatLine) sends
// the line by the chat mode to the field server, the messenger or the players of the map,
// after the refusals for muted accounts, event maps and flooding; it also takes the whisper
// form, the player slash commands and the game-master commands.
#include <cstdint>
#include <string>

struct ChatFloodState;

// The chat mode 0-6 (all, guild, party, whisper, alliance, master, system); the tabs, hot keys
// and whisper hooks set it.
extern int8_t g_nChatMode;
// The whisper partner of mode 3.
extern std::u16string g_szWhisperTarget;
// Flood control of the chat line.
extern ChatFloodState g_ChatFlood;
// Update steps until the next emoticon may be broadcast (120 after one is).
extern int32_t g_nEmoticonCooldown;

// The game-master switches; they change only this client.
extern bool g_bEffectHide;
extern bool g_bWeaponPropertySuccess;
extern bool g_bArmorPropertySuccess;
extern bool g_bPropertySuccessAll;
extern bool g_bPacketDataSave;
extern bool g_bSkillUseSend;

// The field server's chat-ban state: a status byte (1 while the account may not chat; the shout
// boxes refuse on 2) and the ban's end time. No message the server sends is known to carry it,
// so it keeps its clear start value and chatting is never refused as banned.
struct ChatBanState {
    uint8_t byStatus = 0;
    int32_t nEndTime = 0;
};
extern ChatBanState g_ChatBan;

// Enter in the chat line; reads the IME target's text.
void OnEnterChatLine();

// The emoticon cooldown after counting it down by the update steps run since it was last read.
int32_t EmoticonCooldown();
// Starts the cooldown at its full length now.
void StartEmoticonCooldown();
