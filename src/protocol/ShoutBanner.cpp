/*
 * Turns a received shout into the one global banner record. Fill takes over the sender, text and
 * kind, and continues with the look fields only for kinds 2 and 3. It does not reset the banner
 * first, so look values of an earlier shout remain after one of another kind, and nKind tells
 * whether they belong to the current shout.
 */
#include "protocol/ShoutBanner.h"

#include <cstring>

#include "net/PacketRecords.h"
#include "protocol/MessengerReplyKit.h"

ShoutBanner g_ShoutBanner;

namespace {

constexpr int kSenderAt = 13, kSenderChars = 19, kTextAt = 33, kTextMaxChars = 199;

// A zero-terminated text of at most 19 bytes kept in a 20-byte field, always terminated.
void KeepLookText(char (&dst)[ShoutBanner::kLookTextBytes], const uint8_t* src) {
    // The zero fill supplies the terminator, since the copy below brings over only the text's own
    // bytes.
    std::memset(dst, 0, sizeof dst);
    const size_t n = strnlen(reinterpret_cast<const char*>(src), sizeof dst - 1);
    std::memcpy(dst, src, n);
}

}  // namespace

// The defaults come from the member initialisers, so a new field with one needs no line here.
void ShoutBanner::Reset() { *this = ShoutBanner(); }

void ShoutBanner::Fill(int screenWidth, int duration, const PKT_CHAT_MESSAGE& message) {
    const uint8_t* r = message.Data();
    // Looks at one byte more than the longest text, so a result of 200 means no terminator was
    // found and the shout is refused before any field changes.
    const size_t textBytes = strnlen(reinterpret_cast<const char*>(r + kTextAt), kTextMaxChars + 1);
    if (textBytes > static_cast<size_t>(kTextMaxChars)) return;
    nShowTime = duration;
    // With the default width of 560, a screen 1024 wide gives 232. A screen narrower than the
    // banner gives a negative x.
    nX = (screenWidth - nWidth) / 2;
    nY = 0;
    bShown = 1;
    const std::u16string sender = msgr::Cp(r, kSenderAt, kSenderChars);
    const std::u16string text = msgr::Cp(r, kTextAt, static_cast<int>(textBytes));
    // The two marker texts replace the sender as well as the message, so the name in the record is
    // not shown for them.
    if (text == u"!@MobKing1@!") {
        szSender = msgr::Text(140004);
        szMessage = msgr::Text(1140388);
    } else if (text == u"!@MobKing2@!") {
        szSender = msgr::Text(140004);
        szMessage = msgr::Text(1140389);
    } else {
        szSender = sender;
        szMessage = text;
    }
    nKind = message.Get<int16_t>(234);
    std::memcpy(abShoutData, r + 236, sizeof abShoutData);
    if (nKind != 2 && nKind != 3) return;
    nLook1 = message.Get<int32_t>(288);
    std::memcpy(abLookA, r + 292, sizeof abLookA);
    std::memcpy(abLookB, r + 304, sizeof abLookB);
    nLook2 = message.Get<int32_t>(328);
    wLook3 = message.Get<int16_t>(332);
    nLook4 = message.Get<int32_t>(336);
    nLook5 = message.Get<int32_t>(340);
    byLook6 = r[344];
    wLook7 = message.Get<int16_t>(346);
    KeepLookText(szLookName, r + 348);
    byLook8 = r[380];
    nLook9 = message.Get<int32_t>(368);
    nLook10 = message.Get<int32_t>(372);
    nLook11 = message.Get<int32_t>(376);
    for (int i = 0; i < 8; ++i) anLook12[i] = message.Get<int32_t>(384 + 4 * static_cast<size_t>(i));
    KeepLookText(szLookText, r + 416);
    nLook20 = message.Get<int32_t>(436);
}
