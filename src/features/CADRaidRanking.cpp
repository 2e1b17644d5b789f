/*
 * Runs the raid ranking window: asks the server for a ranking or a cut line, copies the replies
 * into its lists and switches between the window's pages. A tab event sends a request where the
 * page needs one and then applies a view; the reply comes in separately through OnRanking or
 * OnCutLine, which fill their lists whether or not they are on show. Build has to run before
 * either, as they find their controls by id. The reward lists come from a client table and are
 * filled in Build.
 */
#include "features/CADRaidRanking.h"

#include <charconv>
#include <cstring>
#include <string>

#include "core/CLog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "gui/GuiEvents.h"
#include "gui/UILoaders.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "platform/Clock.h"
#include "stage/PlayerAppearanceRules.h"
#include "tables/TblClasses.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListControl.h"
#include "ui/DialogBuild.h"
#include "ui/events/GuiEventDispatch.h"

// Null until RecreateADRaidRanking makes the window and again after DeleteADRaidRanking; those two
// own the object.
CADRaidRanking* g_pADRaidRanking = nullptr;

namespace {

constexpr int kResultTab = 71966, kRewardTab = 71967, kHelpTab = 71968, kTopRank = 71969;
constexpr int kRankReward = 71971, kPointReward = 71972, kClose = 71973;
constexpr int kHealth = 71974, kOwnLine = 71975, kRankList = 71976, kCutLineList = 71977;
constexpr int kOwnValue = 71982, kOwnRankStatic = 71983;
constexpr uint32_t kRankColour = 0xFFFFFFE7u;

// Where each of the six parallel arrays of a reply starts.
struct RaidColumns {
    // Byte offsets from the record's start, except elements, the length of each array. Ranks, A
    // and B take 4 bytes an element, C and D 8, a name kNameBytes; percent is a single value.
    int ranks, names, valuesA, valuesB, valuesC, valuesD, percent, elements;
};
// Each offset is the one before plus its array's size: 12 + 101 * 4 = 416 for the names, and 3244
// + 101 * 8 = 4052 for D. Changing the element count moves every later offset.
constexpr RaidColumns kRankingColumns{12, 416, 2436, 2840, 3244, 4052, 4860, 101};
constexpr RaidColumns kCutLineColumns{12, 56, 276, 320, 364, 452, 540, 11};

// A reply read within the bytes that arrived; what did not arrive reads 0.
struct RaidReply {
    const uint8_t* data;
    int size;
    template <typename T>
    T At(int offset) const {
        T v{};
        // Copied rather than cast, since 8-byte values lie at offsets such as 3244, which is not a
        // multiple of 8.
        if (data && offset >= 0 && offset + static_cast<int>(sizeof(T)) <= size) std::memcpy(&v, data + offset, sizeof(T));
        return v;
    }
    // Points into the reply, so it lives no longer than the record. A field that arrived only in
    // part gives null, and a full one need not end in a zero.
    const char* Name(int offset) const {
        return data && offset >= 0 && offset + CADRaidRanking::kNameBytes <= size ? reinterpret_cast<const char*>(data + offset)
                                                                                 : nullptr;
    }
};

// The decimal digits of a 32- or 64-bit value, as "%d" and "%" PRId64 write them; the list
// takes 600 of them a message, so without the format parser.
std::u16string RaidNumber(int64_t v) {
    // The longest value, the least 64-bit one, takes 20 characters, so the conversion cannot run
    // out of room. No terminator is written; the end pointer bounds the text.
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    return std::u16string(text, end);
}

std::u16string RaidName(const char* field) {
    char16_t wide[CADRaidRanking::kNameBytes] = {};
    if (field) FieldTextToWide(wide, CADRaidRanking::kNameBytes, field, CADRaidRanking::kNameBytes);
    return wide;
}

// The views of the window: for each control group shown (1), hidden (0) or left (-1).
enum RaidGroup { GHealth, GTopRank, GRewardRadios, GOwnLine, GRankList, GCutLine, GUpperRewards, GLowerRewards, GOwnStatics, kRaidGroups };
struct RaidView {
    int8_t groups[kRaidGroups];
    // Radio 71966, 71967, 71968, 71969 checked (1), unchecked (0) or left (-1); 71971, 71972 too.
    int8_t tabs[4];
    int8_t rewards[2];
    int frame;
};
// Indexes kRaidViews, so both must keep the same order.
enum RaidViewIndex { VResult, VReward, VHelp, VTopRank, VCutLine, VRankReward, VPointReward };
// The first three rows are the main tabs and set every radio and group. The other four are pages
// within a tab: they leave the radios alone, and the own-value statics as the tab left them.
// VCutLine, for example, shows the health, top-rank and cut-line groups, hides the ranking list
// and own line, and picks frame 1.
constexpr RaidView kRaidViews[] = {
    {{1, 1, 0, 1, 1, 0, 0, 0, 0}, {1, 0, 0, 1}, {0, 0}, 0},
    {{0, 0, 1, 0, 0, 0, 1, 0, 1}, {0, 1, 0, 0}, {1, 0}, 2},
    {{0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 1, 0}, {0, 0}, 4},
    {{1, 1, 0, 1, 1, 0, 0, 0, -1}, {-1, -1, -1, -1}, {-1, -1}, 0},
    {{1, 1, 0, 0, 0, 1, 0, 0, -1}, {-1, -1, -1, -1}, {-1, -1}, 1},
    {{0, 0, 1, 0, 0, 0, 1, 0, -1}, {-1, -1, -1, -1}, {-1, -1}, 2},
    {{0, 0, 1, 0, 0, 0, 0, 1, -1}, {-1, -1, -1, -1}, {-1, -1}, 3},
};
// One entry for each RaidGroup, in its order. The reward lists are paired by page: 71978 and 71979
// show together, as do 71980 and 71981.
const std::initializer_list<int> kRaidGroupIds[kRaidGroups] = {
    {kHealth}, {kTopRank}, {kRankReward, kPointReward}, {kOwnLine}, {kRankList}, {kCutLineList},
    {71978, 71979}, {71980, 71981}, {kOwnValue, kOwnRankStatic}};

void ApplyRaidView(CGUIDialog& w, RaidViewIndex index) {
    const RaidView& v = kRaidViews[index];
    for (int g = 0; g < kRaidGroups; ++g) {
        if (v.groups[g] < 0) continue;
        // A control that is not in the window is passed over, so a view can be applied before
        // Build.
        for (int id : kRaidGroupIds[g])
            if (CGUIControl* c = w.FindControl(id)) c->SetVisible(v.groups[g] != 0);
    }
    const int tabs[4] = {kResultTab, kRewardTab, kHelpTab, kTopRank};
    for (int i = 0; i < 4; ++i)
        if (v.tabs[i] >= 0)
            if (CGUIRadioButton* r = w.GetRadioButton(tabs[i])) r->SetChecked(v.tabs[i] != 0);
    const int rewards[2] = {kRankReward, kPointReward};
    for (int i = 0; i < 2; ++i)
        if (v.rewards[i] >= 0)
            if (CGUIRadioButton* r = w.GetRadioButton(rewards[i])) r->SetChecked(v.rewards[i] != 0);
    w.m_nBackgroundFrame = v.frame;
}

void SetRaidStatic(CGUIDialog& w, int id, const std::u16string& text) {
    if (CGUIStatic* s = w.GetStatic(id)) s->SetText(text.c_str());
}

// Reward records 1-6 fill list 71978, 7-12 71980, 13-18 71979, 19-24 71981; later ones are not
// shown.
int RewardListOf(int id) {
    if (id >= 1 && id <= 6) return 71978;
    if (id >= 7 && id <= 12) return 71980;
    if (id >= 13 && id <= 18) return 71979;
    if (id >= 19 && id <= 24) return 71981;
    return 0;
}

void FillRewardLists(CGUIDialog& w) {
    if (!g_pNestOfAncientDragonReward) g_pNestOfAncientDragonReward = new NestOfAncientDragonReward;
    NestOfAncientDragonReward& table = *g_pNestOfAncientDragonReward;
    table.Load();
    const int count = table.Count();
    for (int id = 1; id <= count; ++id) {
        const int listId = RewardListOf(id);
        // Ids rise, so the first one without a list ends the filling: id 25 is the last looked at.
        if (listId == 0) break;
        const TB_NESTOFANCIENTDRAGONREWARD* r = table.Find(id);
        auto* list = static_cast<CGUIListBoxMCol*>(w.GetControl(listId, GUI_CONTROL_LISTBOX_MCOL));
        if (!r || !list) continue;
        const auto* bytes = reinterpret_cast<const uint8_t*>(r);
        RewardItemEntry e;
        // The item id starts at byte 11, an odd offset, hence the copy. The count is a single
        // signed byte.
        std::memcpy(&e.nItemID, bytes + 11, 4);
        e.nCount = static_cast<int8_t>(bytes[20]);
        list->AddList11Item(list->m_List11.GetSize(), e);
    }
}

}  // namespace

