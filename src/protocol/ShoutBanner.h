#pragma once
// The banner of another player's shout (message 251): the sender's name, the text and, for the
// shouts of kinds 2 and 3, the sender's look for a portrait. One global record; the stage draws it.
#include <cstdint>
#include <string>

struct PKT_CHAT_MESSAGE;

struct ShoutBanner {
    static constexpr int kWidth = 560;
    static constexpr int kLookTextBytes = 20;
    // Of look values 12-19, the item id a slot shows instead of the look's item when above 0.
    static constexpr int kAlternativeItem = 5;

    int32_t nShowTime = 0;
    int32_t nX = -1, nY = -1;
    int32_t nWidth = kWidth;
    int32_t nKind = 1;
    int32_t nLook1 = 0;
    uint8_t abLookA[11] = {};
    uint8_t abLookB[20] = {};
    int32_t nLook2 = 0;
    int16_t wLook3 = 0;
    int32_t nLook4 = -1;
    int32_t nLook5 = 0;
    uint8_t byLook6 = 0;
    uint8_t abShoutData[52] = {};
    int16_t wLook7 = -1;
    char szLookName[kLookTextBytes] = {};
    uint8_t byLook8 = 0;
    int32_t nLook9 = 0, nLook10 = 0, nLook11 = 0;
    uint8_t bShown = 0;
    std::u16string szMessage;
    std::u16string szSender;
    int32_t anLook12[8] = {};
    char szLookText[kLookTextBytes] = {};
    int32_t nLook20 = 0;

    // Every field back to its empty value.
    void Reset();
    // Copies a received shout (the message's own copy, 440 bytes) for duration steps, centred
    // across the screen width; a text of 200 characters or more changes nothing.
    void Fill(int screenWidth, int duration, const PKT_CHAT_MESSAGE& message);
};
extern ShoutBanner g_ShoutBanner;
