/*
 * Answers the game's questions to its tables and owns the global pointers through which they are
 * reached. An accessor finds its record by key, by a test among the records of one key, or by
 * walking the table until a test returns true, and then reads a field of it. Missing records and
 * missing texts mostly end in a fallback value, and some lookups also show a box. Effects on the
 * interface go through registered hooks, and DeleteGameTables ends the life of most tables.
 */
#include "tables/TblClasses.h"

#include <string>

#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "platform/Crt.h"
#include "tables/StringTbl.h"
#include "tables/TblConstructor.h"
#include "tables/TblIo.h"
#include "tables/TblText.h"

// The constructors of the classes with accessors; the others are in Tbl*Tables.cpp.
VD_TBL_CTOR(GameTipTbl)
VD_TBL_CTOR(SkillAttrTbl)
VD_TBL_CTOR(JobBaseTbl)
VD_TBL_CTOR(JobGrowthTbl)
VD_TBL_CTOR(ConditionTbl)
VD_TBL_CTOR(PocketInfoTbl)
VD_TBL_CTOR(SetequipitemTbl)
VD_TBL_CTOR(SetequipitemTblValue)
VD_TBL_CTOR(MapTbl)
VD_TBL_CTOR(NPCNameTbl)
VD_TBL_CTOR(ResourcePathTbl)
VD_TBL_CTOR(CashShopRollingMsgTbl)
VD_TBL_CTOR(ChatBuffTbl)
VD_TBL_CTOR(TitleTbl)
VD_TBL_CTOR(YangYakTextTbl)
VD_TBL_CTOR(IndunUiInfo)
VD_TBL_CTOR(DisuseTbl)
VD_TBL_CTOR(GuildbenefitsTbl)
VD_TBL_CTOR(NestOfAncientDragonReward)
VD_TBL_CTOR(TgaAvatarlist)

FilterTbl::FilterTbl(const char16_t* file) : CTblTable(file, kTblKeyColumn) {}


const char16_t g_szTblNonData[] = u"NonData";
const char g_szTblNonDataA[] = "NonData";

GameTipTbl* g_pGameTipTbl = nullptr;
FortuneBaseTbl* g_pFortuneBaseTbl = nullptr;
FortuneTextTbl* g_pFortuneTextTbl = nullptr;
SkillAttrTbl* g_pSkillAttrTbl = nullptr;
RecycleTbl* g_pRecycleTbl = nullptr;
AuctionBuyCtrlTbl* g_pAuctionBuyCtrlTbl = nullptr;
AuctionSellCtrlTbl* g_pAuctionSellCtrlTbl = nullptr;
JobBaseTbl* g_pJobBaseTbl = nullptr;
JobGrowthTbl* g_pJobGrowthTbl = nullptr;
ConditionTbl* g_pConditionTbl = nullptr;
PocketInfoTbl* g_pPocketInfoTbl = nullptr;
WeaponAccTbl* g_pWeaponAccTbl = nullptr;
ThemeTbl* g_pThemeTbl = nullptr;
LearnSkillTbl* g_pLearnSkillTbl = nullptr;
SetequipitemTbl* g_pSetequipitemTbl = nullptr;
SetequipitemTblValue* g_pSetequipitemTblValue = nullptr;
FilterTbl* g_pChatFilterTbl = nullptr;
FilterTbl* g_pNameFilterTbl = nullptr;
MapTbl* g_pMapTbl = nullptr;
NPCNameTbl* g_pNPCNameTbl = nullptr;
ResourcePathTbl* g_pResourcePathTbl = nullptr;
CashShopRollingMsgTbl* g_pCashShopRollingMsgTbl = nullptr;
MantleTbl* g_pMantleTbl = nullptr;
MantleFrmTbl* g_pMantleFrmTbl = nullptr;
ChatBuffTbl* g_pChatBuffTbl = nullptr;
TitleTbl* g_pTitleTbl = nullptr;
YangYakTextTbl* g_pYangYakTextTbl = nullptr;
DailyMissionTbl* g_pDailyMissionTbl = nullptr;
IndunUiInfo* g_pIndunUiInfo = nullptr;
EnchantEffectTbl* g_pEnchantEffectTbl = nullptr;
ListQuestTbl* g_pListQuestTbl = nullptr;
SkillEffectTbl* g_pSkillEffectTbl = nullptr;
GiftPocketTbl* g_pGiftPocketTbl = nullptr;
DisuseTbl* g_pDisuseTbl = nullptr;
EquipEleTbl* g_pEquipEleTbl = nullptr;
EquipelEmentrelationTbl* g_pEquipelEmentrelationTbl = nullptr;
TitleNicknameTbl* g_pTitleNicknameTbl = nullptr;
GuildbenefitsTbl* g_pGuildbenefitsTbl = nullptr;
RankingEventTbl* g_pRankingEventTbl = nullptr;
UpgradeEquipTbl* g_pUpgradeEquipTbl = nullptr;
EquipRefineTbl* g_pEquipRefineTbl = nullptr;
ConvenientFunctionTbl* g_pConvenientFunctionTbl = nullptr;
NpcStorelTbl* g_pNpcStorelTbl = nullptr;
NpcStoreItemTbl* g_pNpcStoreItemTbl = nullptr;
NestOfAncientDragonReward* g_pNestOfAncientDragonReward = nullptr;
TgaAvatarlist* g_pTgaAvatarlist = nullptr;
LetterQuestTbl* g_pLetterQuestTbl = nullptr;
InterGrationEventUIInfoTbl* g_pInterGrationEventUIInfoTbl = nullptr;
DonateStoneEventInfoTbl* g_pDonateStoneEventInfoTbl = nullptr;
LevelUpEventTbl* g_pLevelUpEventTbl = nullptr;
TaehwaSlotTbl* g_pTaehwaSlotTbl = nullptr;
EnchantAccTbl* g_pEnchantAccTbl = nullptr;
EquipGrowupTbl* g_pEquipGrowupTbl = nullptr;