CADRaidRanking::CADRaidRanking() = default;

CADRaidRanking::~CADRaidRanking() { m_Window.RemoveAllControls(); }

void CADRaidRanking::LoadSprites() {
    static const struct {
        int number;
        const char16_t* file;
    } kRaidSprites[] = {{1033, u"Dialog_AD_Raid_Ranking.spr"}, {1034, u"img_AD_Raid_HP.spr"},
                        {1035, u"Radio_AD_Raid_Result.spr"},   {1036, u"Radio_AD_Raid_Reward.spr"},
                        {1037, u"Radio_AD_Raid_Help.spr"},     {1038, u"Radio_AD_Raid_topRank.spr"},
                        {1039, u"Radio_AD_Raid_CutLine.spr"},  {1040, u"Radio_AD_Raid_RankReward.spr"},
                        {1041, u"Radio_AD_Raid_PointReward.spr"}};
    // Build takes its background and radio pictures by these numbers, so this has to run first.
    for (const auto& s : kRaidSprites) LoadRegistrySprite(s.number, s.file);
}

void CADRaidRanking::Build() {
    CDialogBuild b(m_Window, kWindow, nullptr);
    // Clears an earlier build, so that a second call does not double the controls.
    m_Window.RemoveAllControls();
    m_Window.m_pBackgroundSprite = GetGUISprite(1033);
    // The window is as large as frame 0 of the background, and the size comes before everything
    // that is placed by b.W and b.H.
    b.Size(SpriteFrameW(m_Window.m_pBackgroundSprite, 0), SpriteFrameH(m_Window.m_pBackgroundSprite, 0));
    b.Caption(20);
    b.Center();
    b.Show(false);
    const struct {
        int id, group, x, y, sprite;
        bool checked;
    } radios[] = {{kResultTab, 0, 10, 43, 1035, true},    {kRewardTab, 0, 101, 43, 1036, false},
                  {kHelpTab, 0, 192, 43, 1037, false},    {kTopRank, 1, 19, 134, 1038, true},
                  {kRankReward, 2, 20, 78, 1040, false},  {kPointReward, 2, 20, 121, 1041, false}};
    for (const auto& r : radios) {
        m_Window.AddRadioButton(r.id, r.group, r.x, r.y, GetGUISprite(r.sprite), 0, true, r.checked);
        if (r.id == kTopRank) b.Static(kHealth, 400, 95);
    }
    b.Hide(kRankReward);
    b.Hide(kPointReward);
    const int closeW = SpriteFrameW(GetGUISprite(978), 0);
    // Centred and then moved 5 to the right: with a width of 600 and a button of 80, x is 300 - 40
    // + 5 = 265.
    b.ButtonOn(kClose, b.W / 2 - closeW / 2 + 5, b.H - 33, GetGUISprite(978));
    b.Static(kOwnLine, 110, 180);
    b.ListControl(kRankList, 90, 205, 526, 332, 10);
    b.ListLook(kRankList, 16, -1, 10, 33, -1, 10);
    b.Columns(kRankList, {85, 81, 55, 100, 110});
    const struct {
        int id, x, y, colW, itemH, rows;
    } boxes[] = {{kCutLineList, 90, 95, 50, 60, 101}, {71978, 90, 96, 152, 60, 6}, {71979, 300, 96, 152, 60, 6},
                 {71980, 90, 112, 152, 60, 7},        {71981, 281, 112, 152, 60, 7}};
    for (const auto& l : boxes) {
        b.MCol(l.id, l.x, l.y, l.colW, l.itemH, l.rows);
        b.Hide(l.id);
    }
    b.Static(kOwnValue, b.W - 62, 27);
    b.Static(kOwnRankStatic, b.W - 62, 47);
    b.Hide(kOwnValue);
    b.Hide(kOwnRankStatic);
    b.Finish(false);
    // Needs the four reward boxes made above; a missing box makes its records be skipped.
    FillRewardLists(m_Window);
    b.SetText(kOwnRankStatic, u"");
    b.SetText(kOwnValue, u"0");
}

