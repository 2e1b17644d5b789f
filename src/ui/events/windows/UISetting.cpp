/*
 * Reads the saved interface layout from an ini file and applies it to the chat window, its filter
 * boxes and the game info panel. The text is first reduced to single-byte characters and split
 * into section, key and value entries, which are then looked up by name. A file that can't be read
 * or has another version leads to the default chat layout and a false result. With the right
 * version but unusable chat sizes, only the chat falls back to its default, while the other
 * settings are still taken. The panel's position is moved back onto the screen at the end.
 */
#include "ui/events/windows/UISetting.h"

#include <cctype>
#include <climits>

#include "core/CLog.h"
#include "core/ScreenSize.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "platform/FileSystem.h"
#include "ui/CChatWindow.h"
#include "ui/CommonUI.h"

int32_t g_nGameInfoPosX = 0;
int32_t g_nGameInfoPosY = 0;
int32_t g_nChatLayoutScreenWidth = 0;
const char16_t* const kGameUISettingPath = u"./UserData/GameUISetting.ini";

namespace {

// A layout file is a few hundred bytes; more than this is read no further.
constexpr size_t kMostBytes = 1 << 20;
constexpr size_t kVersionChars = 100;
constexpr int kPanelFromBottom = 250, kPanelBottomMargin = 20;
constexpr int kMostInsertedLines = 44, kInsertedPastMost = 4;

// The fourteen sizes of the chat layout in the order they are read; the five that the
// writer never writes make a file of its own always fall back to the default layout.
constexpr const char* kChatSizeKeys[14] = {
    "DialogHeight",           "ChatListboxHeight",         "SystemListboxHeight", "PartyListboxHeight",
    "WhisperListboxHeight",   "AlliListboxHeight",         "GuildListboxHeight",  "StaticChatYPosition",
    "ChatTargetBtnYPosition", "ChatTargetStaticYPosition", "ChatYPosition",       "ChatShowYPosition",
    "ChatListBoxSize",        "WindowMode"};
// These are positions in the key table above, so a change of its order has to be made here as
// well.
constexpr int kListBoxSizeKey = 12, kWindowModeKey = 13;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Lower(std::string s) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes above 127 can have in a signed char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && IsBlank(s[a])) ++a;
    while (b > a && IsBlank(s[b - 1])) --b;
    return s.substr(a, b - a);
}

std::string NarrowText(const uint8_t* bytes, size_t size) {
    size = std::min(size, kMostBytes);
    std::string text;
    // The bytes FF FE mark little-endian UTF-16. Each unit below 0x80 becomes one character and
    // others become a question mark, which is enough for the ASCII names and numbers looked up
    // here. An odd last byte is dropped.
    if (size >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        text.reserve(size / 2);
        for (size_t i = 2; i + 1 < size; i += 2) {
            const unsigned unit = bytes[i] | bytes[i + 1] << 8;
            text.push_back(unit < 0x80 ? static_cast<char>(unit) : '?');
        }
        return text;
    }
    // A UTF-8 mark is skipped, otherwise a section header on the first line would not begin with
    // its bracket and would be missed.
    size_t start = size >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0;
    text.assign(reinterpret_cast<const char*>(bytes) + start, size - start);
    return text;
}

// The chat window's sizes from the file, placed as they were saved.
void ApplyChatLayout(int listBoxSize) {
    CGUIStatic* strip = g_ChatDialog.GetStatic(20009);
    CGUIIMEEditBox* edit = g_ChatDialog.GetIMEEditBox(20001);
    // The edit box is placed relative to the strip, so it can be set only when the window has both
    // controls.
    if (edit && strip) edit->SetLocation(strip->m_x + 87, strip->m_y + 5);
    CGUIListBox* log = CChatWindow::Log();
    if (log) {
        // Up to 44 the saved size is the number of empty lines inserted; from 45 on only 4 are
        // inserted.
        const int lines = listBoxSize > kMostInsertedLines ? kInsertedPastMost : listBoxSize;
        for (int i = 0; i < lines; ++i) log->InsertItem(0, u"", 0, 0);
        log->UpdateRects();
        // Scrolling comes after the lines are in and the rectangles are updated, so the end it
        // goes to includes the new lines.
        log->m_ScrollBar.ScrollToEnd();
    }
    if (edit) edit->UpdateRects();
    g_ChatDialog.UpdateRects();
    g_ChatFilterDialog.UpdateRects();
}

void KeepPanelOnScreen() {
    const int W = GetScreenWidth(), H = GetScreenHeight();
    const int w = g_GameInfoDialog.m_width, h = g_GameInfoDialog.m_height;
    if (g_nGameInfoPosX < 0)
        g_nGameInfoPosX = 0;
    else if (static_cast<int64_t>(g_nGameInfoPosX) + w > W)
        g_nGameInfoPosX = W - w;
    if (g_nGameInfoPosY < 0)
        g_nGameInfoPosY = 0;
    else if (static_cast<int64_t>(g_nGameInfoPosY) + h > H)
        g_nGameInfoPosY = H - h - kPanelBottomMargin;
}