namespace {

// Takes the pointer by reference so that the global itself is cleared. A table that was never
// created is null here and deleting it does nothing, and a second shutdown call finds only cleared
// pointers.
template <typename T>
void Delete(T*& p) {
    delete p;
    p = nullptr;
}

}  // namespace

// Record pointers taken from these tables must not be used after this call. FindTitle and the
// avatar checks test their global for null, so they still answer afterwards, with the empty text
// and false.
void DeleteGameTables() {
    Delete(g_pGameTipTbl);
    Delete(g_pSkillAttrTbl);
    Delete(g_pRecycleTbl);
    Delete(g_pAuctionBuyCtrlTbl);
    Delete(g_pAuctionSellCtrlTbl);
    Delete(g_pJobBaseTbl);
    Delete(g_pJobGrowthTbl);
    Delete(g_pConditionTbl);
    Delete(g_pPocketInfoTbl);
    Delete(g_pWeaponAccTbl);
    Delete(g_pThemeTbl);
    Delete(g_pLearnSkillTbl);
    Delete(g_pSetequipitemTbl);
    Delete(g_pSetequipitemTblValue);
    Delete(g_pChatFilterTbl);
    Delete(g_pNameFilterTbl);
    Delete(g_pMapTbl);
    Delete(g_pNPCNameTbl);
    Delete(g_pResourcePathTbl);
    Delete(g_pMantleTbl);
    Delete(g_pMantleFrmTbl);
    Delete(g_pChatBuffTbl);
    Delete(g_pTitleTbl);
    Delete(g_pYangYakTextTbl);
    Delete(g_pDailyMissionTbl);
    Delete(g_pIndunUiInfo);
    Delete(g_pEnchantEffectTbl);
    Delete(g_pListQuestTbl);
    Delete(g_pSkillEffectTbl);
    Delete(g_pGiftPocketTbl);
    Delete(g_pDisuseTbl);
    Delete(g_pEquipEleTbl);
    Delete(g_pEquipelEmentrelationTbl);
    Delete(g_pTitleNicknameTbl);
    Delete(g_pGuildbenefitsTbl);
    Delete(g_pRankingEventTbl);
    Delete(g_pUpgradeEquipTbl);
    Delete(g_pEquipRefineTbl);
    Delete(g_pConvenientFunctionTbl);
    Delete(g_pNpcStorelTbl);
    Delete(g_pNpcStoreItemTbl);
    Delete(g_pNestOfAncientDragonReward);
    Delete(g_pTgaAvatarlist);
    Delete(g_pLetterQuestTbl);
    Delete(g_pInterGrationEventUIInfoTbl);
    Delete(g_pDonateStoneEventInfoTbl);
    Delete(g_pLevelUpEventTbl);
    Delete(g_pTaehwaSlotTbl);
    Delete(g_pEquipGrowupTbl);
}