bool CADRaidRanking::RequestRanking(int kind) {
    uint8_t r[16];
    if (!InitRecord(1843, r, sizeof r)) return false;
    // The kind goes in as 4 bytes at byte 12: 1 asks for the ranking, 2 for the cut line.
    const int32_t k = kind;
    std::memcpy(r + 12, &k, 4);
    g_FieldServer.Send(r, sizeof r);
    m_bDataReady = false;
    // The pages read the reply's lists at once: the main thread gives the reply this long.
    plat::clock::Sleep(kRequestWaitMs);
    return true;
}

void CADRaidRanking::Open(bool show) {
    m_Window.SetVisible(show);
    ShowResultTab();
    m_Window.CenterOnScreen(0, 0);
    m_Window.UpdateRects();
}

void CADRaidRanking::ShowResultTab() { ApplyRaidView(m_Window, VResult); }
void CADRaidRanking::ShowRewardTab() { ApplyRaidView(m_Window, VReward); }
void CADRaidRanking::ShowHelpTab() { ApplyRaidView(m_Window, VHelp); }
void CADRaidRanking::ShowTopRank() { ApplyRaidView(m_Window, VTopRank); }
void CADRaidRanking::ShowCutLine() { ApplyRaidView(m_Window, VCutLine); }
void CADRaidRanking::ShowRankReward() { ApplyRaidView(m_Window, VRankReward); }
void CADRaidRanking::ShowPointReward() { ApplyRaidView(m_Window, VPointReward); }

