// The server's generic text and the error-code box: the text of an id with one argument,
// shown where the text's display mode says.
#include "protocol/ServerTexts.h"
#include "features/MonsterDictionary.h"

#include <cstring>

#include "core/MapNumbers.h"
#include "data/CItemManager.h"
#include "features/CInfinityDungeon.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "media/misc/CSystemMsg.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "protocol/MessengerReplyKit.h"
#include "tables/StringTbl.h"
#include "tables/TblRecords.h"
#include "stage/MyStage.h"

std::u16string g_strServerBannerText;
int g_nBoxTimer = 0;
uint8_t g_abBoxTimerFlags[4] = {};
uint8_t g_bClosePending = 0;
int g_nCloseCode = 0;
std::vector<StageNameEntry> g_StageNameList;
int g_nLastGuardedTextId = -1;
uint32_t g_dwLastGuardedTextTime = 0;

namespace servertext {

constexpr int kTextAt = 24;
constexpr int kTextBytes = PKT_SC_2000::kSize - kTextAt;

// A wide text of at most n units, up to its first NUL.
std::u16string Bounded(const char16_t* text, size_t n) {
    size_t len = 0;
    while (len < n && text[len]) ++len;
    return std::u16string(text, len);
}

bool AnyBoxTimerFlag() {
    for (uint8_t f : g_abBoxTimerFlags)
        if (f) return true;
    return false;
}

// A repeat of the guarded id within the guard time shows nothing; any other id of this
// display restarts the guard.
bool GuardAllows(int id, bool guarded) {
    const uint32_t now = plat::clock::Ms();
    if (guarded && id == g_nLastGuardedTextId && now - g_dwLastGuardedTextTime < kGuardedTextMs) return false;
    g_nLastGuardedTextId = id;
    g_dwLastGuardedTextTime = now;
    return true;
}

}  // namespace servertext

std::u16string FormatServerText(const PKT_SC_2000& r) {
    const int id = r.Get<int32_t>(12);
    const int kind = r.Get<uint8_t>(16);
    const int32_t value = r.Get<int32_t>(20);
    std::u16string format = msgr::Text(id);
    FormatArg arg = static_cast<int64_t>(value);
    switch (kind) {
        case 1:
        case 6:
        case 8: break;
        case 2: {
            const char16_t* name = g_ItemManager.GetName(value);
            arg = std::u16string(name ? name : u"");
            break;
        }
        case 3: {
            char16_t name[64] = {};
            g_MonsterDictionary.GetMonsterName(value, name, std::size(name));
            arg = servertext::Bounded(name, 63);
            break;
        }
        case 4:
            // The list of named records that this kind looks the value up in is filled by no
            // step of the client: the name is empty.
            arg = std::u16string();
            break;
        case 5: {
            const char* text = reinterpret_cast<const char*>(r.Data() + servertext::kTextAt);
            arg = plat::text::ToWideString(plat::text::kCpAnsi,
                                           std::string_view(text, strnlen(text, servertext::kTextBytes)));
            break;
        }
        case 7: {
            // Only an entry of the list names anything.
            if (value < 0 || static_cast<size_t>(value) >= g_StageNameList.size()) return {};
            arg = servertext::Bounded(g_StageNameList[static_cast<size_t>(value)].szName, 36);
            break;
        }
        default:
            if (id == 1150001 || id == 1150002 || id == 1150029) {
                format = msgr::Text(1150002);
                arg = static_cast<int64_t>(1001);
            }
            break;
    }
    // A conversion the argument does not fit is shown as it stands.
    return FormatSafe(format, {arg});
}

void ShowServerText(const PKT_SC_2000& r) {
    const std::u16string text = FormatServerText(r);
    if (text.empty()) return;
    const int id = r.Get<int32_t>(12);
    const int kind = r.Get<uint8_t>(16);
    switch (TB_STRING::IsShow(id)) {
        case 3: {
            const bool guarded = id == 1051143 || id == 1051144;
            if (!servertext::GuardAllows(id, guarded)) return;
            g_SystemMsg2.AddMsg(text, 255, 255, 255, 1800);
            if (guarded) g_SystemMsg.AddMsg(text, 255, 0, 0, 1600);
            return;
        }
        case 4: g_MyStage.ShowNoticeText(text, 2); return;
        case 2:
            if (kind == 6) {
                g_strServerBannerText = text;
            } else if (kind == 8) {
                ShowMessageBox(text, 31118, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
                if (CInfinityDungeon::IsDungeonMap(g_nTheme, g_nStage)) g_nBoxTimer = 600;
            } else {
                ShowMessageBox(text, 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
                if (servertext::AnyBoxTimerFlag()) g_nBoxTimer = 200;
            }
            return;
        default: g_SystemMsg.AddMsg(text, 255, 255, 255, 1000); return;
    }
}

void ShowErrorCode(const PKT_SC_2100& r) {
    const int32_t code = r.Get<int32_t>(12);
    std::u16string text;
    switch (code) {
        case -5: text = FormatSafe(msgr::Text(1150002), {int64_t{-1005}}); break;
        case -4: text = msgr::Text(1010138); break;
        case -3: text = FormatSafe(msgr::Text(1150002), {int64_t{-1004}}); break;
        case -2: text = FormatSafe(msgr::Text(1150002), {int64_t{-1003}}); break;
        case -1: text = msgr::Text(1150065); break;
        default: text = msgr::Text(100032); break;
    }
    if (code == -5 || code == -3 || code == -2) {
        g_bClosePending = 1;
        g_nCloseCode = code;
    }
    const std::u16string shown = FormatSafe(u"%s[code:%d]", {text, static_cast<int64_t>(code)});
    ShowMessageBox(shown, 31103, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
}
