// The faction ranking window: its entries and the two lists, the dressed previews, the job
// texts, the search request, and its update, drawing and mouse (kept whole; nothing opens it).
#include "features/CFactionRank.h"

#include <cstdio>
#include <cstring>

#include "core/MousePosition.h"
#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "gui/UILoaders.h"
#include "media/PackLookup.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/text/jFontManager.h"
#include "net/CFieldServer.h"
#include "objects/jObject.h"
#include "objects/jObject_Player.h"
#include "scenes/MyCharSelect.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"

// Keeps the ranking window's data, input and drawing around one global object. SetRankData fills
// the first list, both factions one after the other, and derives an interleaved second list;
// EntryIndexOf maps a tab, page and line back to the first list, which Update uses for hovering
// and Render for drawing. Open loads the sprites and builds the buttons, and Close frees both, so
// the mouse and update methods return early without buttons. A button goes from hovered in Update
// to pressed in OnMouseDown and acts in OnMouseUp.
CFactionRank g_FactionRank;

// The text and byte fields take 20 + 13 + 3 + 8 + 20 = 64 bytes and the eleven 32-bit values 44
// more, which gives 108 without padding. FromBytes copies a raw record straight over the struct
// and relies on this.
static_assert(sizeof(FactionRankEntry) == FactionRankEntry::kBytes, "the entry keeps the server's layout");

namespace factionrank {

enum Sprite { kRank1, kRank2, kRank4, kAll, kHonest, kDehonest, kPageBtn, kPageBtn1, kPageBtn2, kPageBtn3, kSearch, kClose };
// The order must match the Sprite enum, since LoadSprites stores file i in slot i and the drawing
// code picks slots by enum name.
constexpr const char16_t* kSpriteFiles[12] = {
    u"FactionRank1.spr",       u"FactionRank2.spr",         u"FactionRank4.spr",         u"FactionRank_All.spr",
    u"FactionRank_honest.spr", u"FactionRank_dehonest.spr", u"FactionRank_PageBTN.spr",  u"FactionRank_PageBTN1.spr",
    u"FactionRank_PageBTN2.spr", u"FactionRank_PageBTN3.spr", u"FactionRank_Search.spr", u"btn_CloseDialog.spr"};

// The five buttons: kind, sprite and offset from the screen's centre.
struct ButtonRow {
    int kind, sprite, dx, dy;
};
// Update pairs row i with button i, so the order here must stay the order in which Open adds them.
// The kinds 1002 to 1004 minus 1002 give the tab number.
constexpr ButtonRow kButtonRows[5] = {{1001, kClose, 407, -209},
                                      {1002, kAll, 222, -181},
                                      {1003, kHonest, 278, -181},
                                      {1004, kDehonest, 334, -181},
                                      {1005, kSearch, 391, 31}};

std::u16string Text(int id) {
    const char16_t* t = GetStringText(id);
    return std::u16string(t ? t : u"");
}

// A narrow text field as wide text, read within its bytes.
std::u16string Field(const char* field, int bytes) {
    // At most 31 bytes are copied into a zeroed buffer of 32, so a field filled to its last byte
    // without a terminator still ends properly.
    char narrow[32] = {};
    std::memcpy(narrow, field, static_cast<size_t>(bytes < 31 ? bytes : 31));
    char16_t wide[32] = {};
    AnsiToWide(wide, narrow, g_nCodePage, 32);
    return wide;
}

bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Rounds to one decimal, halves away from zero: 12.34 becomes 123.9, is cut to 123 and gives 12.3,
// while -0.25 becomes -3.0 and gives -0.3.
double Round1(double v) { return static_cast<double>(static_cast<long long>(v * 10.0 + (v < 0 ? -0.5 : 0.5))) / 10.0; }

}  // namespace factionrank

void FactionRankEntry::Clear() {
    std::memset(this, 0, sizeof *this);
    byGrade = bySex = 0xFF;
    abyUnread[0] = abyUnread[1] = 0xFF;
}

FactionRankEntry FactionRankEntry::FromBytes(const uint8_t* bytes) {
    FactionRankEntry e;
    // A null pointer yields the default entry, which has no name; otherwise 108 readable bytes are
    // required.
    if (bytes) std::memcpy(&e, bytes, sizeof e);
    return e;
}