void CADRaidRanking::ShowOwnValues(int32_t rank, int64_t valueD, int32_t percent) {
    SetRaidStatic(m_Window, kOwnRankStatic, RaidNumber(rank));
    SetRaidStatic(m_Window, kOwnValue, RaidNumber(valueD));
    // The bar draws this share of its width: a value outside 0-100 would reach past the picture.
    m_nHealthPercent = percent < 0 ? 0 : (percent > 100 ? 100 : percent);
    // A percent of 130 is kept as 100 and -5 as 0, and the text shows the kept value.
    SetRaidStatic(m_Window, kHealth, RaidNumber(m_nHealthPercent) + u"%");
}

void CADRaidRanking::OnRanking(const uint8_t* record, int size) {
    m_bDataReady = true;
    const RaidReply r{record, size};
    const RaidColumns& c = kRankingColumns;
    // Element 0 of every array is the player's own line; the ranked rows start at 1.
    m_nOwnRank = r.At<int32_t>(c.ranks);
    const std::u16string own = RaidName(r.Name(c.names));
    std::memset(m_szOwnName, 0, sizeof m_szOwnName);
    // At most kNameBytes - 1 characters go in and copy writes no terminator; the zeros set just
    // before end the text.
    own.copy(m_szOwnName, kNameBytes - 1);
    m_nOwnValueA = r.At<int32_t>(c.valuesA);
    m_nOwnValueB = r.At<int32_t>(c.valuesB);
    m_nOwnValueC = r.At<int64_t>(c.valuesC);
    m_nOwnValueD = r.At<int64_t>(c.valuesD);
    if (auto* list = static_cast<CGUIListControl*>(m_Window.GetControl(kRankList, GUI_CONTROL_LISTCONTROL))) {
        list->RemoveAllItems();
        for (int i = 1; i < c.elements; ++i) {
            const char* name = r.Name(c.names + kNameBytes * i);
            // An empty name marks an unused element; the loop goes on, as later ones may be
            // filled.
            if (!name || name[0] == 0) continue;
            // Stops when no row was made: GetSize() - 1 would then be an earlier row, and its
            // cells would be overwritten.
            if (list->AddItem(RaidNumber(r.At<int32_t>(c.ranks + 4 * i)).c_str(), kRankColour, 0, 0) < 0) break;
            const int row = list->GetSize() - 1;
            list->SetItemText(row, 1, RaidName(name).c_str());
            list->SetItemText(row, 2, RaidNumber(r.At<int32_t>(c.valuesA + 4 * i)).c_str());
            list->SetItemText(row, 3, RaidNumber(r.At<int32_t>(c.valuesB + 4 * i)).c_str());
            list->SetItemText(row, 4, RaidNumber(r.At<int64_t>(c.valuesC + 8 * i)).c_str());
            list->SetItemText(row, 5, RaidNumber(r.At<int64_t>(c.valuesD + 8 * i)).c_str());
        }
        list->UpdateRects();
    } else {
        g_Log.Write("raid ranking without its list: the rows are left out");
    }
    // Outside the list branch, so the own values show even when the list is missing.
    ShowOwnValues(m_nOwnRank, m_nOwnValueD, r.At<int32_t>(c.percent));
}

