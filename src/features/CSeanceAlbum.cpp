// The album's data: cells, slots, the held card and the catalogue; the queries the rest of the
// game asks; its lifecycle and the field-server messages it takes and sends.
#include "features/CSeanceAlbum.h"

#include <cmath>
#include <cstring>

#include "core/CLog.h"
#include "core/MapNumbers.h"
#include "core/ResourceConfig.h"
#include "core/ScreenSize.h"
#include "data/CEtbTable.h"
#include "data/CItemManager.h"
#include "data/ItemRecords.h"
#include "data/SeanceCardFields.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"
#include "gui/UILoaders.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/sound/EffectSound.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "tables/StringTbl.h"

CSeanceAlbum g_SeanceAlbum;

std::u16string SeanceText(int id) {
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}

int SeanceCardRequiredLevel(const ItemRec6800000& r) { return CardRequiredLevel(r); }
int SeanceCardTimedFlag(const ItemRec6800000& r) { return CardLevelledFlag(r); }
int SeanceCardAttribute(const ItemRec6800000& r) { return CardKind(r); }
// The 16-bit value (1 or 2) that keeps a card from being dropped onto an expired one.
int SeanceCardDropBlock(const ItemRec6800000& r) { return r.classFlag; }

namespace {

// Reads four bytes of a message at a byte offset. A null record or a field that would run past
// size gives 0, so a short message reads as zeros instead of reading beyond its end. The memcpy
// also removes any need for the offset to be aligned.
int32_t SeanceInt(const uint8_t* record, int size, int offset) {
    int32_t v = 0;
    if (record && offset >= 0 && offset + 4 <= size) std::memcpy(&v, record + offset, 4);
    return v;
}

constexpr SeanceCard kClearedCard{};

// Rounds to the nearest tenth by adding half a tenth and flooring: 12.34 becomes 12.39, then 123,
// then 12.3, while 12.36 becomes 12.41 and ends as 12.4.
double SeanceRound(double v) { return std::floor((v + 0.05) * 10.0) / 10.0; }

}  // namespace

// A one-shot or looping effect of the album's windows, placed at (x, y) rounded to 0.1.
jObject* NewSeanceEffect(jSprite* sprite, jMotion* motion, bool loop, double x, double y) {
    // The caller owns the returned object. It uses the sprite and motion it is given, so those
    // must outlive it; the album deletes the object first for that reason.
    jObject* o = new jObject();
    o->SetSprite(sprite);
    o->m_pMotion = motion;
    o->SetAction(0);
    o->SetFrame(0);
    o->m_bActive = true;
    o->m_bShow = true;
    o->SetLoop(loop);
    o->SetPos(SeanceRound(x), SeanceRound(y));
    return o;
}

namespace {

}  // namespace

CSeanceAlbum::CSeanceAlbum() {
    for (SeanceCard& c : m_aCards) c = kClearedCard;
    for (SeanceCard& c : m_aSlots) c = kClearedCard;
    m_Held = kClearedCard;
    for (auto& g : m_aCatalogue)
        for (SeanceCard& c : g) c = kClearedCard;
    for (auto& g : m_aTrade)
        for (SeanceTradeEntry& e : g) e = SeanceTradeEntry{};
}

// At exit the builder's list may already be gone: only the manager's list is left.
CSeanceAlbum::~CSeanceAlbum() { ReleaseObjects(); WithdrawDialogs(false); }


// The cell argument is a control id from kFirstCell to kLastCell, not an index from 0. Pages are
// limited by the current page count, so cards stored on a page beyond it can't be reached through
// Cell.
bool CSeanceAlbum::ValidCell(int kind, int page, int cell) const {
    const int pages = m_nPageCount < kPages ? m_nPageCount : kPages;
    return kind >= 0 && kind < kKinds && page >= 0 && page < pages && cell >= kFirstCell && cell <= kLastCell;
}