bool Fail() {
    // Only the vertical position gets its default; the horizontal one keeps the value it had.
    g_nGameInfoPosY = GetScreenHeight() - kPanelFromBottom;
    CChatWindow::ApplyLayout();
    return false;
}

}  // namespace

void UISettingFile::Parse(const uint8_t* bytes, size_t size) {
    // Entries of an earlier parse are dropped, so the object can be used again.
    m_entries.clear();
    const std::string text = bytes ? NarrowText(bytes, size) : std::string();
    std::string section;
    bool inSection = false;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find_first_of("\r\n", at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        // One line-end character is skipped. In a pair of them the second gives an empty line,
        // which the blank test below passes over.
        at = end + 1;
        size_t first = 0;
        while (first < line.size() && IsBlank(line[first])) ++first;
        if (first == line.size() || line[first] == ';') continue;
        if (line[first] == '[') {
            const size_t close = line.find(']', first + 1);
            // A header without its closing bracket takes the rest of the line as its name. Names
            // are trimmed and lower-cased here, and Find lower-cases what it is asked for.
            section = Lower(Trim(line.substr(first + 1, (close == std::string::npos ? line.size() : close) - first - 1)));
            inSection = true;
            continue;
        }
        const size_t eq = line.find('=', first);
        // Lines before the first section and lines without an equals sign are ignored.
        if (!inSection || eq == std::string::npos) continue;
        std::string value = line.substr(eq + 1);
        // Only the blanks in front of the value are removed. Trailing ones stay, so a version text
        // followed by a space doesn't match, while Int trims its own copy.
        size_t lead = 0;
        while (lead < value.size() && IsBlank(value[lead])) ++lead;
        m_entries.push_back({section, Lower(Trim(line.substr(first, eq - first))), value.substr(lead)});
    }
}

bool UISettingFile::Find(const char* section, const char* key, std::string& value) const {
    const std::string s = Lower(section), k = Lower(key);
    for (const Entry& e : m_entries)
        if (e.section == s && e.key == k) {
            value = e.value;
            return true;
        }
    return false;
}

int32_t UISettingFile::Int(const char* section, const char* key, int32_t def) const {
    std::string raw;
    if (!Find(section, key, raw)) return def;
    const std::string v = Trim(raw);
    size_t i = 0;
    bool negative = false;
    if (i < v.size() && (v[i] == '-' || v[i] == '+')) negative = v[i++] == '-';
    // An empty value or a sign on its own is not a number and gives the default.
    if (i == v.size()) return def;
    int64_t n = 0;
    for (; i < v.size(); ++i) {
        if (v[i] < '0' || v[i] > '9') return def;
        n = n * 10 + (v[i] - '0');
        // Stopping here keeps the 64-bit sum from overflowing however long the digits run. The
        // limit is one above INT32_MAX so that -2147483648 can still be read; the same digits
        // without the minus are turned away by the range test below.
        if (n > static_cast<int64_t>(INT32_MAX) + 1) return def;
    }
    if (negative) n = -n;
    if (n < INT32_MIN || n > INT32_MAX) return def;
    return static_cast<int32_t>(n);
}

bool LoadGameUISetting() {
    std::vector<uint8_t> bytes;
    if (!plat::fs::ReadAll(kGameUISettingPath, bytes)) return Fail();
    return LoadGameUISettingBytes(bytes.data(), bytes.size());
}

bool LoadGameUISettingBytes(const uint8_t* bytes, size_t size) {
    UISettingFile file;
    file.Parse(bytes, size);
    std::string version;
    // A missing version is treated as -1, so an empty file or null bytes end in the same failure
    // path as a wrong version.
    if (!file.Find("UIVersion", "Version", version)) version = "-1";
    if (version.size() > kVersionChars || version != "1.1") return Fail();

    const int H = GetScreenHeight();
    g_nGameInfoPosX = file.Int("GameInfo", "PosX", 0);
    // The default places the panel 250 above the bottom edge, the same height the failure path
    // uses.
    g_nGameInfoPosY = file.Int("GameInfo", "PosY", H - kPanelFromBottom);
    g_bChatShow = file.Int("ChatShow", "IsChecked", 1) != 0;

    int32_t sizes[14];
    bool valid = true;
    for (int i = 0; i < 14; ++i) {
        sizes[i] = file.Int("ChatSize", kChatSizeKeys[i], -1);
        // A missing or unreadable key yields -1, so a single bad size out of the fourteen is
        // enough to reject them all.
        valid = valid && sizes[i] >= 1;
    }
    if (valid) {
        g_nChatLayoutScreenWidth = sizes[kWindowModeKey];
        ApplyChatLayout(sizes[kListBoxSizeKey]);
    } else {
        CChatWindow::ApplyLayout();
    }
    // This runs after both chat branches, since the panel's position was read from the file in
    // either case and may come from a larger screen.
    KeepPanelOnScreen();
    // The six filter boxes 22101 to 22106 take their state from the first row of the tab table,
    // not from the file; a missing box is skipped.
    for (int c = 0; c < 6; ++c)
        if (CGUICheckBox* box = g_ChatFilterDialog.GetCheckBox(22101 + c))
            box->SetCheckedInternal(g_ChatTabTable[0][c] != 0, false);
    return true;
}
