#pragma once
// The table classes: each binds one tb_*.tbl file to its record type and index kind.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "tables/CTblChart.h"
#include "tables/TblRecords.h"

inline constexpr const char16_t* kTblKeyColumn = u"nID";

// The not-found texts, one constant each, shared by every accessor.
extern const char16_t g_szTblNonData[];
extern const char g_szTblNonDataA[];

// Constructors are defined in TblClasses.cpp: inline ones would make every file that includes
// this header instantiate each table's loader, index and destructor.
#define VD_TBL_CLASS(Name, Record, Index, File, ...)                              \
    class Name : public CTblTable<Record, Index<Record> __VA_OPT__(, ) __VA_ARGS__> { \
    public:                                                                       \
        static constexpr const char16_t* kFile = File;                            \
        Name();

// Classes with accessors.
VD_TBL_CLASS(GameTipTbl, TB_GAMETIP, TblMap, u"tb_GameTip.tbl", 4)
    // A random tip: id rand() mod count + 1.
    const char16_t* String();
};
VD_TBL_CLASS(SkillAttrTbl, TB_SKILLATTRIBUTE, TblMap, u"tb_SkillAttribute.tbl", 2)
    const char16_t* GetName(int id);
    bool IsShow(int id);
    bool InvalidJob(int id, int job);
};
VD_TBL_CLASS(JobBaseTbl, TB_JOBBASE, TblMap, u"tb_JobBase.tbl", 4)
    const char16_t* GetName(int id);
};
VD_TBL_CLASS(JobGrowthTbl, TB_JOBGROWTH, TblMap, u"tb_JobGrowth.tbl", 4, 8)
    const char16_t* GetName(int cls, int first, int second);
    const char16_t* GetSecondName(int cls, int first, int second);
};
VD_TBL_CLASS(ConditionTbl, TB_CONDITION, TblMap, u"tb_Condition.tbl", 2, 8)
    const char16_t* GetName(int id);
};
VD_TBL_CLASS(PocketInfoTbl, TB_POCKETINFOTABLE, TblMultiMap, u"tb_PocketInfo.tbl")
    TB_POCKETINFOTABLE* FindSlot(int id, int linkSlot);
};
VD_TBL_CLASS(SetequipitemTbl, TB_SETEQUIPITEM, TblMultiMap, u"tb_SetEquipItem.tbl")
    int GetSetId(int item);
    int CountItems(int set);
};
VD_TBL_CLASS(SetequipitemTblValue, TB_SETEQUIPITEMVALUE, TblMultiMap, u"tb_SetEquipItemValue.tbl", 9, 13, 17)
    const char16_t* GetName(int set);
};
VD_TBL_CLASS(MapTbl, TB_MAP, TblMultiMap, u"tb_Map.tbl", 8, 12, 16, 20)
    TB_MAP* FindMap(int theme, int stage);
    const char16_t* GetMapName(int theme, int stage);
};
VD_TBL_CLASS(NPCNameTbl, TB_NPC, TblMap, u"tb_npc.tbl", 4)
    const char16_t* GetName(int kind);
    bool IsShowName(int kind);
};
VD_TBL_CLASS(ResourcePathTbl, TB_RESOURCE_PATH, TblMap, u"tb_ResourceDir.tbl", 6, 10)
    // Sub-folder under "Ui" of a user-interface file, ASCII letters compared without case.
    const char16_t* GetFolder(const char16_t* file);
    // The locale path of the file in its sub-folder, into buffer (cap characters).
    char16_t* GetPath(char16_t* buffer, const char16_t* file, size_t cap = 128);

private:
    // Every interface picture asks for its folder, and the table lists them all: the records
    // by lowered file name, the first in key order for a name listed twice, made at the first
    // lookup after the table loaded (its records stay where they are until it is deleted).
    const TB_RESOURCE_PATH* FindByFile(const std::u16string& lowered);
    std::unordered_map<std::u16string, const TB_RESOURCE_PATH*> m_ByFile;
    bool m_bByFileMade = false;
};
VD_TBL_CLASS(CashShopRollingMsgTbl, TB_CASHSHOP_ROLLINGMSG, TblMap, u"tb_CashShopRollingMsg.tbl", 4)
    // A random message: id rand() mod count.
    const char16_t* String();
};
VD_TBL_CLASS(ChatBuffTbl, TB_CHATBUFF, TblMap, u"tb_ChatBuff.tbl", 5)
    int FindBuff(const char* text);
};
VD_TBL_CLASS(TitleTbl, TB_TITLE, TblMap, u"tb_Title.tbl", 2, 6)
    // Reads g_pTitleTbl; the empty text when there is no such table.
    static const char16_t* FindTitle(const char16_t* text);
};
VD_TBL_CLASS(YangYakTextTbl, TB_YANGYAKTEXT, TblMap, u"tb_YangyakText.tbl", 5, 14)
    const char16_t* GetText(int n, int kind);
};
// What two tables ask of the interface: hiding a grouped button of the instance-dungeon window,
// and the notice that an item may not be used on this map. The interface registers them;
// without them nothing is hidden or shown.
struct TblInterfaceHooks {
    void (*HideDungeonButton)(int controlId) = nullptr;
    void (*ShowDisusedNotice)(const char16_t* text) = nullptr;
};
void SetTblInterfaceHooks(const TblInterfaceHooks& hooks);