const SeanceCard* CSeanceAlbum::Cell(int kind, int page, int cell) const {
    if (!ValidCell(kind, page, cell)) return nullptr;
    // One flat array holds both kinds: a kind spans 48 entries and a page 8. Kind 1, page 2,
    // control 70541 gives 48 + 16 + 2 = 66.
    return &m_aCards[kind * kPages * kCells + page * kCells + (cell - kFirstCell)];
}

// An id of 0 is turned into -1, so a slot emptied by ClearAll and one emptied by the constructor
// give the same answer.
int CSeanceAlbum::GetSlotCardId(int slot) const {
    if (slot < 0 || slot > 1 || m_aSlots[slot].nId == 0) return -1;
    return m_aSlots[slot].nId;
}
int CSeanceAlbum::GetSlotStep(int slot) const { return slot >= 0 && slot <= 1 ? m_aSlots[slot].nStep : -1; }
int CSeanceAlbum::GetSlotMaxStep(int slot) const { return slot >= 0 && slot <= 1 ? m_aSlots[slot].nMaxStep : -1; }
int CSeanceAlbum::GetSlotTime(int slot) const { return slot >= 0 && slot <= 1 ? m_aSlots[slot].nTime : -1; }
int CSeanceAlbum::GetSlotKind(int slot) const {
    if (slot < 0 || slot > 1) return -1;
    const int k = m_aSlots[slot].nKind;
    return k == 0 || k == 1 ? k : -1;
}
// Returns a pointer into m_aSlots, not a copy, so the card behind it changes with the next SetSlot
// or OnSlots.
const SeanceCard* CSeanceAlbum::GetSlot(int slot) const {
    return slot >= 0 && slot <= 1 && m_aSlots[slot].nId >= 1 ? &m_aSlots[slot] : nullptr;
}
void CSeanceAlbum::SetSlot(int slot, int kind, int id, int time, int step, int maxStep) {
    if (slot < 0 || slot > 1) return;
    m_aSlots[slot] = {kind, id, time, step, maxStep};
}
// Gives write access to the album's own entry, and null for an empty cell as well as for an
// invalid one. SetCard has to be used to fill an empty cell.
SeanceCard* CSeanceAlbum::GetCard(int kind, int page, int cell) {
    const SeanceCard* c = Cell(kind, page, cell);
    return c && c->nId > 0 ? const_cast<SeanceCard*>(c) : nullptr;
}
// The first kind picks the cell and kind2 is the value stored in the card. A position that
// ValidCell rejects is ignored without a message.
void CSeanceAlbum::SetCard(int kind, int page, int cell, int kind2, int id, int time, int step, int maxStep) {
    if (const SeanceCard* c = Cell(kind, page, cell)) *const_cast<SeanceCard*>(c) = {kind2, id, time, step, maxStep};
}
// An empty cell can give 0 or -1 depending on how it was cleared, so callers have to test for an
// id below 1 and not for one exact value.
int CSeanceAlbum::GetCardId(int kind, int page, int cell) const {
    const SeanceCard* c = Cell(kind, page, cell);
    return c && c->nId >= 0 ? c->nId : -1;
}
// The member pointer picks which field to read. Only the position is checked: an empty cell
// returns whatever its field holds, and -1 stands for an invalid position.
int CSeanceAlbum::CardField(int kind, int page, int cell, int32_t SeanceCard::*field) const {
    const SeanceCard* c = Cell(kind, page, cell);
    return c ? c->*field : -1;
}
int CSeanceAlbum::GetCardKind(int kind, int page, int cell) const { return CardField(kind, page, cell, &SeanceCard::nKind); }
int CSeanceAlbum::GetCardTime(int kind, int page, int cell) const { return CardField(kind, page, cell, &SeanceCard::nTime); }
int CSeanceAlbum::GetCardStep(int kind, int page, int cell) const { return CardField(kind, page, cell, &SeanceCard::nStep); }
int CSeanceAlbum::GetCardMaxStep(int kind, int page, int cell) const {
    return CardField(kind, page, cell, &SeanceCard::nMaxStep);
}
bool CSeanceAlbum::IsCellEmpty(int control) const {
    // The slot controls run backwards, so the subtraction gives the index: 70548 - 70547 = 1 for
    // kSlot1 and 0 for kSlot0.
    if (control == kSlot1 || control == kSlot0) return m_aSlots[kSlot0 - control].nId < 1;
    const SeanceCard* c = Cell(m_nKindTab, m_nPage, control);
    // A control that is no cell of the current tab and page also counts as empty.
    return !c || c->nId < 1;
}
// A card counts when its id lies in the card range and it has time left. The page is checked
// against the six stored pages and not against m_nPageCount; bad arguments give -1, which differs
// from a page with no usable card.
int CSeanceAlbum::CountUsableCards(int kind, int page) const {
    if (kind < 0 || kind > 1 || page < 0 || page > 5) return -1;
    int n = 0;
    for (int k = 0; k < kCells; ++k) {
        const SeanceCard& c = m_aCards[kind * kPages * kCells + page * kCells + k];
        if (IsCardId(c.nId) && c.nTime > 0) ++n;
    }
    return n;
}
void CSeanceAlbum::SetHeldCard(int kind, int id, int time, int step, int maxStep) { m_Held = {kind, id, time, step, maxStep}; }
// Takes the same five values as SetHeldCard in another order. All are plain ints, so the compiler
// won't notice a mix-up between the two.
void CSeanceAlbum::SetHeldCardRaw(int id, int kind, int step, int maxStep, int time) { m_Held = {kind, id, time, step, maxStep}; }