void DressPreview(jObject_Player* p, const int32_t (&items)[10]) {
    if (!p) return;
    using factionrank::In;
    // Cleared first because an id outside its ranges sets nothing below, and the layer would
    // otherwise keep the item of the character shown before.
    p->ClearAvatarMantle(), p->ClearAvatarDress(), p->ClearAvatarDress2(), p->ClearAvatarEye(), p->ClearAvatarFace();
    p->ClearAvatarFace2(), p->ClearAvatarHair(), p->ClearAvatarWeapon(), p->ClearAvatarHairAccessory();
    p->ClearAvatarWeaponAcc();
    const int weapon = items[0], dress = items[1], mantle = items[2], hair = items[3], hair2 = items[4];
    const int eye = items[5], face = items[6], dress2 = items[7], face2 = items[8], hairAcc = items[9];
    auto S = [](int id) { return GetAvatarSprite(id); };
    auto M = [](int id) { return GetAvatarMotion(id); };
    if (In(dress, 8110000, 8209999) || In(dress, 18110000, 18209999)) p->SetAvatarDress(S(dress), M(dress));
    if (In(dress2, 9510000, 9609999)) p->SetAvatarDress2(S(dress2), M(dress2));
    if (In(eye, 9110000, 9209999)) p->SetAvatarEye(S(eye), M(eye));
    if (In(face, 8710000, 8799999)) p->SetAvatarFace(S(face), M(face));
    if (In(face2, 9410000, 9509999)) p->SetAvatarFace2(S(face2), M(face2));
    // The second hair id counts only when the first is out of range: hair 0 with second hair
    // 9010005 puts 9010005 on the hair layer.
    if (In(hair, 8610000, 8689999)) p->SetAvatarHair(S(hair), M(hair));
    else if (In(hair2, 9010000, 9109999)) p->SetAvatarHair(S(hair2), M(hair2));
    if (In(hairAcc, 7300001, 7399999)) p->SetAvatarHairAccessory(S(hairAcc), M(hairAcc));
    if (In(mantle, 8410000, 8509999)) p->SetAvatarMantle(S(mantle), M(mantle));
    if (In(weapon, 7910000, 7949999) || In(weapon, 8000001, 8099999) || In(weapon, 9300000, 9399999) ||
        In(weapon, 17930000, 17959999) || In(weapon, 18010000, 18089999))
        p->SetAvatarWeapon(S(weapon), M(weapon), true);
    // The same weapon id feeds a different layer here; this range does not overlap the ones above,
    // so an id lands on one of the two layers at most.
    if (In(weapon, 7410000, 7419999)) p->SetAvatarWeaponAcc(S(weapon), M(weapon));
}

CFactionRank::CFactionRank() {
    for (FactionRankEntry& e : m_aFirst) e.Clear();
    for (FactionRankEntry& e : m_aSecond) e.Clear();
    m_Search.Clear();
    // The previews live as long as the window object, not as long as it is open; Close leaves them
    // alone and the destructor deletes them.
    for (jObject_Player*& p : m_apPreview) p = new jObject_Player();
}

CFactionRank::~CFactionRank() {
    Close();
    for (jObject_Player*& p : m_apPreview) {
        delete p;
        p = nullptr;
    }
}

bool CFactionRank::LoadSprites() {
    bool all = true;
    // The non-short-circuit form keeps loading after a failure, so one bad file does not stop the
    // others.
    for (int i = 0; i < 12; ++i) all &= LoadSpriteByName(m_apSprites[i], factionrank::kSpriteFiles[i]);
    all &= LoadMotion(m_pMotion2, u"./Image/Ui/Motion/2btn.mot");
    all &= LoadMotion(m_pMotion3, u"./Image/Ui/Motion/3btn.mot");
    // Set even when a file failed, so Open does not try again until ReleaseSprites clears it.
    // Render therefore tests its own background sprites for null.
    m_bLoaded = 1;
    return all;
}

void CFactionRank::ReleaseSprites() {
    for (jSprite*& s : m_apSprites) {
        delete s;
        s = nullptr;
    }
    delete m_pMotion2;
    delete m_pMotion3;
    m_pMotion2 = m_pMotion3 = nullptr;
    m_bLoaded = 0;
}