namespace {

// The digits and the minus sign are ASCII, so widening each char on its own gives correct UTF-16.
std::u16string Num(int v) {
    std::string s = std::to_string(v);
    return std::u16string(s.begin(), s.end());
}

// Takes a pointer to the field so that a missing record (null field) and a record without text
// share one fallback. Callers must test the record before they form the field's address, as the
// accessors below do.
template <typename Tbl>
const char16_t* TextOr(const Tbl& tbl, const TblText* field, const char16_t* fallback) {
    const char16_t* t = field ? tbl.Text(*field) : nullptr;
    return t ? t : fallback;
}

// Draws a random id over the record count; an empty table has none to draw.
int DrawId(int count, int offset) {
    if (count <= 0) return -1;
    // With 10 records, offset 1 gives ids 1 to 10 and offset 0 gives ids 0 to 9. The draw counts
    // records and does not look at their ids, so a gap in the numbering can yield an id that no
    // record has.
    return plat::Rand() % count + offset;
}

}  // namespace

// The load has to come before Count, which sets the range of the draw. Tips are expected to be
// numbered from 1 without gaps; a drawn id with no record gives NonData.
const char16_t* GameTipTbl::String() {
    EnsureLoaded();
    int id = DrawId(Count(), 1);
    if (id < 0) return g_szTblNonData;
    const TB_GAMETIP* rec = Find(id);
    return TextOr(*this, rec ? &rec->szTip : nullptr, g_szTblNonData);
}

const char16_t* CashShopRollingMsgTbl::String() {
    EnsureLoaded();
    // These messages are numbered from 0, unlike the tips, so the offset differs.
    int id = DrawId(Count(), 0);
    if (id < 0) return g_szTblNonData;
    const TB_CASHSHOP_ROLLINGMSG* rec = Find(id);
    return TextOr(*this, rec ? &rec->szMsg : nullptr, g_szTblNonData);
}

const char16_t* SkillAttrTbl::GetName(int id) {
    const TB_SKILLATTRIBUTE* rec = Find(id);
    return TextOr(*this, rec ? &rec->szName : nullptr, g_szTblNonData);
}

bool SkillAttrTbl::IsShow(int id) {
    const TB_SKILLATTRIBUTE* rec = Find(id);
    if (!rec) {
        TblMessageBox(u"SkillAttrTbl::IsShow BLANK [nID : " + Num(id) + u"]", u"Table Error");
        return false;
    }
    return rec->byShow != 0;
}

bool SkillAttrTbl::InvalidJob(int id, int job) {
    const TB_SKILLATTRIBUTE* rec = Find(id);
    if (!rec) {
        TblMessageBox(u"SkillAttrTbl::InvalidJob BLANK [nID : " + Num(id) + u"]", u"Table Error");
        return false;
    }
    // Keeps the shift within 0 to 31, where it is defined for a 32-bit value; job 33 would test
    // bit 1. A set bit makes the result true, so a mask of 5 gives true for jobs 0 and 2 and false
    // for job 1.
    unsigned bit = static_cast<unsigned>(job) & 31u;
    return ((static_cast<uint32_t>(rec->wJobMask) >> bit) & 1u) != 0;
}

const char16_t* JobBaseTbl::GetName(int id) {
    const TB_JOBBASE* rec = Find(id);
    return TextOr(*this, rec ? &rec->szName : nullptr, g_szTblNonData);
}

// The class and the two steps are not the table's key, so the records are walked and the first one
// that matches all three gives the name.
const char16_t* JobGrowthTbl::GetName(int cls, int first, int second) {
    const TB_JOBGROWTH* rec = Walk([&](const TB_JOBGROWTH& r) {
        return r.byClass == cls && r.byFirstStep == first && r.bySecondStep == second;
    });
    return TextOr(*this, rec ? &rec->szName : nullptr, g_szTblNonData);
}

