#pragma once
// Values the league, lottery, war, event and guild windows (dialogs 70575-75041) keep and their
// statics show. No message or window code the client knows fills them, so they keep their start
// values and those statics show nothing or zeros.
#include <cstdint>

class jSprite;

struct EventWindowValues {
    bool bFirstLine70575 = false;          // the first help line of dialog 70575
    char16_t szName70663[21] = {};         // up to 20 characters, terminated here
    int32_t nFirst70663 = 0, nSecond70663 = 0;
    int16_t sThird70663 = 0;
    int32_t anCounts70909[2] = {};
    int32_t anCounters70976[2] = {};
    jSprite* pCounterDigits = nullptr;    // frames 30-39 the digits 0-9
    int32_t anGauge70812[4] = {}, anGaugeMax70812[4] = {};
    int32_t nGauge70820 = 0;               // percent
    int32_t nSkill70820 = 0, nSkillLevel70820 = 0;
    uint8_t byGlow70820 = 0;
    bool bPicture70800 = false;
    jSprite* pPicture70800 = nullptr;
    jSprite* pMarker70947 = nullptr;
};
extern EventWindowValues g_EventWindowValues;

struct GuildEventValues {
    char16_t szCompared71327[32] = {};
    char16_t szShown71327[32] = {};
    bool bFirst71418 = false, bSecond71418 = false;
    char16_t szName71418[32] = {};
    int32_t anRowStars71455[64] = {};      // per row of list 71455
    int32_t nStars71446 = 0;               // while radio button 71446 is visible
    jSprite* pStars = nullptr;             // frame 0 an empty star, frame 1 a filled one
    float fGaugeLength73001 = 0.0f;        // pixels
    float fFill73001 = 0.0f;
    int32_t nCoupleItem71300 = 0;          // the couple's item the couple panel does not keep yet
};
extern GuildEventValues g_GuildEventValues;

// The profile card of the local player's own page.
struct ProfileCard {
    uint8_t byNumber = 0;
    char szName[64] = {};                  // client code page, not always terminated
    char szSecond[64] = {};
    uint8_t bySecondNumber = 0;
};
extern ProfileCard g_ProfileCard;
