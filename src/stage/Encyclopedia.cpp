/*
 * Builds the guide book's tabs and entries from a fixed table and manages the popup window and
 * sprite that go with them. BuildPages turns each table row into screen positions, hit boxes and
 * page addresses, all taken from the screen size at that moment, so a changed size needs a new
 * build. SelectedEntry turns the two selection indexes into an entry, which the drawing and click
 * code relies on. Close ends the popup alone, while ReleasePage also frees the sprite.
 */
#include "stage/Encyclopedia.h"

#include "core/ScreenSize.h"
#include "gui/UILoaders.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "platform/WebHost.h"
#include "stage/MyStage.h"

// Read while BuildPages puts the addresses together, so a new value reaches only books built
// afterwards.
std::string g_strGuideSiteHost = "127.0.0.1";

namespace {

constexpr int kPopupW = 640, kPopupH = 480;

// The tabs 1-7: their frames, menu values and entries (sub value, menu value, frame).
struct PageRow {
    const char* sub;
    const char* menu;
    // The picture of the selected entry; the frame after it is the unselected one, so 22 pairs
    // with 23.
    int frame;
};
struct TabRow {
    // dx is the tab's distance from the screen's centre column. The tabs stand 72 pixels apart,
    // continuing from the cover at -239: -167, -95 and so on to 265.
    int frame, hoverFrame, dx;
    std::vector<PageRow> pages;
};

// The table is built on the first call and shared afterwards. Row order gives the tab keys and
// page order gives the entry places, so moving a row changes which indexes select it.
const std::vector<TabRow>& PageTabs() {
    static const char* const kPct = "%20beginner";
    static const char* const kSpace = " beginner";
    static const std::vector<TabRow> kTabs = {
        {5, 6, -167,
         {{"interface", kPct, 22}, {"control", kSpace, 24}, {"shortkey", kSpace, 26}, {"conversation", kSpace, 28},
          {"information", kPct, 30}, {"npc", kPct, 32}, {"market", kPct, 34}}},
        {7, 8, -95,
         {{"experience", "knowledge", 36}, {"vesksystem", "knowledge", 38}, {"friend", "knowledge", 40},
          {"party", "knowledge", 42}, {"exchange", "knowledge", 44}, {"job", "knowledge", 46},
          {"anger", "knowledge", 48}, {"quest", "knowledge", 50}, {"dictionary", "knowledge", 52},
          {"vardunja", "knowledge", 54}, {"kangryung", "knowledge", 56}}},
        {9, 10, -23,
         {{"regulations", "escape", 58}, {"moonpa", "escape", 60}, {"spiritual", "escape", 62},
          {"mine", "escape", 64}, {"fishing", "escape", 66}, {"bimoo", "escape", 68}, {"move", "escape", 70},
          {"composition", "escape", 72}, {"shop", "escape", 74}, {"wayfinding", "escape", 76},
          {"transport", "escape", 144}}},
        {11, 12, 49,
         {{"present", "knowhow", 78}, {"smelting", "knowhow", 80}, {"weapon", "knowhow", 82},
          {"accessories", "knowhow", 84}, {"quicksystem", "knowhow", 86}, {"quickstrength", "knowhow", 88},
          {"quickaction", "knowhow", 90}, {"repair", "knowhow", 92}, {"mixture", "knowhow", 94},
          {"sealsystem", "knowhow", 96}, {"connection", "knowhow", 98}, {"fight", "knowhow", 146}}},
        {13, 14, 121,
         {{"faction", "newstart", 100}, {"changejob", "newstart", 102}, {"hwangol", "newstart", 104},
          {"taehwa", "newstart", 106}, {"hwakyung", "newstart", 150}}},
        {15, 16, 193,
         {{"testcave", "strongest", 108}, {"hwangchun", "strongest", 110}, {"hwanhonju", "strongest", 112},
          {"warmoonpa", "strongest", 114}, {"warfaction", "strongest", 116}, {"union", "strongest", 120},
          {"wardosung", "strongest", 122}, {"hyuloksu", "strongest", 124}, {"yohwa", "strongest", 126},
          {"bimoovs", "strongest", 128}, {"daehwa", "strongest", 152}, {"goblin", "strongest", 154}}},
        {17, 18, 265,
         {{"lucky", "enjoy", 130}, {"omok", "enjoy", 132}, {"minigame", "enjoy", 134}, {"spiritgame", "enjoy", 136},
          {"lover", "enjoy", 138}, {"marry", "enjoy", 140}, {"yangac", "enjoy", 142}, {"daemamul", "enjoy", 148}}},
    };
    return kTabs;
}

// The box of frame f centred at (px, py) (integer halves); empty when the frame has no image.
RECT FrameBox(jSprite* sprite, int frame, int px, int py) {
    // A missing sprite, frame or image gives a box of no width at the point, which a test with an
    // excluded right edge never hits. For an odd width the extra pixel falls on the right: w = 31
    // runs from px - 15 to px + 16.
    RECT size{};
    jSpriteFrame* f = sprite ? sprite->GetFrame(frame) : nullptr;
    if (!f || !f->GetSizeRect(&size)) return RECT{px, py, px, py};
    const int w = size.right - size.left, h = size.bottom - size.top;
    RECT r;
    r.left = px - w / 2;
    r.top = py - h / 2;
    r.right = r.left + w;
    r.bottom = r.top + h;
    return r;
}

}  // namespace