VD_TBL_CLASS(IndunUiInfo, TB_INDUNUIINFO, TblMap, u"tb_IndunUiInfo.tbl", 9, 15, 19, 23, 27, 31, 65, 69)
    TB_INDUNUIINFO* FindByControl(int controlId);
    void HideGroupedButtons();
};
VD_TBL_CLASS(DisuseTbl, TB_DISUSE, TblMap, u"tb_DisUse.tbl")
    // True when the item may not be used on the current map.
    bool IsDisused(int item);
};
VD_TBL_CLASS(GuildbenefitsTbl, TB_GUILDBENEFITS, TblMap, u"tb_GuildBenefits.tbl", 7, 34, 38)
    TB_GUILDBENEFITS* FindBenefit(int type, int level);
    int64_t GetCost(int type, int level);
    // The record at a position in ascending id order; loads the table first. Null while it
    // cannot be loaded and for a position outside 0 to the record count - 1.
    TB_GUILDBENEFITS* GetBenefitAt(int position);
};
VD_TBL_CLASS(NestOfAncientDragonReward, TB_NESTOFANCIENTDRAGONREWARD, TblMap,
             u"tb_NestOfAncientDragonReward.tbl", 15)
    TB_NESTOFANCIENTDRAGONREWARD* FindReward(int id);
};
VD_TBL_CLASS(TgaAvatarlist, TB_TGAAVATARLIST, TblMap, u"tb_TgaAvatarList.tbl")
};

// FilterTbl takes its file from its creator.
class FilterTbl : public CTblTable<TB_CHATFILTER, TblMap<TB_CHATFILTER>, 4> {
public:
    explicit FilterTbl(const char16_t* file);
};

// Classes without accessors of their own.
VD_TBL_CLASS(FortuneBaseTbl, TB_FORTUNEBASE, TblMap, u"tb_FortuneBase.tbl", 13) };
VD_TBL_CLASS(FortuneTextTbl, TB_FORTUNETEXT, TblMap, u"tb_FortuneText.tbl", 2) };
VD_TBL_CLASS(RecycleTbl, TB_RECYCLE, TblMap, u"tb_RecipeList.tbl", 8, 20) };
VD_TBL_CLASS(AuctionBuyCtrlTbl, AUCTION_BUY_CTRL, TblMap, u"tb_AucTionSearch.tbl", 5) };
VD_TBL_CLASS(AuctionSellCtrlTbl, AUCTION_SELL_CTRL, TblMap, u"tb_AucTionSellList.tbl", 11) };
VD_TBL_CLASS(SocketTbl, TB_SOCKETTABLE, TblMap, u"tb_socket.tbl", 6) };
VD_TBL_CLASS(JobBalanceChartTbl, TB_JOBSTLV, TblMap, u"tb_JobStLv.tbl", 4) };
VD_TBL_CLASS(CharacterLevelUpChartTbl, TB_CHARACTERLEVELUP, TblMap, u"tb_CharacterLevelup.tbl", 0) };
VD_TBL_CLASS(CharacterStatusChartTbl, TB_CHARACTERSTATUS, TblMap, u"tb_CharacterStatus.tbl", 0) };
VD_TBL_CLASS(EmotionChartTbl, TB_EMOTICON, TblMap, u"tb_emoticon.tbl", 4) };
VD_TBL_CLASS(WeaponAccTbl, TB_WEAPONACC, TblMap, u"tb_WeaponAcc.tbl", 4) };
VD_TBL_CLASS(ThemeTbl, TB_THEME, TblMap, u"tb_theme.tbl") };
VD_TBL_CLASS(ExpChartTbl, TB_EXP, TblMap, u"tb_exp.tbl") };
VD_TBL_CLASS(HelpSayTbl, TB_HELPSAY, TblMap, u"tb_helpsay.tbl", 26) };
VD_TBL_CLASS(LearnSkillTbl, TB_LEARNSKILL, TblMap, u"tb_LearnSkill.tbl", 13, 17, 21, 25, 29) };
VD_TBL_CLASS(SelectboxTbl, TB_SELECTBOX, TblMultiMap, u"tb_selectbox.tbl") };
VD_TBL_CLASS(EquipEleTbl, TB_EQUIPELE, TblMap, u"tb_EquipElemental.tbl") };
VD_TBL_CLASS(ThemeStageTbl, TB_THEMESTAGE, TblMultiMap, u"tb_themestage.tbl", 8, 12) };
VD_TBL_CLASS(CashshopMenuTbl, TB_CASHSHOPMENU, TblMap, u"tb_CashshopMenu.tbl", 5) };
VD_TBL_CLASS(MantleTbl, TB_MANTLE, TblMap, u"tb_Mantle.tbl") };
VD_TBL_CLASS(MantleFrmTbl, TB_MANTLEFRM, TblMap, u"tb_MantleFrm.tbl") };
VD_TBL_CLASS(DailyMissionTbl, TB_DAYMISSION, TblMap, u"tb_Daymission.tbl") };
VD_TBL_CLASS(EnchantEffectTbl, TB_ENCHANTEFFECT, TblMap, u"tb_Enchanteffect.tbl") };
VD_TBL_CLASS(ListQuestTbl, TB_LISTQUEST, TblMap, u"tb_ListQuest.tbl", 18, 23, 27, 31, 35, 39, 44, 48, 52, 56, 60) };
VD_TBL_CLASS(RouletteTbl, TB_ROULETTE, TblMap, u"tb_Roulette.tbl") };
VD_TBL_CLASS(PersonalShopTbl, TB_PERSONALSHOPPOINT, TblMap, u"tb_PersonalShopPoint.tbl") };
VD_TBL_CLASS(SkillEffectTbl, TB_SKILLEFFECT, TblMap, u"tb_skilleffect.tbl") };
VD_TBL_CLASS(WorldMapDataTbl, TB_WORLDMAP, TblMap, u"tb_Worldmap.tbl", 22, 54, 58, 62, 66, 70, 74, 78, 82, 86,
             90, 94, 98, 102, 106, 110, 114, 118, 122, 126, 130, 134, 138, 142, 146) };