// Selects the record exactly as GetName does and reads its second name, so a change to the
// matching belongs in both.
const char16_t* JobGrowthTbl::GetSecondName(int cls, int first, int second) {
    const TB_JOBGROWTH* rec = Walk([&](const TB_JOBGROWTH& r) {
        return r.byClass == cls && r.byFirstStep == first && r.bySecondStep == second;
    });
    return TextOr(*this, rec ? &rec->szSecondName : nullptr, g_szTblNonData);
}

const char16_t* ConditionTbl::GetName(int id) {
    const TB_CONDITION* rec = Find(id);
    return TextOr(*this, rec ? &rec->szName : nullptr, g_szTblNonData);
}

// Several records can share an id, and the link slot tells them apart. Callers must handle null,
// because a missing slot is reported by a box only to game masters.
TB_POCKETINFOTABLE* PocketInfoTbl::FindSlot(int id, int linkSlot) {
    TB_POCKETINFOTABLE* rec = FindInKey(id, [&](const TB_POCKETINFOTABLE& r) {
        return r.nID == id && r.byLinkSlot == linkSlot;
    });
    if (!rec && IsGameMaster())
        TblMessageBox(u"nId = " + Num(id) + u" / linkSlot = " + Num(linkSlot), u"TB_POCKETINFOTABLE Error");
    return rec;
}

// Goes from an item back to its set, against the direction of the key, hence the walk. An item
// listed in several sets gives the first one met, and an item in no set gives -1.
int SetequipitemTbl::GetSetId(int item) {
    const TB_SETEQUIPITEM* rec = Walk([&](const TB_SETEQUIPITEM& r) { return r.nItemID == item; });
    return rec ? static_cast<int>(rec->nID) : -1;
}

int SetequipitemTbl::CountItems(int set) {
    int n = 0;
    Walk([&](const TB_SETEQUIPITEM& r) {
        if (r.nID == set) ++n;
        // Returning false keeps the walk going, so every record is counted; true would stop it at
        // the first match.
        return false;
    });
    return n;
}

// A set can have several value records; the name comes from the first one met.
const char16_t* SetequipitemTblValue::GetName(int set) {
    const TB_SETEQUIPITEMVALUE* rec = Walk([&](const TB_SETEQUIPITEMVALUE& r) { return r.nID == set; });
    return TextOr(*this, rec ? &rec->szName : nullptr, g_szTblNonData);
}

// The theme is the key and the stage is compared only among that theme's records; null when the
// pair is not listed.
TB_MAP* MapTbl::FindMap(int theme, int stage) {
    return FindInKey(theme, [&](const TB_MAP& r) { return r.nStage == stage; });
}

const char16_t* MapTbl::GetMapName(int theme, int stage) {
    const TB_MAP* rec = FindMap(theme, stage);
    return TextOr(*this, rec ? &rec->szName : nullptr, g_szTblNonData);
}

const char16_t* NPCNameTbl::GetName(int kind) {
    // This fallback differs from the shared constant in its letter case and its address, so a
    // comparison with g_szTblNonData does not recognise it.
    static const char16_t s_szNondata[] = u"Nondata";
    const TB_NPC* rec = Find(kind);
    return TextOr(*this, rec ? &rec->szName : nullptr, s_szNondata);
}

// An unknown kind counts as shown and raises no box, whereas SkillAttrTbl::IsShow answers false
// and reports it.
bool NPCNameTbl::IsShowName(int kind) {
    const TB_NPC* rec = Find(kind);
    return rec ? rec->byShowName != 0 : true;
}

// The name must already be lowered, since the map compares exactly. Call this only once the table
// has loaded: the index is built a single time, so records added later would never be found
// through it.
const TB_RESOURCE_PATH* ResourcePathTbl::FindByFile(const std::u16string& lowered) {
    if (!m_bByFileMade) {
        for (const auto& e : Index()) {
            if (!e.second) continue;
            const char16_t* name = Text(e.second->szFile);
            std::u16string key = name ? name : u"";
            // Lowers the key in place before it moves into the map, so "Main.TGA" and "main.tga"
            // become one entry.
            ToLowerAsciiW(key.data());
            m_ByFile.emplace(std::move(key), e.second);  // an earlier record of the name stays
        }
        m_bByFileMade = true;
    }
    const auto it = m_ByFile.find(lowered);
    return it == m_ByFile.end() ? nullptr : it->second;
}