// Resets modes, selections and timers but leaves cards, the trade table, group names and effect
// objects alone; ClearAll and ReleaseObjects deal with the cards and objects.
void CSeanceAlbum::SetDefaults() {
    m_nMode = 0;
    m_bChangePending = m_bOpenPending = 0;
    m_nTooltipId = m_nTooltipKind = -1;
    m_bSummonPending = 0;
    m_bUseReady = 1;
    m_dwUseStart = 0;
    m_nPage = 0, m_nPageCount = 2, m_nKindTab = 1;
    m_nDragX = m_nDragY = 0;
    m_nHoverCell = 0;
    m_nCountdownPeriod = 10;
    m_nHeldCell = 0, m_nHeldPage = -1;
    m_nMarkerFrame = 0;
    m_bEffectArmed = 0;
    m_nEffectPage = m_nEffectKind = -1;
    // A start time of 0 means that the timer is off, which is how Update tests these three.
    m_dwDeleteStart = m_dwCountdownStart = m_dwMarkerStart = 0;
    m_nCataloguePage = 0, m_nGroup = -1;
    m_bGroupListOpen = 0, m_nGroupRow = -1;
    m_fGauge = 0.0f, m_nMixNumber = 0, m_nMixAlpha = 255, m_bMixRunning = 0, m_bMixSent = 0;
    m_dwGaugeStart = m_dwFadeStart = 0;
    m_nChangeKind = 0;
    m_nHotkeyFrame = -1;
    m_nQuickCount = m_nQuickCursor = m_nQuickSelection = 0;
}

// Zero bytes give kind 0 and id 0, not the -1 of a newly constructed card; the emptiness tests use
// id < 1 and accept both. m_aTrade is left out because Reset doesn't reload the table and
// OnTradeList still needs its ids.
void CSeanceAlbum::ClearAll() {
    std::memset(static_cast<void*>(m_aCards), 0, sizeof m_aCards);
    std::memset(static_cast<void*>(m_aSlots), 0, sizeof m_aSlots);
    std::memset(static_cast<void*>(&m_Held), 0, sizeof m_Held);
    std::memset(static_cast<void*>(m_aCatalogue), 0, sizeof m_aCatalogue);
    std::memset(static_cast<void*>(m_aMix), 0, sizeof m_aMix);
    std::memset(m_anQuickList, 0, sizeof m_anQuickList);
}

void CSeanceAlbum::Reset() {
    SetDefaults();
    ClearAll();
    ResetControls();
}

