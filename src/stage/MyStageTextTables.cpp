// The stage's three data tables: the dungeon texts with the dungeon HUD's sprites, the NPC texts
// and the hidden cash items. A table that does not load leaves its list empty and says so in a
// box without caption; the client goes on.
#include <cstring>
#include <string>

#include "core/ResourceConfig.h"
#include "data/CEtbTable.h"
#include "gui/UILoaders.h"
#include "platform/MessageBox.h"
#include "stage/MyStage.h"

namespace {

// The order is fixed: LoadDungeonText loads name i into slot i of m_apSprInDun.
constexpr const char16_t* kDungeonHudSprites[4] = {u"InDun_Theme.spr", u"InDun_Result.spr", u"InDun_LimitTime.spr",
                                                   u"cwtime.spr"};

int Int(const CEtbTable& t, int row, const char16_t* column) { return t.GetInt(row, 0, column); }
// Only the low 16 bits of the cell survive, so 70000 would arrive as 4464.
int16_t Short(const CEtbTable& t, int row, const char16_t* column) {
    return static_cast<int16_t>(t.GetInt(row, 0, column));
}

// A text cell into a cleared 512-character area (always terminated).
void CopyCell(char16_t (&dst)[kStageTextChars], const CEtbTable& t, int row, const char16_t* column) {
    // The array comes in by reference, so sizeof covers all of it and not just a pointer. The
    // zeros also serve as the terminator for the copy below.
    std::memset(dst, 0, sizeof dst);
    const char16_t* text = t.GetString(row, 0, column);
    // Stops one short of the area's size, so the last character stays 0 and a longer text is cut.
    // A null cell leaves the text empty.
    for (int i = 0; text && text[i] && i < kStageTextChars - 1; ++i) dst[i] = text[i];
}

void LoadFailed(const char16_t* text) { plat::dialog::MessageBox(text, u"", plat::dialog::kMbOk); }

}  // namespace

// With keep set only the running notice and the HUD state start over; the sprites and the loaded
// rows stay for further use.
void MyStage::ResetDungeonText(bool keep) {
    m_nStageNoticeId = -1;
    m_DungeonHud = DungeonHudState();
    if (keep) return;
    // The event windows' result panel would lose its sprites here and get them back in
    // LoadDungeonText; no picture file is named for it, so it holds none to release.
    ReleaseInDunSprites();
    m_YangYakDirector.Release();
    m_vecDungeonText.clear();
}

void MyStage::ResetNpcText() {
    m_NpcText = NpcTextState();
    m_vecNpcText.clear();
}

// The old rows go before the new table is opened, so a failed load leaves an empty list and not
// the previous one. A missing sprite does not stop the rows from being read.
void MyStage::LoadDungeonText(const std::u16string& path) {
    ResetDungeonText(false);
    ReleaseInDunSprites();
    for (int i = 0; i < 4; ++i)
        if (!LoadSpriteByName(m_apSprInDun[i], kDungeonHudSprites[i])) ReleaseInDunSprites();
    m_YangYakDirector.Reload();
    CEtbTable t;
    if (!t.Load(path)) {
        LoadFailed(u"InDunText Load Failed");
        return;
    }
    ReadDungeonTextRows(t);
}

// Rows are appended, so the list must be cleared first or a second read would double it.
// LoadDungeonText does that through ResetDungeonText.
void MyStage::ReadDungeonTextRows(const CEtbTable& t) {
    for (int row = 0; row < t.GetRowCount(); ++row) {
        InDunEntry e;
        // Reset comes before the cells are read; after them it would wipe the row.
        InDunEntry::Reset(e);
        e.nId = Int(t, row, u"A");
        CopyCell(e.szText, t, row, u"B");
        e.nDuration = Int(t, row, u"C");
        e.anFocus[0] = Int(t, row, u"D");
        e.anFocus[1] = Int(t, row, u"E");
        e.wLayout = Short(t, row, u"F");
        e.wPortrait = Short(t, row, u"G");
        e.wNamePlate = Short(t, row, u"H");
        e.wFrame = Short(t, row, u"I");
        e.awStageChange[0] = Short(t, row, u"J");
        e.awStageChange[1] = Short(t, row, u"K");
        e.awStageChange[2] = Short(t, row, u"L");
        m_vecDungeonText.push_back(e);
    }
}

// Same order as for the dungeon texts: clear, load, then read, with the list left empty on
// failure.
void MyStage::LoadNpcText(const std::u16string& path) {
    ResetNpcText();
    CEtbTable t;
    if (!t.Load(path)) {
        LoadFailed(u"NpcText.etb Load Failed");
        return;
    }
    ReadNpcTextRows(t);
}

void MyStage::ReadNpcTextRows(const CEtbTable& t) {
    for (int row = 0; row < t.GetRowCount(); ++row) {
        NpcTextEntry e;
        NpcTextEntry::Reset(e);
        // Kind and layout are kept as single bytes, so a cell of 256 would turn into 0.
        e.byKind = static_cast<uint8_t>(Int(t, row, u"A"));
        e.nKey = Int(t, row, u"B");
        e.nStep = Int(t, row, u"C");
        CopyCell(e.szText, t, row, u"D");
        e.nDuration = Int(t, row, u"E");
        e.byLayout = static_cast<uint8_t>(Int(t, row, u"F"));
        e.wGroup = Short(t, row, u"G");
        e.wH = Short(t, row, u"H");
        e.wI = Short(t, row, u"I");
        e.wJ = Short(t, row, u"J");
        e.wTheme = Short(t, row, u"K");
        e.wStage = Short(t, row, u"L");
        e.nStepDelay = Int(t, row, u"M");
        e.nN = Int(t, row, u"N");
        e.nO = Int(t, row, u"O");
        e.nP = Int(t, row, u"P");
        e.nNext = Int(t, row, u"Q");
        m_vecNpcText.push_back(e);
    }
}

void MyStage::LoadHiddenCash() {
    // Cleared ahead of the load, so a failure cannot leave old items on offer and a repeated load
    // does not double them.
    m_vecHiddenCash.clear();
    CEtbTable t;
    // The configuration may be null, hence the test. The folder is then read as a terminated
    // string, so it must not be null itself.
    const char16_t* folder = g_pResourceCfg ? g_pResourceCfg->GetTableFolder() : u"";
    if (!t.Load(std::u16string(folder) + u"\\Hidden_cash.etb")) {
        LoadFailed(u"error_MonExecl88888");
        return;
    }
    ReadHiddenCashRows(t);
}

void MyStage::ReadHiddenCashRows(const CEtbTable& t) {
    for (int row = 0; row < t.GetRowCount(); ++row) {
        // No Reset is called here, unlike for the two text tables; the eight fields below are
        // filled from the row one by one.
        HiddenCashEntry e;
        e.nItemId = Int(t, row, u"C");
        e.nI = Int(t, row, u"I");
        e.nPrice = Int(t, row, u"E");
        e.nF = Int(t, row, u"F");
        // Price and copy both come from column E, so they start out equal.
        e.nPriceCopy = Int(t, row, u"E");
        e.nG = Int(t, row, u"G");
        e.bJ = Int(t, row, u"j") != 0;
        // Any nonzero cell counts as true, a negative one included.
        e.bD = Int(t, row, u"D") != 0;
        m_vecHiddenCash.push_back(e);
    }
}