// Null means that no record names the file, and a box has been shown; an empty text means that the
// record exists but has no folder. The box shows the name as the caller wrote it, not the lowered
// form.
const char16_t* ResourcePathTbl::GetFolder(const char16_t* file) {
    // Whole names are compared, however long, so a long name never overruns or aliases.
    std::u16string wanted = file ? file : u"";
    ToLowerAsciiW(wanted.data());
    // Until the table has loaded, each lookup tries the load again and walks what it holds.
    const TB_RESOURCE_PATH* rec =
        IsLoaded() ? FindByFile(wanted)
                   : Walk([&](const TB_RESOURCE_PATH& r) { return EqualsLoweredAsciiW(Text(r.szFile), wanted); });
    if (!rec) {
        TblMessageBox(u"FilePathNon [" + std::u16string(file ? file : u"") + u"]", u"Error");
        return nullptr;
    }
    const char16_t* folder = Text(rec->szFolder);
    return folder ? folder : u"";
}

char16_t* ResourcePathTbl::GetPath(char16_t* buffer, const char16_t* file, size_t cap) {
    // Returns before the lookup, so an unusable buffer raises no box for a missing file.
    if (!buffer || cap == 0) return buffer;
    const char16_t* folder = GetFolder(file);
    // A missing folder leaves a placeholder, so the later open fails and its caller reports it.
    std::u16string rel = u"Ui/" + std::u16string(folder ? folder : u"(null)") + u"/" +
                         std::u16string(file ? file : u"");
    // For file "a.tga" in folder "Main" the relative path is "Ui/Main/a.tga".
    std::u16string path = TblLocalePath(rel);
    // One character is kept for the terminator: a cap of 128 takes at most 127 characters, and a
    // longer path is cut off.
    size_t n = std::min(path.size(), cap - 1);
    path.copy(buffer, n);
    buffer[n] = 0;
    return buffer;
}

// The wanted text is narrow, so each record's text is converted to the client code page before the
// comparison. The first match decides: if it is disabled the result is 0, the same as for no
// match, even when a later record has the same text.
int ChatBuffTbl::FindBuff(const char* text) {
    std::string wanted = text ? text : "";
    char buf[256];
    const TB_CHATBUFF* rec = Walk([&](const TB_CHATBUFF& r) {
        const char16_t* t = Text(r.szText);
        TblWideToClientCodePage(t ? t : u"", buf, sizeof buf);
        return wanted == buf;
    });
    return rec && rec->byEnable != 0 ? rec->nID : 0;
}

// Matches the first text of a title exactly and returns its second. A null argument is searched
// for as the empty text, but a record whose first text is missing never matches.
const char16_t* TitleTbl::FindTitle(const char16_t* text) {
    static const char16_t s_szEmpty[] = u"";
    if (!g_pTitleTbl) return s_szEmpty;
    std::u16string_view wanted = text ? text : u"";
    const TB_TITLE* rec = g_pTitleTbl->Walk([&](const TB_TITLE& r) {
        const char16_t* t = g_pTitleTbl->Text(r.szFirst);
        return t && wanted == t;
    });
    return TextOr(*g_pTitleTbl, rec ? &rec->szSecond : nullptr, s_szEmpty);
}

// Here n counts from 0 among the records of the wanted kind only. With kinds 1, 2, 1, 1 in walk
// order, n = 1 and kind = 1 select the third record. A negative n, or one past the last such
// record, gives NonData.
const char16_t* YangYakTextTbl::GetText(int n, int kind) {
    int seen = 0;
    const TB_YANGYAKTEXT* rec = Walk([&](const TB_YANGYAKTEXT& r) {
        if (r.byKind != kind) return false;
        return seen++ == n;
    });
    return TextOr(*this, rec ? &rec->szText : nullptr, g_szTblNonData);
}

namespace {
TblInterfaceHooks g_TblInterfaceHooks;
}  // namespace