VD_TBL_CLASS(GiftPocketTbl, TB_GIFTPOCKET, TblMap, u"tb_GiftPocket.tbl", 33) };
VD_TBL_CLASS(EquipelEmentrelationTbl, TB_EQUIPELEMENTRELATION, TblMap, u"tb_EquipElementRelation.tbl") };
VD_TBL_CLASS(TitleNicknameTbl, TB_TITLENICKNAME, TblMap, u"tb_TitleNickName.tbl", 4, 39, 43) };
VD_TBL_CLASS(ComebackItemTbl, TB_COMEBACKITEM, TblMap, u"tb_ComeBackItem.tbl") };
VD_TBL_CLASS(RankingEventTbl, TB_RANKINGEVENT, TblMap, u"tb_RankingEvent.tbl", 14) };
VD_TBL_CLASS(UpgradeEquipTbl, TB_UPGRADEEQUIP, TblMap, u"tb_UpgradeEquip.tbl") };
VD_TBL_CLASS(EquipRefineTbl, TB_EQUIPREFINE, TblMap, u"tb_EquipRefine.tbl") };
VD_TBL_CLASS(ConvenientFunctionTbl, TB_CONVENIENTFUNCTION, TblMap, u"tb_ConvenientFunction.tbl", 16, 20) };
VD_TBL_CLASS(NpcStorelTbl, TB_NPCSTOREL, TblMap, u"tb_NpcStoreL.tbl", 21) };
VD_TBL_CLASS(NpcStoreItemTbl, TB_NPCSTOREITEM, TblMap, u"tb_NpcStoreItem.tbl") };
VD_TBL_CLASS(TaehwachainBuffTbl, TB_TAEHWALINKBUFF, TblMap, u"tb_TaehwaLinkBuff.tbl") };
VD_TBL_CLASS(LetterQuestTbl, TB_LETTERQUEST, TblMap, u"tb_LetterQuest.tbl", 12, 20, 32, 36) };
VD_TBL_CLASS(InterGrationEventUIInfoTbl, TB_INTERGRATIONEVENTUIINFO, TblMap, u"tb_IntergrationEventUiInfo.tbl") };
VD_TBL_CLASS(DonateStoneEventInfoTbl, TB_DONATESTONEEVENTINFO, TblMap, u"tb_donatestoneeventinfo.tbl") };
VD_TBL_CLASS(DonateStoneEventTimeTbl, TB_DONATESTONEEVENTTIME, TblMap, u"tb_donatestoneeventtime.tbl") };
VD_TBL_CLASS(LevelUpEventTbl, TB_LEVELUPEVENT, TblMap, u"tb_LevelUpEvent.tbl") };
VD_TBL_CLASS(TaehwaSlotTbl, TB_TAEHWASLOT, TblMap, u"tb_TaehwaSlot.tbl") };
VD_TBL_CLASS(EnchantAccTbl, TB_ENCHANTACC, TblMap, u"tb_EnchantAcc.tbl") };
VD_TBL_CLASS(EquipGrowupTbl, TB_UPGRADEITEM, TblMap, u"tb_UpgradeItem.tbl") };