// Sets up everything from scratch: state and cards first, then the texts and the trade table, and
// the dialogs last. A failed table load doesn't stop it; the trade entries then stay zero.
void CSeanceAlbum::Init() {
    SetDefaults();
    ClearAll();
    ReleaseObjects();
    m_nMixFirstCell = m_nMixSecondCell = 0;
    std::memset(static_cast<void*>(m_aTrade), 0, sizeof m_aTrade);
    static constexpr int kGroupTexts[kGroups] = {1034043, 1034045, 1034046};
    for (int g = 0; g < kGroups; ++g) {
        const char16_t* t = GetStringText(kGroupTexts[g]);
        std::u16string s = t ? t : u"";
        // The buffer holds 128 characters, so cutting at 127 leaves one zero from the memset below
        // as the terminator.
        if (s.size() > 127) s.resize(127);
        std::memset(m_aszGroupNames[g], 0, sizeof m_aszGroupNames[g]);
        std::memcpy(m_aszGroupNames[g], s.data(), s.size() * sizeof(char16_t));
    }
    const char16_t* folder = g_pResourceCfg ? g_pResourceCfg->GetTableFolder() : u".";
    LoadTradeTable(FormatFilled(u"%s\\%s", {std::u16string(folder), u"Trade_Table.etb"}));
    BuildDialogs();
    SetModeControls(true);
}

// Each object goes before the sprite and motion it uses. The pointers are set to null afterwards,
// so the function can run again from Init and the destructor.
void CSeanceAlbum::ReleaseObjects() {
    StopNewCardEffect();
    delete m_pResultObject;
    m_pResultObject = nullptr;
    delete m_pResultSprite;
    m_pResultSprite = nullptr;
    delete m_pResultMotion;
    m_pResultMotion = nullptr;
    delete m_pEffectSprite;
    m_pEffectSprite = nullptr;
    delete m_pEffectMotion;
    m_pEffectMotion = nullptr;
}

// Fills m_aTrade from the rows in file order. The position inside a group matters, because
// OnTradeList matches its flag bytes to entries by that same index.
bool CSeanceAlbum::LoadTradeTable(const std::u16string& path) {
    CEtbTable table;
    if (!table.Load(path)) {
        plat::dialog::MessageBox(u"Trade_Table Load Failed", u"");
        return false;
    }
    int group = 0, i = 0;
    for (int row = 0; row < table.GetRowCount(); ++row) {
        int a = table.GetInt(row, 0, u"A");
        const int b = table.GetInt(row, 0, u"B");
        (void)table.GetInt(row, 0, u"C");
        // A row with A at 0 or below stores nothing but still uses up a position: A values 1000,
        // 0, 1000 fill entries 0 and 2 of group 0 and leave entry 1 blank.
        if (a <= 0) {
            ++i;
            continue;
        }
        // Values from 1000 up mean group 0, since 0 itself marks a blank row.
        if (a >= 1000) a = 0;
        // Positions restart whenever the group changes, so the rows of one group must stand
        // together; a group that comes back later would overwrite its first entries.
        if (a != group) group = a, i = 0;
        if (b > kFirstCardId && a >= 0 && a < kGroups && i >= 0 && i < kGroupEntries) m_aTrade[a][i] = {a, b};
        ++i;
    }
    return true;
}

// Pages count from 1 in the message and cells from 0, while the album itself counts pages from 0
// and names cells by control id. Callers convert before calling.
void CSeanceAlbum::SendMove(int fromPage, int fromKind, int fromCell, int toPage, int toKind, int toCell) {
    PKT_SEANCE_CARD_MOVE r;
    r.Init();
    r.Set<int32_t>(12, fromPage);
    r.Set<int32_t>(16, fromKind);
    r.Set<int32_t>(20, fromCell);
    r.Set<int32_t>(24, toPage);
    r.Set<int32_t>(28, toKind);
    r.Set<int32_t>(32, toCell);
    g_FieldServer.Send(r.Data(), PKT_SEANCE_CARD_MOVE::kSize);
}