void CFactionRank::AddButton(int sprite, int kind, double x, double y) {
    // Further buttons are dropped silently once the array of 50 is full.
    if (!m_pButtons || m_nButtons >= kButtons) return;
    jObject& b = m_pButtons[m_nButtons++];
    // The button borrows the sprite and the motion; the window owns them and must outlive the
    // button's use of them.
    b.SetSprite(m_apSprites[sprite]);
    b.m_pMotion = m_pMotion3;
    b.m_nKind = kind;
    b.SetAction(0);
    b.m_bActive = true;
    b.m_bShow = true;
    b.m_nCoordMode = 2;
    b.SetPos(factionrank::Round1(x), factionrank::Round1(y));
}

bool CFactionRank::Open() {
    if (m_bOpen) return false;
    if (!m_bLoaded) LoadSprites();
    // The tab and page are not reset here, so a reopened window shows the ones it had when it was
    // closed.
    delete[] m_pButtons;
    m_pButtons = new jObject[kButtons];
    m_nButtons = 0;
    const int W = GetScreenWidth(), H = GetScreenHeight();
    for (const auto& r : factionrank::kButtonRows) AddButton(r.sprite, r.kind, W / 2 + r.dx, H / 2 + r.dy);
    // Passing the stored entries through SetRankData again rebuilds the second list and dresses
    // the two leaders afresh.
    FactionRankEntry copy[kEntries];
    std::memcpy(copy, m_aFirst, sizeof copy);
    SetRankData(copy);
    m_bOpen = m_bActive = 1;
    return true;
}

void CFactionRank::Close() {
    // The buttons go before the sprites because they point at them. Safe to repeat: the pointers
    // are null and the loaded flag is 0 after the first call.
    delete[] m_pButtons;
    m_pButtons = nullptr;
    m_nButtons = 0;
    if (m_bLoaded) ReleaseSprites();
    m_bOpen = m_bActive = 0;
}

void CFactionRank::DressFrom(jObject_Player* preview, const FactionRankEntry& e, double x, double y) {
    if (!preview) return;
    // Starts from a reset object, so nothing of the previous character's action or frame carries
    // over before the body look and the items are set.
    preview->Reset();
    preview->SetSprite(GetAvatarSprite(e.nBodyLook));
    preview->m_pMotion = GetAvatarMotion(e.nBodyLook);
    preview->m_nKind = 1001;
    preview->SetLoop(true);
    preview->SetAction(0);
    preview->SetFrame(0);
    preview->m_bActive = true;
    preview->m_bShow = true;
    preview->SetPos(factionrank::Round1(x), factionrank::Round1(y));
    DressPreview(preview, e.anItems);
}

void CFactionRank::SetRankData(const FactionRankEntry (&entries)[kEntries]) {
    std::memmove(m_aFirst, entries, sizeof m_aFirst);
    // Interleaves the factions by rank: entries 0 and 108 of the first list become 0 and 1 of the
    // second, then 1 and 109 become 2 and 3.
    for (int n = 0; n < kPerFaction; ++n) {
        m_aSecond[2 * n] = m_aFirst[n];
        m_aSecond[2 * n + 1] = m_aFirst[kPerFaction + n];
    }
    const int W = GetScreenWidth(), H = GetScreenHeight();
    // The leaders are the first entry of each faction, 0 and 108. The places given here last until
    // the next Update, which sets its own.
    DressFrom(m_apPreview[0], m_aFirst[0], W / 2 - 248, H / 2 - 58);
    DressFrom(m_apPreview[1], m_aFirst[kPerFaction], W / 2 - 34, H / 2 - 58);
}

void CFactionRank::SetSearchResult(const uint8_t* record, int size) {
    // A null or short record is ignored and the previous result stays; the last field read ends at
    // byte 96.
    if (!record || size < kSearchRecordBytes) return;
    // Copied bytewise because the record need not be aligned for a 32-bit read.
    std::memcpy(&m_nSearchNumber, record + 16, 4);
    const std::u16string name = factionrank::Field(reinterpret_cast<const char*>(record + 20), 20);
    // Zeroed first, and at most 20 of the 21 characters are written, so the name stays terminated.
    std::memset(m_szSearchName, 0, sizeof m_szSearchName);
    name.copy(m_szSearchName, 20);
    // Only the items and body look are filled in afterwards; the name and number of the result are
    // kept in their own members, not in this entry.
    m_Search.Clear();
    std::memcpy(m_Search.anItems, record + 52, sizeof m_Search.anItems);
    std::memcpy(&m_Search.nBodyLook, record + 92, 4);
    const int W = GetScreenWidth(), H = GetScreenHeight();
    DressFrom(m_apPreview[2], m_Search, W / 2 + 335, H / 2 - 54);
}