// Copies the hooks and replaces both at once; passing a default-made value unregisters them.
void SetTblInterfaceHooks(const TblInterfaceHooks& hooks) { g_TblInterfaceHooks = hooks; }

TB_INDUNUIINFO* IndunUiInfo::FindByControl(int controlId) {
    return Walk([&](const TB_INDUNUIINFO& r) { return r.wControlID == controlId; });
}

// Calls the hook for every record with a non-zero group. The test always returns false so that the
// walk does not end at the first button.
void IndunUiInfo::HideGroupedButtons() {
    Walk([&](const TB_INDUNUIINFO& r) {
        if (r.byGroup != 0)
            if (g_TblInterfaceHooks.HideDungeonButton) g_TblInterfaceHooks.HideDungeonButton(r.wControlID);
        return false;
    });
}

// Two kinds of record can bar an item, and both apply only while the current theme and stage lie
// within the record's bounds. The walk ends at the first record that bars it; whether the player
// is told depends on which rule matched.
bool DisuseTbl::IsDisused(int item) {
    bool notice = false;
    const TB_DISUSE* rec = Walk([&](const TB_DISUSE& r) {
        // Both ends of each range count, so a record for a single theme has equal minimum and
        // maximum.
        bool here = g_nTheme >= r.sThemeMin && g_nTheme <= r.sThemeMax && g_nStage >= r.sStageMin &&
                    g_nStage <= r.sStageMax;
        if (r.byKind == 4 && r.nID > 4000 && r.nID < 5000) {
            if (!here) return false;
            // With no lower bound the record names one item, and the assignment both stores the
            // notice flag and gives the walk its answer.
            if (r.nItemLow == 0) return notice = (r.nItemID == item);
            // Otherwise the record covers a range with both ends included: low 100 and nItemID 200
            // bar items 100 to 200. The notice flag stays false, so a range match bars the item
            // silently.
            return r.nItemLow <= item && item <= r.nItemID;
        }
        if (r.byKind == 5 && here && r.nItemID == item) return notice = true;
        return false;
    });
    // The notice is optional, and the result below does not depend on it: without a hook the item
    // is still reported as disused.
    if (rec && notice && g_TblInterfaceHooks.ShowDisusedNotice)
        g_TblInterfaceHooks.ShowDisusedNotice(g_pStringTbl ? g_pStringTbl->String(1090073) : g_szTblNonData);
    return rec != nullptr;
}

TB_GUILDBENEFITS* GuildbenefitsTbl::FindBenefit(int type, int level) {
    return Walk([&](const TB_GUILDBENEFITS& r) { return r.byType == type && r.byLevel == level; });
}

// A missing benefit costs 0, so callers that must tell it from a free one need FindBenefit.
int64_t GuildbenefitsTbl::GetCost(int type, int level) {
    const TB_GUILDBENEFITS* rec = FindBenefit(type, level);
    return rec ? rec->nCost : 0;
}

TB_GUILDBENEFITS* GuildbenefitsTbl::GetBenefitAt(int position) {
    EnsureLoaded();
    // Loading can fail, so the flag is tested again before the index is used.
    if (!IsLoaded() || position < 0 || static_cast<size_t>(position) >= Index().size()) return nullptr;
    return Index()[static_cast<size_t>(position)].second;
}

TB_NESTOFANCIENTDRAGONREWARD* NestOfAncientDragonReward::FindReward(int id) {
    return Walk([&](const TB_NESTOFANCIENTDRAGONREWARD& r) { return r.nID == id; });
}

namespace {
// An item can have separate records for each flag, so both values have to match in the same
// record. Without the table the answer is false.
bool HasTgaAvatar(int item, int flag) {
    if (!g_pTgaAvatarlist) return false;
    return g_pTgaAvatarlist->Walk([&](const TB_TGAAVATARLIST& r) {
        return r.nItemID == item && r.byFlag == flag;
    }) != nullptr;
}
}  // namespace

bool IsTgaAvatarFlagged(int item) { return HasTgaAvatar(item, 1); }
// True only for a record with flag 0; an item listed with flag 1 alone gives false here.
bool FindTgaAvatar(int item) { return HasTgaAvatar(item, 0); }