// Both flags are read by OnPage when the answer comes: the first lets it open the window, the
// second lets it start the effect on cells that were empty before.
void CSeanceAlbum::RequestOpen(int page, int slot) {
    m_bOpenPending = 1;
    m_bEffectArmed = 1;
    PKT_SEANCE_ALBUM_OPEN r;
    r.Init();
    r.Set<int32_t>(12, page);
    r.Set<int32_t>(16, slot);
    g_FieldServer.Send(r.Data(), PKT_SEANCE_ALBUM_OPEN::kSize);
}

// Deletes the hovered card by asking for a move to page 99. With m_nPage 2 and control 70541 the
// source goes out as page 3, cell 2. The local cell isn't cleared here; it changes when a page
// message arrives.
void CSeanceAlbum::ConfirmDelete() {
    StopNewCardEffect();
    if (m_nHoverCell < kFirstCell || m_nHoverCell > kLastCell) {
        g_Log.Write("album delete refused: hovered control %d is no cell", m_nHoverCell);
        return;
    }
    SendMove(m_nPage + 1, m_nKindTab, m_nHoverCell - kFirstCell, 99, m_nKindTab, 0);
}

void CSeanceAlbum::Show(bool visible) {
    m_nTooltipId = m_nTooltipKind = -1;
    m_Album.SetVisible(visible);
}

// Replaces one page of eight cards. After page and kind come four blocks of eight ints: ids at 20,
// times at 52, steps at 84 and maximum steps at 116, so cell 2 has its id at 28 and its time at
// 60.
void CSeanceAlbum::OnPage(const uint8_t* record, int size) {
    const int page = SeanceInt(record, size, 12), kind = SeanceInt(record, size, 16);
    // Only the two kinds and the six pages exist; anything else would write outside the album.
    if (page < 1 || page > kPages || kind < 0 || kind > 1) {
        g_Log.Write("album page %d of kind %d refused", page, kind);
        return;
    }
    // Pages above the current count are refused, so OnPageCount has to raise the count before
    // their cards can be stored.
    if (!ValidCell(kind, page - 1, kFirstCell)) {
        g_Log.Write("album page %d refused: the album has %d pages", page, m_nPageCount);
        return;
    }
    for (int k = 0; k < kCells; ++k) {
        const int id = SeanceInt(record, size, 20 + 4 * k);
        // Must run before SetCard, because it compares the old content of the cell with the new
        // id.
        if (m_bEffectArmed && GetCardId(kind, page - 1, kFirstCell + k) < 1 && id != 0)
            StartNewCardEffect(kind, page - 1, kFirstCell + k);
        SetCard(kind, page - 1, kFirstCell + k, kind, id, SeanceInt(record, size, 52 + 4 * k),
                SeanceInt(record, size, 84 + 4 * k), SeanceInt(record, size, 116 + 4 * k));
    }
    // A hold ends on any accepted page message, even one for a page other than the one the card
    // was taken from.
    if (m_Held.nId > 0) {
        CancelHold();
        PlayEffectSound(530, u"sound/Ui_Effect/GI_UI_Select_Cancel.wav");
    }
    if (m_nHoverCell) SetHoverCell(m_nHoverCell);
    if (page == 1) RefreshCardsOnPage1();
    // The window opens here and not in RequestOpen, so it first appears with the cards already
    // stored.
    if (m_bOpenPending && !IsOpen()) {
        SetModeControls(true);
        m_nMode = 0;
        m_nKindTab = kind;
        // The tab ids run backwards: kind 0 gives 70524 and kind 1 gives 70523.
        CheckSeanceRadio(m_Album, kKind0Tab - kind);
        CheckSeanceRadio(m_Album, kFirstPageRadio + page - 1);
        SelectPage(page - 1);
        m_bGroupListOpen = 0;
        if (CGUIControl* c = m_Album.FindControl(kGroupList)) c->SetVisible(false);
        if (CGUIControl* c = m_Album.FindControl(kGroupArrow)) c->SetVisible(false);
        Show(true);
    }
}