// The 216 entries at ten per page need 22 pages with 6 lines on the last, and the 108 of one
// faction need 11 with 8 on the last.
int CFactionRank::PageCount(int tab) { return tab == 0 ? 22 : 11; }

int CFactionRank::EntryIndexOf(int tab, int page, int line) {
    if (page < 0 || page >= PageCount(tab) || line < 0 || line >= kLinesPerPage) return -1;
    const int i = page * kLinesPerPage + line;
    if (tab == 0) return i < kEntries ? (i % 2 == 0 ? i / 2 : i / 2 + kPerFaction) : -1;
    if (i >= kPerFaction) return -1;
    return tab == 1 ? i : kPerFaction + i;
}

int CFactionRank::RankOf(int tab, int listIndex) {
    // Tabs 1 and 2 expect a first-list index, so 108 on tab 2 is rank 1. Tab 0 expects the
    // interleaved position, so 12 and 13 both give rank 7, one for each faction.
    if (tab == 1) return listIndex + 1;
    if (tab == 2) return listIndex - 107;
    return listIndex / 2 + 1;
}

int CFactionRank::JobTextId(int jobClass, int sex) {
    struct Pair {
        int male, female;
    };
    static constexpr Pair kTexts[12] = {{1021032, 1021032}, {1021033, 1021037}, {1021007, 1021063}, {1112012, 1021039},
                                        {1021030, 1021026}, {1021028, 1021041}, {1021043, 1021043}, {1021044, 1021044},
                                        {1021045, 1021045}, {1021046, 1021046}, {1021047, 1021047}, {1021065, 1021066}};
    // Classes outside 1 to 11 share one text, so the table is indexed from 1 and the row for 0
    // just keeps the numbering straight.
    if (jobClass < 1 || jobClass > 11) return 1021032;
    const Pair& p = kTexts[jobClass];
    // Tested before the sex, so a class with one text gets it even for an unset sex such as 255.
    // Class 3 with sex 1 gives 1021039, but with sex 255 it gives 0.
    if (p.male == p.female) return p.male;
    if (sex == 0) return p.male;
    if (sex == 1) return p.female;
    return 0;
}

std::u16string CFactionRank::JobText(const FactionRankEntry& e) {
    // Grade 255 takes the name from the job table, 128 to 254 show nothing, and lower grades use
    // the class and sex text. A missing table or name gives an empty text.
    if (e.byGrade == 255) {
        const char16_t* name = g_pJobBaseTbl ? g_pJobBaseTbl->GetName(e.byClass) : nullptr;
        return name ? name : u"";
    }
    if (e.byGrade >= 128) return u"";
    const int id = JobTextId(e.byClass, e.bySex);
    return id ? factionrank::Text(id) : u"";
}

std::u16string CFactionRank::SecondNameText(const FactionRankEntry&) { return u""; }

void CFactionRank::SendSearch(const std::u16string& name) {
    uint8_t packet[32] = {};
    // Header of four 16-bit words, the last being the sum of the other three: 261 + 463 + 32 =
    // 756. The third is the packet's size.
    const uint16_t words[4] = {0x0105, 463, 32, static_cast<uint16_t>(0x0105 + 463 + 32)};
    std::memcpy(packet, words, sizeof words);
    // Twenty characters can take more than 20 bytes in a multi-byte code page, so the conversion
    // gets a larger buffer and the packet takes the first 20 bytes, placed at offset 12. Shorter
    // names are padded with zeros.
    char narrow[64] = {};
    WideToAnsi(narrow, name.substr(0, 20).c_str(), g_nCodePage, sizeof narrow);
    std::memcpy(packet + 12, narrow, 20);
    g_FieldServer.Send(packet, sizeof packet);
}