CEncyclopedia::CEncyclopedia() = default;

// Close is virtual, but during destruction the call made through ReleasePage reaches this class's
// version, not one of a class derived from it.
CEncyclopedia::~CEncyclopedia() {
    ReleasePage();
    m_Tabs.clear();
}

void CEncyclopedia::BuildPages() {
    // Cleared before the load, so that a failed load leaves no tabs and SelectedEntry returns
    // null.
    m_Tabs.clear();
    m_nSelectedTab = 0;
    m_nSelectedEntry = 0;
    if (!LoadSpriteByName(m_pSprite, u"help_Encyclopedia.spr")) return;
    const int cx = GetScreenWidth() / 2, cy = GetScreenHeight() / 2;
    const int tabY = cy - 232;

    // The cover takes key 0 and has one entry without an address or frames of its own; its kind 1
    // only selects the content picture.
    EncyclopediaTab cover;
    cover.nFrame = 3, cover.nHoverFrame = 4;
    cover.x = cx - 239, cover.y = tabY;
    cover.rcHit = FrameBox(m_pSprite, 3, cover.x, tabY);
    EncyclopediaEntry first;
    first.nKind = 1;
    first.nFrame = first.nHoverFrame = -1;
    first.rcHit = FrameBox(m_pSprite, 22, cx - 321, cy - 191);
    cover.entries.push_back(first);
    m_Tabs[0] = cover;

    std::vector<EncyclopediaEntry> pages;
    // Keys start at 1 because 0 is the cover; the click code treats keys above 0 as the tabs with
    // a list of entries.
    int key = 1;
    for (const TabRow& row : PageTabs()) {
        int i = 0;
        for (const PageRow& p : row.pages) {
            EncyclopediaEntry e;
            e.nKind = -1;
            e.szPage = "https://" + g_strGuideSiteHost + "/new_guide/default.zorni?ref_type=game&mainMenu=" + p.menu +
                       "&subMenu=" + p.sub;
            e.nFrame = p.frame, e.nHoverFrame = p.frame + 1;
            // Entries stand 30 pixels apart: the third (i = 2) is at cy - 131. The hit box is
            // centred one pixel further right than the picture.
            e.x = cx - 322, e.y = cy - 191 + 30 * i;
            // Every entry's hit box has the size of frame 22, whatever its own pictures.
            e.rcHit = FrameBox(m_pSprite, 22, cx - 321, cy - 191 + 30 * i);
            pages.push_back(e);
            ++i;
        }
        EncyclopediaTab tab;
        tab.nFrame = row.frame, tab.nHoverFrame = row.hoverFrame;
        tab.x = cx + row.dx, tab.y = tabY;
        tab.rcHit = FrameBox(m_pSprite, row.frame, tab.x, tabY);
        tab.entries = pages;
        m_Tabs[key++] = tab;
        // The tab holds its own copy by now; without this the next tab would also list these
        // entries.
        pages.clear();
    }
}

void CEncyclopedia::MoveTo(int x, int y) {
    // The offsets count from the game's client area, so its screen origin is added first. Without
    // a popup, or with the guide closed, nothing moves.
    if (!m_hWnd || !g_MyStage.m_bGuideOpen) return;
    const plat::win::Point o = GameClientOrigin();
    plat::win::SetWindowPos(m_hWnd, o.x + x + 27, o.y + y + 39, kPopupW, kPopupH);
}

void CEncyclopedia::Close() {
    // Without a popup neither the window state nor the dialog-box mode is touched, so a second
    // call does nothing.
    if (!m_hWnd) return;
    m_nWindowState = 0;
    plat::win::DestroyWindow(m_hWnd);
    m_hWnd = 0;
    SetStageDialogBoxMode(false);
}

void CEncyclopedia::ReleasePage() {
    // Closing clears m_hWnd and the sprite pointer is nulled below, which lets the destructor run
    // this again after an earlier call.
    if (m_hWnd) Close();
    delete m_pSprite;
    m_pSprite = nullptr;
}

// Both indexes may hold anything, such as the initial -1 or values passed in by the toggle, so
// they are checked here. The pointer leads into m_Tabs and is stale once the tabs are cleared or
// rebuilt.
const EncyclopediaEntry* CEncyclopedia::SelectedEntry() const {
    auto it = m_Tabs.find(m_nSelectedTab);
    if (it == m_Tabs.end() || m_nSelectedEntry < 0 ||
        m_nSelectedEntry >= static_cast<int>(it->second.entries.size()))
        return nullptr;
    return &it->second.entries[static_cast<size_t>(m_nSelectedEntry)];
}