#undef VD_TBL_CLASS

// Walks g_pTgaAvatarlist for a record of the item with flag 1 (or 0).
bool IsTgaAvatarFlagged(int item);
bool FindTgaAvatar(int item);

// Shutdown: deletes the table of every global pointer below that is still set and clears
// it, except FortuneBaseTbl, FortuneTextTbl and EnchantAccTbl, which live until the end,
// and CashShopRollingMsgTbl, which goes with the cash shop. The string table is not among them.
void DeleteGameTables();

// Global table pointers: empty at start, set by each creator, cleared by whoever deletes.
extern GameTipTbl* g_pGameTipTbl;
extern FortuneBaseTbl* g_pFortuneBaseTbl;
extern FortuneTextTbl* g_pFortuneTextTbl;
extern SkillAttrTbl* g_pSkillAttrTbl;
extern RecycleTbl* g_pRecycleTbl;
extern AuctionBuyCtrlTbl* g_pAuctionBuyCtrlTbl;
extern AuctionSellCtrlTbl* g_pAuctionSellCtrlTbl;
extern JobBaseTbl* g_pJobBaseTbl;
extern JobGrowthTbl* g_pJobGrowthTbl;
extern ConditionTbl* g_pConditionTbl;
extern PocketInfoTbl* g_pPocketInfoTbl;
extern WeaponAccTbl* g_pWeaponAccTbl;
extern ThemeTbl* g_pThemeTbl;
extern LearnSkillTbl* g_pLearnSkillTbl;
extern SetequipitemTbl* g_pSetequipitemTbl;
extern SetequipitemTblValue* g_pSetequipitemTblValue;
extern FilterTbl* g_pChatFilterTbl;
extern FilterTbl* g_pNameFilterTbl;
extern MapTbl* g_pMapTbl;
extern NPCNameTbl* g_pNPCNameTbl;
extern ResourcePathTbl* g_pResourcePathTbl;
extern CashShopRollingMsgTbl* g_pCashShopRollingMsgTbl;
extern MantleTbl* g_pMantleTbl;
extern MantleFrmTbl* g_pMantleFrmTbl;
extern ChatBuffTbl* g_pChatBuffTbl;
extern TitleTbl* g_pTitleTbl;
extern YangYakTextTbl* g_pYangYakTextTbl;
extern DailyMissionTbl* g_pDailyMissionTbl;
extern IndunUiInfo* g_pIndunUiInfo;
extern EnchantEffectTbl* g_pEnchantEffectTbl;
extern ListQuestTbl* g_pListQuestTbl;
extern SkillEffectTbl* g_pSkillEffectTbl;
extern GiftPocketTbl* g_pGiftPocketTbl;
extern DisuseTbl* g_pDisuseTbl;
extern EquipEleTbl* g_pEquipEleTbl;
extern EquipelEmentrelationTbl* g_pEquipelEmentrelationTbl;
extern TitleNicknameTbl* g_pTitleNicknameTbl;
extern GuildbenefitsTbl* g_pGuildbenefitsTbl;
extern RankingEventTbl* g_pRankingEventTbl;
extern UpgradeEquipTbl* g_pUpgradeEquipTbl;
extern EquipRefineTbl* g_pEquipRefineTbl;
extern ConvenientFunctionTbl* g_pConvenientFunctionTbl;
extern NpcStorelTbl* g_pNpcStorelTbl;
extern NpcStoreItemTbl* g_pNpcStoreItemTbl;
extern NestOfAncientDragonReward* g_pNestOfAncientDragonReward;
extern TgaAvatarlist* g_pTgaAvatarlist;
extern LetterQuestTbl* g_pLetterQuestTbl;
extern InterGrationEventUIInfoTbl* g_pInterGrationEventUIInfoTbl;
extern DonateStoneEventInfoTbl* g_pDonateStoneEventInfoTbl;
extern LevelUpEventTbl* g_pLevelUpEventTbl;
extern TaehwaSlotTbl* g_pTaehwaSlotTbl;
extern EnchantAccTbl* g_pEnchantAccTbl;
extern EquipGrowupTbl* g_pEquipGrowupTbl;