// Takes both slots at once, with pairs of ids at 12, times at 20, steps at 28 and maximum steps at
// 36. A card's kind is set to its slot number.
void CSeanceAlbum::OnSlots(const uint8_t* record, int size) {
    const int oldId = m_aSlots[1].nId;
    for (int s = 0; s < 2; ++s)
        m_aSlots[s] = {s, SeanceInt(record, size, 12 + 4 * s), SeanceInt(record, size, 20 + 4 * s),
                       SeanceInt(record, size, 28 + 4 * s), SeanceInt(record, size, 36 + 4 * s)};
    SeanceCard& s1 = m_aSlots[1];
    if (s1.nId > 0) {
        const ItemRec6800000* r = g_ItemManager.FindItem6800000(s1.nId);
        // The countdown restarts only for a different card, so a repeated message for the same one
        // leaves the running interval alone.
        if (s1.nId != oldId && g_MyInfoState.m_bLoaded && r) {
            if (g_MyInfoState.m_byLevel < SeanceCardRequiredLevel(*r)) {
                ShowMessageBox(GetStringText(1034023), kMessageKind, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
                // The period is in tenths of a second. For a player below the card's level, time
                // drops every 300 ms instead of every 1000 ms.
                m_nCountdownPeriod = 3;
            } else {
                m_nCountdownPeriod = 10;
            }
            m_dwCountdownStart = plat::clock::TickMs();
            // A tick value of 0 would read as a stopped timer, so it is replaced by 1.
            if (m_dwCountdownStart == 0) m_dwCountdownStart = 1;
        }
        if (s1.nMaxStep < s1.nStep) s1.nMaxStep = s1.nStep;
        if (CGUIDialog* panel = FindGameDialog(kPanel)) {
            // If the mouse already rests on a quick slot control, its handler is run again, since
            // the card changed without a mouse event.
            for (int id : {kQuickSlot, kQuickList}) {
                CGUIControl* c = panel->FindControl(id);
                if (c && c->m_bMouseOver) HandleMouse(id, 512, 0, 0);
            }
        }
    } else {
        m_dwCountdownStart = 0;
    }
}

// Each entry has one flag byte, from byte 16 on. The two lowest set bits among 0 to 5 become nStep
// and nMaxStep: 0x05 gives 0 and 2. Bit 0x40 makes the second equal to the first, so 0x42 gives 1
// and 1.
void CSeanceAlbum::OnTradeList(const uint8_t* record, int size) {
    int g = SeanceInt(record, size, 12);
    if (g >= 1000) g = 0;
    if (g < 0 || g >= kGroups) {
        g_Log.Write("album catalogue group %d refused", g);
        return;
    }
    for (int k = 0; k < kGroupEntries; ++k) {
        const int at = 16 + k;
        const uint8_t flags = record && at < size ? record[at] : 0;
        // A zero byte leaves the entry as it was; it doesn't clear what an earlier message stored.
        if (!flags) continue;
        int first = -1, second = -1;
        for (int b = 0; b <= 5; ++b) {
            if (!(flags & (1 << b))) continue;
            if (first < 0) {
                first = b;
            } else {
                second = b;
                break;
            }
        }
        if (flags & 0x40) second = first;
        SeanceCard& e = m_aCatalogue[g][k];
        // The message carries no ids, so the trade table must be loaded before this.
        e.nId = m_aTrade[g][k].nId;
        if (const ItemRec6800000* r = g_ItemManager.FindItem6800000(e.nId)) e.nKind = SeanceCardTimedFlag(*r);
        e.nStep = first;
        e.nMaxStep = second;
    }
}

void CSeanceAlbum::OnPageCount(const uint8_t* record, int size) {
    const int count = SeanceInt(record, size, 12);
    // A count outside 1-6 would divide by zero in paging or reach past the page radios.
    if (count < 1 || count > kPages) {
        g_Log.Write("album page count %d refused", count);
        return;
    }
    for (int i = 0; i < kPages; ++i)
        if (CGUIControl* c = m_Album.FindControl(kFirstPageRadio + i)) c->SetVisible(false);
    // Runs while the old count is still in force. Other reductions are caught at the end: going
    // from 6 pages to 4 with page index 5 selected falls back to page 0.
    if (m_nPageCount > 2 && count == 2) {
        CheckSeanceRadio(m_Album, kFirstPageRadio);
        SelectPage(0);
    }
    m_nPageCount = count;
    for (int i = 0; i < count; ++i)
        if (CGUIControl* c = m_Album.FindControl(kFirstPageRadio + i)) c->SetVisible(true);
    if (m_nPage >= m_nPageCount) SelectPage(0);
}

// Shows the success or failure animation in the middle of the screen. If loading fails there is no
// object to draw, but the sound and the closing of the mix window still follow.
void CSeanceAlbum::OnMixResult(const uint8_t* record, int size) {
    const bool success = SeanceInt(record, size, 12) != 0;
    delete m_pResultObject;
    m_pResultObject = nullptr;
    delete m_pResultSprite;
    m_pResultSprite = nullptr;
    delete m_pResultMotion;
    m_pResultMotion = nullptr;
    const bool loaded =
        success ? LoadUIAnimation(m_pResultSprite, u"Seance_Card_Mix_Success.spr", m_pResultMotion, u"Seance_Card_Mix_Success.mot")
                : LoadUIAnimation(m_pResultSprite, u"Seance_Card_Mix_Failure.spr", m_pResultMotion, u"Seance_Card_Mix_Failure.mot");
    if (loaded)
        m_pResultObject = NewSeanceEffect(m_pResultSprite, m_pResultMotion, false, GetScreenWidth() / 2.0, GetScreenHeight() / 2.0);
    PlayEffectSound(532, u"sound/Ui_Effect/GI_UI_Composition_Cancel.wav");
    OnClose(kMixCancel);
}

void CSeanceAlbum::Update() {
    const uint32_t now = plat::clock::TickMs();
    // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFF00 to 0x64 it
    // gives 356 ms.
    if (m_dwCountdownStart && now - m_dwCountdownStart >= static_cast<uint32_t>(m_nCountdownPeriod) * 100u) {
        m_dwCountdownStart = now ? now : 1;
        // One call takes off at most one unit and the interval restarts from now, so a long pause
        // between calls isn't made up for. In theme 64 the time stands still.
        if (g_nTheme != 64 && m_aSlots[1].nTime > 0) --m_aSlots[1].nTime;
    }
    if (!m_bUseReady && now - m_dwUseStart >= 1000u) m_bUseReady = 1;
    // Runs once per arming, 300 ms after the start. The button is set inside the hovered cell's
    // right edge: a cell at x 100 with width 40 and a button 12 wide give 126. While a card is
    // held it stays as it is.
    if (m_dwDeleteStart && now - m_dwDeleteStart >= 300u) {
        m_dwDeleteStart = 0;
        CGUIControl* cell = m_Album.FindControl(m_nHoverCell);
        CGUIControl* del = m_Album.FindControl(kDelete);
        if (cell && del && m_Held.nId <= 0) {
            del->SetLocation(cell->m_x + cell->m_width - del->m_width - 2, cell->m_y - 2);
            del->SetVisible(true);
            m_Album.UpdateRects();
        }
    }
    if (m_dwMarkerStart && now - m_dwMarkerStart >= 100u) {
        m_dwMarkerStart = now ? now : 1;
        // Steps through frames 0 to 4 and round again, one every 100 ms or slower if calls come
        // less often.
        m_nMarkerFrame = (m_nMarkerFrame + 1) % 5;
    }
    UpdateMix(now);
    if (m_pResultObject) m_pResultObject->Update();
    if (m_pEffectObject) m_pEffectObject->Update();
}
