/*
 * Runs the gift-pocket roulette from the data file to the revealed item. Open loads and shuffles
 * the entries and enters state 2; Update flips through them, sends the item use when the timer
 * runs out and waits in state 3. SetResult picks the winning entry and enters state 4, where the
 * last slow flip reveals it, and state 5 is the short hold before idle state 0. Render only reads
 * this state, and CloseGiftPocketIfDone frees the object.
 */
#include "features/CGiftPocket.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "core/CLog.h"
#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "data/CItemManager.h"
#include "media/FillSprite.h"
#include "media/PackLookup.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "protocol/FieldSenders.h"
#include "ui/DialogBuild.h"

CGiftPocket* g_pGiftPocket = nullptr;

namespace {

constexpr const char16_t* kGiftPocketFile = u"./other/giftpocket.dat";
constexpr int kGiftLineBytes = 512;

// The file read as fgets reads it into a 512-byte buffer: at most 511 bytes, through a line feed.
std::vector<std::string> GiftPocketLines(const std::vector<uint8_t>& bytes) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < bytes.size()) {
        std::string line;
        // A longer line is split: its rest becomes a line of its own and is parsed separately. A
        // carriage return dropped before a line feed does not count towards the 511 bytes.
        while (at < bytes.size() && line.size() < kGiftLineBytes - 1) {
            const char c = static_cast<char>(bytes[at++]);
            if (c == '\r' && at < bytes.size() && bytes[at] == '\n') continue;  // text mode
            line.push_back(c);
            if (c == '\n') break;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// One number is enough for success, and fields that are not read keep the caller's values, so the
// array must be zeroed beforehand. Blank or non-numeric lines yield less than 1 and are rejected.
bool ParseGiftLine(const std::string& line, int v[10]) {
    return std::sscanf(line.c_str(), "%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\n", &v[0], &v[1], &v[2], &v[3], &v[4],
                       &v[5], &v[6], &v[7], &v[8], &v[9]) >= 1;
}

}  // namespace

void CGiftPocket::Reset() {
    m_nPeriod = 6;
    m_nSlot = m_nPage = 0xFF;
    m_nPocketId = 0;
    m_nTick = 0;
    m_nIndex = -1;
    m_nReveal = 0;
    m_nState = 0;
    m_nTimer = 0;
    // Cleared along with the entries because it points into that vector. The swap also releases
    // the vector's memory, which clear() need not do.
    m_pResult = nullptr;
    std::vector<GiftPocketEntry>().swap(m_vecEntries);
}

void CGiftPocket::Open(int32_t pocketId, int page, int slot) {
    Reset();
    std::vector<uint8_t> bytes;
    if (!plat::fs::ReadAll(kGiftPocketFile, bytes)) {
        plat::dialog::MessageBox(u"IPEError", u"error");
        return;
    }
    bool inBlock = false;
    for (const std::string& line : GiftPocketLines(bytes)) {
        int v[10] = {};
        if (!ParseGiftLine(line, v)) {
            if (inBlock) break;
            continue;
        }
        // A pocket's lines must stand together: with first columns 7, 7, 8, 7, pocket 7 gets two
        // entries, because the 8 ends the block.
        if (v[0] != pocketId) {
            if (inBlock) break;
            continue;
        }
        inBlock = true;
        m_nSlot = static_cast<uint8_t>(slot);
        m_nPage = static_cast<uint8_t>(page);
        m_nPocketId = pocketId;
        GiftPocketEntry e;
        if (const char16_t* name = g_ItemManager.GetName(v[2])) WideToAnsi(e.szName, name, g_nCodePage, sizeof e.szName);
        e.szName[sizeof e.szName - 1] = '\0';
        e.pIcon = GetItemIconSprite(v[2]);
        e.sValue = static_cast<int16_t>(v[5]);
        e.nValue = v[7];
        if (v[2] == 8860111) {
            e.sValue = static_cast<int16_t>(v[8]);
            e.nValue2 = 0;
        } else {
            e.nValue2 = v[8];
        }
        m_vecEntries.push_back(e);
    }
    // Without any entry there is nothing to flip through: the roulette stays idle.
    if (m_vecEntries.empty()) {
        g_Log.Write("gift pocket %d has no entries", pocketId);
        return;
    }
    const size_t n = m_vecEntries.size();
    // Thirty random swaps vary the order for each opening. The modulo needs n above 0, which the
    // empty check before it ensures.
    for (int k = 0; k < 30; ++k) {
        const size_t a = static_cast<size_t>(std::rand()) % n, b = static_cast<size_t>(std::rand()) % n;
        std::swap(m_vecEntries[a], m_vecEntries[b]);
    }
    m_nTick = 0;
    m_nIndex = 0;
    m_nState = 2;
    m_nTimer = 200;
}

void CGiftPocket::Update() {
    if (m_nState == 0 || m_vecEntries.empty()) return;
    // With period 6 the tick runs from 0 to 6, and the entry changes after tick 3, which Render
    // draws at 180 / 6 * 3 = 90 degrees. The picture is thus exchanged while it stands edge-on.
    if (m_nTick == m_nPeriod / 2) m_nIndex = (m_nIndex + 1) % static_cast<int>(m_vecEntries.size());
    m_nTick = m_nTick < m_nPeriod ? m_nTick + 1 : 0;
    if (m_nState == 2) {
        if (m_nTimer <= 0 && m_nPocketId > 0) {
            m_nState = 3;
            SendItemUse(m_nPage, m_nSlot);
        }
        --m_nTimer;
    } else if (m_nState == 4) {
        // Tests the tick already advanced above. With period 48 the result replaces the entry at
        // tick 24, again at 90 degrees, and lies flat once the tick returns to 0. That takes at
        // most 49 updates, well inside the timer of 120.
        if (m_nReveal == 0 && m_nTick == m_nPeriod / 2) m_nReveal = 1;
        if (m_nReveal == 1 && m_nTick == 0) m_nReveal = 2;
        if (m_nTimer <= 0) m_nState = 5, m_nTimer = 40;
        --m_nTimer;
    }
    if (m_nState == 5) {
        if (m_nTimer <= 0) m_nState = 0;
        --m_nTimer;
    }
}

// Entries keep no item id, so the winner is found by name, ignoring the case of a to z. With
// duplicate names the first in shuffled order wins. m_pResult points into m_vecEntries, which must
// not be changed while it is in use.
void CGiftPocket::SetResult(int32_t itemId) {
    m_pResult = nullptr;
    const char16_t* won = g_ItemManager.GetName(itemId);
    const std::u16string wonName = won ? won : u"";
    for (GiftPocketEntry& e : m_vecEntries) {
        char16_t wide[64] = {};
        AnsiToWide(wide, e.szName, g_nCodePage, 64);
        std::u16string a = wide, b = wonName;
        for (auto* s : {&a, &b})
            for (char16_t& c : *s)
                if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
        if (a == b) {
            m_pResult = &e;
            break;
        }
    }
    // No name matches: the entry on show is the one revealed.
    if (!m_pResult && m_nIndex >= 0 && m_nIndex < static_cast<int>(m_vecEntries.size())) m_pResult = &m_vecEntries[m_nIndex];
    m_nState = 4;
    m_nTimer = 120;
    m_nPeriod = 48;
}

void CGiftPocket::OnResult(const uint8_t* record, int size) {
    int32_t id = 0;
    // A null or short record passes id 0 on, so the roulette still moves to its reveal instead of
    // waiting in state 3.
    if (record && size >= 16) std::memcpy(&id, record + 12, 4);
    SetResult(id);
}

void CGiftPocket::Render() {
    const int w = GetScreenWidth(), h = GetScreenHeight();
    g_sprFill.DrawStretchCenter(0, w / 2, h / 2 + 140, 300, 40, 0, 0xFFB4B4B4u);
    if (m_nIndex < 0 || m_nIndex >= static_cast<int>(m_vecEntries.size())) return;
    jSprite* pocket = GetItemIconSprite(m_nPocketId);
    const GiftPocketEntry& shown = m_vecEntries[m_nIndex];
    if (!pocket || !shown.pIcon) return;
    pocket->DrawCenterEx(0, w / 2, h / 2, 0, 8.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
    const float angle = 180.0f / static_cast<float>(m_nPeriod) * static_cast<float>(m_nTick);
    const GiftPocketEntry* result = m_nReveal != 0 && m_pResult ? m_pResult : nullptr;
    jSprite* icon = result && result->pIcon ? result->pIcon : shown.pIcon;
    // The icon is drawn at scale 2, so going back by its full frame size centres it: a 32-pixel
    // frame covers 64 pixels and starts 32 left of the middle.
    const int iw = SpriteFrameW(icon), ih = SpriteFrameH(icon);
    if (m_nReveal == 2)
        icon->DrawEx(0, w / 2 - iw, h / 2 - ih + 20, 0, 2.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
    else
        icon->DrawEx(0, w / 2 - iw, h / 2 - ih + 20, angle < 90.0f ? 1 : -1, 2.0f, angle, 0xFFFFFFFFu, 0.0f, 10000.0f);
    if (!g_pFontManager) return;
    g_pFontManager->SelectFont("Image/Font/vlfont1.fnt");
    char16_t name[64] = {};
    AnsiToWide(name, (result ? result : &shown)->szName, g_nCodePage, 64);
    g_pFontManager->DrawText(w / 2, h / 2 + 130, name, kTextDraw | kTextCentre | kTextOutline, 2.0f, 0xFFFFFFFFu, 255,
                             0xFF000000u);
}

// A roulette already running is reused, and Open resets it, so its entries and any result are
// dropped.
void OpenGiftPocket(int32_t pocketId, int page, int slot) {
    if (!g_pGiftPocket) g_pGiftPocket = new CGiftPocket;
    g_pGiftPocket->Open(pocketId, page, slot);
}

void CloseGiftPocketIfDone() {
    if (!g_pGiftPocket) return;
    const bool done = g_pGiftPocket->m_nState == 5 && g_pGiftPocket->m_nReveal == 2;
    // An idle roulette would otherwise stay on the screen for good.
    if (done || g_pGiftPocket->m_nState == 0) {
        // Clearing the pointer makes a late result fall through harmlessly in OnGiftPocketResult
        // and lets OpenGiftPocket create a new object.
        delete g_pGiftPocket;
        g_pGiftPocket = nullptr;
    }
}

void OnGiftPocketResult(const uint8_t* record, int size) {
    if (g_pGiftPocket) g_pGiftPocket->OnResult(record, size);
}
