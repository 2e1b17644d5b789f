#pragma once
// The return to character select (201), the shout (251) and the character view (256).
#include <array>
#include <cstdint>

#include "data/ItemInfo.h"
#include "net/PacketRecords.h"

class jObject;
class jSprite;
class jMotion;

// The record of the character last viewed (header included) and the character-view flag.
constexpr uint32_t kViewedCharacterBytes = 30820;
extern std::array<uint8_t, kViewedCharacterBytes> g_abViewedCharacter;
extern uint8_t g_bCharacterView;
// The viewed character's equipment items, which the tooltips and the HUD's blink and sparkle
// read (slot 5 above all). The record holds them in two item arrays whose place in it no layout
// of the record gives, so the slots stay cleared.
struct OtherCharInfo {
    static constexpr int kItems = 25;
    _ITEM_INFO aItem[kItems];
};
extern OtherCharInfo g_OtherCharInfo;

// The name kept over a return to character select (20 units).
extern char16_t g_szRememberedName[20];

// The last shout channel and whether the last shout was a channel's.
extern int g_nLastShoutChannel;
extern uint8_t g_bLastShoutChannel;
// The shout balloon's animation (owned with the balloon object g_pShoutItemObj).
extern jSprite* g_pShoutItemSprite;
extern jMotion* g_pShoutItemMotion;

constexpr int kShoutTextBytes = 200;
constexpr int kShoutLineWidth = 358;

void OnReturnToCharacterSelect(const PKT_201& r);
void OnShout(const PKT_CHAT_MESSAGE& r);
void OnCharacterView(const uint8_t* record);