void CFactionRank::Update() {
    if (!m_bOpen || !m_bActive || !m_pButtons) return;
    const int W = GetScreenWidth(), H = GetScreenHeight(), mx = g_nMouseX, my = g_nMouseY;
    for (int i = 0; i < m_nButtons && i < 5; ++i) {
        jObject& b = m_pButtons[i];
        const auto& r = factionrank::kButtonRows[i];
        // Placed anew on each update, so the buttons follow a change of the screen size.
        b.SetPos(W / 2 + r.dx, H / 2 + r.dy);
        RECT box{};
        const bool under = b.GetFrameBox(&box) && mx >= box.left && mx < box.right && my >= box.top && my < box.bottom;
        const bool currentTab = r.kind - 1002 == m_nTab;
        // Action 0 is idle, 1 hovered or the current tab, and 2 pressed. A pressed button is left
        // untouched here, so it stays pressed until OnMouseUp handles it.
        if (under && b.m_nAction == 0) b.SetAction(1);
        else if (!under && !currentTab && b.m_nAction == 1) b.SetAction(0);
        else if (currentTab && b.m_nAction == 0) b.SetAction(1);
    }
    m_nHoveredPage = -1;
    const int first = m_nTab == 0 ? 11 * m_nPageGroup : 0, pages = m_nTab == 0 ? 11 : PageCount(m_nTab);
    for (int k = first; k < first + pages; ++k) {
        // Taking off 275, which is 11 labels of 25, puts the second group where the first was:
        // page 11 of group 1 starts at W / 2 - 220, just like page 0 of group 0.
        const int left = W / 2 + 25 * k - 275 * m_nPageGroup - 220;
        if (mx >= left && mx <= left + 20 && my >= H / 2 + 195 && my <= H / 2 + 215) m_nHoveredPage = k;
    }
    int selected = -1;
    for (int n = 0; n < kLinesPerPage; ++n) {
        const int i = EntryIndexOf(m_nTab, m_nPage, n);
        if (i < 0 || !m_aFirst[i].HasName()) continue;
        const int y = H / 2 + 20 * n - 4;
        // Neighbouring rows share their edge, and there the later row wins because it overwrites
        // the earlier one. The value kept is a first-list index, not a line number.
        if (mx >= W / 2 - 407 && mx <= W / 2 + 237 && my >= y - 10 && my <= y + 10) selected = i;
    }
    // Dressing resets the preview, so it happens on a change alone; doing it on each update would
    // restart the animation at frame 0.
    if (selected != m_nSelectedLine) {
        m_nSelectedLine = selected;
        if (selected >= 0) DressFrom(m_apPreview[3], m_aFirst[selected], mx + 81, my + 98);
        else if (m_apPreview[3]) m_apPreview[3]->Reset();
    }
    const double places[3][2] = {{W / 2 - 360.0, H / 2 - 55.0}, {W / 2 - 140.0, H / 2 - 55.0}, {W / 2 + 335.0, H / 2 - 54.0}};
    for (int i = 0; i < 3; ++i)
        if (m_apPreview[i]) m_apPreview[i]->SetPos(places[i][0], places[i][1]);
    if (m_apPreview[3]) m_apPreview[3]->SetPos(mx + 81, my + 98);
    const RECT view{0, 0, 0, 0};
    for (jObject_Player* p : m_apPreview)
        if (p && p->m_bShow) p->Process(view);
}

void CFactionRank::OnMouseDown(uint32_t, int x, int y) {
    if (!m_bOpen || !m_pButtons) return;
    for (int i = 0; i < m_nButtons; ++i) {
        RECT box{};
        jObject& b = m_pButtons[i];
        // Only a button that Update has already moved out of action 0 can be pressed, so hovering
        // has to come first.
        if (b.GetFrameBox(&box) && x >= box.left && x < box.right && y >= box.top && y < box.bottom && b.m_nAction != 0)
            b.SetAction(2);
    }
    const int W = GetScreenWidth(), H = GetScreenHeight();
    if (m_nTab == 0) {
        // The arrows lie just outside the page labels, which span W / 2 - 220 to W / 2 + 50. Each
        // one switches the group and selects its first page, 0 or 11.
        if (m_nPageGroup == 1 && x >= W / 2 - 236 && x <= W / 2 - 224 && y >= H / 2 + 197 && y <= H / 2 + 211) {
            m_nPageGroup = 0, m_nPage = 0;
            return;
        }
        if (m_nPageGroup == 0 && x >= W / 2 + 57 && x <= W / 2 + 69 && y >= H / 2 + 197 && y <= H / 2 + 211) {
            m_nPageGroup = 1, m_nPage = 11;
            return;
        }
    }
    const int first = m_nTab == 0 ? 11 * m_nPageGroup : 0, pages = m_nTab == 0 ? 11 : PageCount(m_nTab);
    for (int k = first; k < first + pages; ++k) {
        const int left = W / 2 + 25 * k - 275 * m_nPageGroup - 220;
        // Pages change on the press itself, whereas the buttons wait for the release.
        if (x >= left && x <= left + 20 && y >= H / 2 + 195 && y <= H / 2 + 215) m_nPage = k;
    }
}