void CADRaidRanking::OnCutLine(const uint8_t* record, int size) {
    const RaidReply r{record, size};
    const RaidColumns& c = kCutLineColumns;
    if (auto* list = static_cast<CGUIListBoxMCol*>(m_Window.GetControl(kCutLineList, GUI_CONTROL_LISTBOX_MCOL))) {
        list->ClearList10();
        for (int i = 0; i < c.elements; ++i) {
            RaidRankEntry e;
            e.nRank = r.At<int32_t>(c.ranks + 4 * i);
            const char* name = r.Name(c.names + kNameBytes * i);
            // An element without a name is still added, with its rank alone, so entry i stays
            // element i.
            if (name && name[0] != 0) {
                std::memcpy(e.szName, name, kNameBytes);
                // The field may fill all its bytes, so the terminator goes in one past them.
                e.szName[kNameBytes] = 0;
                e.nValue1 = r.At<int32_t>(c.valuesA + 4 * i);
                e.nValue2 = r.At<int32_t>(c.valuesB + 4 * i);
                e.nValue3 = r.At<int64_t>(c.valuesC + 8 * i);
                e.nValue4 = r.At<int64_t>(c.valuesD + 8 * i);
            }
            list->AddList10Item(i, e);
        }
        list->UpdateRects();
    } else {
        g_Log.Write("raid cut line without its list: the rows are left out");
    }
    ShowOwnValues(r.At<int32_t>(c.ranks), r.At<int64_t>(c.valuesD), r.At<int32_t>(c.percent));
}

void RecreateADRaidRanking() {
    delete g_pADRaidRanking;
    // Only made here: LoadSprites and Build are left to the caller.
    g_pADRaidRanking = new CADRaidRanking;
}

void DeleteADRaidRanking() {
    delete g_pADRaidRanking;
    g_pADRaidRanking = nullptr;
}

void OnADRaidRankingEvent(int event, int controlId, CGUIControl*& control) {
    CADRaidRanking* raid = g_pADRaidRanking;
    if (!raid) return;
    // The tabs are radio buttons and answer their change; the two buttons answer a click.
    // Its close button is the close handler's.
    if (controlId == 71985 && event != EVENT_BUTTON_CLICKED) return;
    switch (controlId) {
    case 71985:
        // Sleeps for the reply before the window opens, so the click is followed by a pause.
        raid->RequestRanking(1);
        raid->Open(true);
        if (CGUIDialog* npc = FindGameDialog(40000)) npc->SetVisible(false);
        break;
    case kResultTab:
        raid->RequestRanking(1);
        raid->ShowResultTab();
        break;
    // No request: the reward pages show what Build put in.
    case kRewardTab: raid->ShowRewardTab(); break;
    case kHelpTab: raid->ShowHelpTab(); break;
    case kTopRank:
        raid->RequestRanking(1);
        raid->ShowTopRank();
        break;
    case 71970:
        // Kind 2 is answered through OnCutLine, which fills the list this view shows.
        raid->RequestRanking(2);
        raid->ShowCutLine();
        break;
    case kRankReward: raid->ShowRankReward(); break;
    case kPointReward: raid->ShowPointReward(); break;
    default: break;
    }
}