void CFactionRank::OnMouseUp(uint32_t, int, int) {
    if (!m_bOpen || !m_pButtons) return;
    for (int i = 0; i < m_nButtons; ++i) {
        jObject& b = m_pButtons[i];
        // The pointer's position is not checked again, so a button pressed and then left still
        // acts when the mouse is released.
        if (b.m_nAction != 2) continue;
        b.SetAction(0);
        const int kind = b.m_nKind;
        // Must leave at once: Close deletes the button array this loop is walking.
        if (kind == 1001) return Close();
        if (kind >= 1002 && kind <= 1004) {
            // The page and group start over because the tabs differ in length; page 21 of tab 0
            // does not exist on the others, and their labels count on group 0.
            m_nTab = kind - 1002, m_nPage = 0, m_nHoveredPage = -1, m_nPageGroup = 0;
        }
    }
}

void CFactionRank::Render() {
    if (!m_bOpen || !m_bActive) return;
    using namespace factionrank;
    const int W = GetScreenWidth(), H = GetScreenHeight();
    if (jSprite* s = m_apSprites[kRank1]) s->DrawCenterEx(0, W / 2, H / 2, 1, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
    if (jSprite* s = m_apSprites[kRank2])
        s->DrawEx(g_MyCharSelect.GetServerIndex(), W / 2 - 415, H / 2 - 200, 1, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
    const RECT view{0, 0, 0, 0};
    for (int i = 0; i < m_nButtons && m_pButtons; ++i) m_pButtons[i].Draw(view, 0xFFFFFFFFu);
    if (!g_pFontManager) return;
    char rank[16];
    for (int n = 0; n < kLinesPerPage; ++n) {
        const int i = EntryIndexOf(m_nTab, m_nPage, n);
        if (i < 0 || !m_aFirst[i].HasName()) continue;
        const FactionRankEntry& e = m_aFirst[i];
        const int y = H / 2 + 20 * n - 4;
        const int shown = RankOf(m_nTab, m_nTab == 0 ? m_nPage * kLinesPerPage + n : i);
        std::snprintf(rank, sizeof rank, "%d", shown);
        const uint32_t colour = m_nTab == 1 ? 0xFF6496FFu : m_nTab == 2 ? 0xFFFF7864u : 0xFFFFFF64u;
        g_pFontManager->DrawTextA(W / 2 - 386, y, rank, 0x1001, 1.0f, colour, 255, 0xFF000000u);
        g_pFontManager->DrawText(W / 2 - 271, y, Field(e.szName, FactionRankEntry::kNameBytes).c_str(), 0x1001, 1.0f,
                                 0xFFFFFFFFu, 255, 0xFF000000u);
        g_pFontManager->DrawText(W / 2 - 118, y, SecondNameText(e).c_str(), 0x1001, 1.0f, 0xFFFFFFFFu, 255, 0xFF000000u);
        g_pFontManager->DrawText(W / 2 - 5, y, JobText(e).c_str(), 0x1001, 1.0f, 0xFFFFFFFFu, 255, 0xFF000000u);
        g_pFontManager->DrawText(W / 2 + 150, y, Field(e.szThird, FactionRankEntry::kThirdBytes).c_str(), 0x1001, 1.0f,
                                 0xFFFFFFFFu, 255, 0xFF000000u);
    }
    // The text is flushed before the previews are drawn, so the characters lie over it.
    g_pFontManager->Flush();
    for (int i = 0; i < 3; ++i)
        if (m_apPreview[i] && m_apPreview[i]->m_bShow) m_apPreview[i]->DrawCharacter(view, 0xFFFFFFFFu, 1.0f, 0);
}
