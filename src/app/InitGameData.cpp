/*
 * Fills the game's global tables, sprites and lookup arrays at start-up. InitGameData runs one
 * fixed sequence on the calling thread and pumps window messages between groups of loads;
 * LoadNewTables loads a further set of tables. Tables made through Create are not checked for a
 * failed load, while the item, pet, skill count and body files further down end the start-up when
 * they fail. Results live in globals, and three of the tables are copied into arrays.
 * ReleaseStartupHolders frees the sprites, motions and pack list, not the tables.
 */
#include "app/InitGameData.h"

#include <cstring>
#include <string>

#include "core/ResourceConfig.h"
#include "app/EffectSoundMap.h"
#include "core/CLog.h"
#include "core/CMonitorWnd.h"
#include "data/CEmoticonWordTable.h"
#include "data/CItemManager.h"
#include "data/DataLog.h"
#include "data/M000011Tbl.h"
#include "data/SkillCountTable.h"
#include "data/StartupDataSets.h"
#include "features/CTaehwaLinkBuff.h"
#include "features/CWorldMap.h"
#include "features/MonsterDictionary.h"
#include "features/GPorketItemTable.h"
#include "gui/UILoaders.h"
#include "media/CCursorSet.h"
#include "media/device/MediaFile.h"
#include "media/jSpritePack.h"
#include "objects/StartupCursor.h"
#include "objects/StartupObjects.h"
#include "platform/CursorService.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/MessagePump.h"
#include "scenes/MyResource.h"
#include "scenes/Scenes.h"
#include "stage/MyStage.h"
#include "stage/PlayerAppearanceRules.h"
#include "tables/TblClasses.h"

CGrowArray<TB_ENCHANTEFFECT> g_EnchantEffects;
TB_CONVENIENTFUNCTION g_aConvenientSlots[kConvenientSlots];
bool g_bUseSystemCursor = false;
jSprite* g_pRatingSprite = nullptr;
jSprite* g_pZOrniSprite = nullptr;

// Every path built from this asks the configuration anew. Without a configuration the folder is
// empty, so DataPath(u"item.itm") gives ".//item.itm".
const char16_t* TableFolder() { return g_pResourceCfg ? g_pResourceCfg->GetTableFolder() : u""; }

namespace {

// A data file the game cannot run without: the start-up ends ("Start fail"), and the log names
// the file, which the box does not.
int StartCannotGoOn(const std::u16string& path) {
    LogMissingFile(path, "the game data is incomplete without it; the client ends");
    return -1;
}

void PumpLoaderMessages() { plat::RunMessagePumpHook(); }

// "./%s/%s" and "%s\%s" of the table folder and a file name.
std::u16string DataPath(const char16_t* file) { return u"./" + std::u16string(TableFolder()) + u"/" + file; }
std::u16string DataPathBack(const char16_t* file) { return std::u16string(TableFolder()) + u"\\" + file; }

// Entries 2 and 3 are the same object, so state it keeps carries over between the two. Entry 6 is
// null, and code that picks a scene from this table has to allow for that.
void FillSceneTable() {
    g_apScene[0] = &g_MyIntro;
    g_apScene[1] = &g_MyLogin;
    g_apScene[2] = &g_MyCharSelect;
    g_apScene[3] = &g_MyCharSelect;
    g_apScene[4] = &g_MyResource;
    g_apScene[5] = &g_MyStage;
    g_apScene[6] = nullptr;
}

// A table held from an earlier run is replaced, not leaked.
template <class T>
void Create(T*& global) {
    // Deleting null does nothing, so the first run needs no test. A pointer taken earlier from the
    // old table is dead after this. The result of Load is not looked at: after a failed load the
    // global is still non-null but may hold no records.
    delete global;
    global = new T;
    global->Load();
}

// Copies the records into g_EnchantEffects and frees the table, so Create(g_pEnchantEffectTbl) has
// to run before it. Called again without that, it empties the array and returns, since the table
// pointer is null by then.
void BuildEnchantEffects() {
    g_EnchantEffects.Clear();
    if (!g_pEnchantEffectTbl) return;
    // Sized only once the table holds what it will copy.
    if (!g_pEnchantEffectTbl->IsLoaded()) g_pEnchantEffectTbl->Load();
    g_EnchantEffects.Grow(static_cast<int32_t>(g_pEnchantEffectTbl->Index().size()));
    for (const auto& [key, rec] : g_pEnchantEffectTbl->Index())
        if (rec) g_EnchantEffects.Append(*rec);
    delete g_pEnchantEffectTbl;
    g_pEnchantEffectTbl = nullptr;
}

void FillConvenientSlots() {
    std::memset(g_aConvenientSlots, 0, sizeof g_aConvenientSlots);
    if (!g_pConvenientFunctionTbl) return;
    for (const auto& [key, rec] : g_pConvenientFunctionTbl->Index()) {
        if (!rec) continue;
        const uint8_t on = rec->aby4[4];
        const int8_t second = static_cast<int8_t>(rec->aby4[5]);
        // Read as signed, a byte of 255 becomes -1 and fails the slot test below, as 12 does; 0 to
        // 11 pass. With bytes 4, 5 and 6 at 1, 0 and 3 the record lands in slot 3. If two records
        // name one slot, the later one in index order stays.
        const int8_t slot = static_cast<int8_t>(rec->aby4[6]);
        if (on == 0 || second == -1 || slot < 0 || slot >= kConvenientSlots) continue;
        g_aConvenientSlots[slot] = *rec;
    }
}

// Needs the table only while copying: it is created, read into g_anThemeValue by theme number and
// freed here. Numbers that no record names keep 0.
void FillThemeValues() {
    std::memset(g_anThemeValue, 0, sizeof g_anThemeValue);
    Create(g_pThemeTbl);
    if (!g_pThemeTbl->IsLoaded()) g_pThemeTbl->Load();
    for (const auto& [key, rec] : g_pThemeTbl->Index()) {
        if (!rec) continue;
        if (rec->nID >= kThemeValues) {
            DataLog("theme number %u outside the theme value table, skipped", rec->nID);
            continue;
        }
        g_anThemeValue[rec->nID] = static_cast<int8_t>(rec->byValue);
    }
    delete g_pThemeTbl;
    g_pThemeTbl = nullptr;
}

static_assert(jSpritePackList::kSlotCount == 83, "the start-up sizes the pack list to 83 packs");

// The log format takes char strings, so each UTF-16 unit from 0x80 up turns into one question
// mark; null gives an empty string.
std::string Ascii(const char16_t* s) {
    std::string out;
    for (; s && *s; ++s) out.push_back(*s < 0x80 ? static_cast<char>(*s) : '?');
    return out;
}

// The sprite and motion names read from the files must name the files they came from.
bool LoadBaseBody(jSprite& sprite, jMotion& motion, const char16_t* spr, const char16_t* sprName, const char16_t* mot,
                  const char16_t* motName) {
    if (!ReadSpriteFile(sprite, spr)) return false;
    // A substring test, so a stored name with a folder in front still passes. It catches a swapped
    // file: one that names itself girl.spr is refused under the boy's path, since that does not
    // contain boy.spr.
    if (sprite.m_szName.find(sprName) == std::u16string::npos) {
        DataLog("base body sprite %s carries another name", Ascii(sprName).c_str());
        return false;
    }
    MediaFile file;
    if (!file.Open(mot)) return false;
    // A motion whose counts the file cannot hold is refused as a missing one would be.
    if (!motion.Read(file.Reader())) return false;
    if (motion.m_szName.find(motName) == std::u16string::npos) {
        DataLog("base body motion %s carries another name", Ascii(motName).c_str());
        return false;
    }
    return true;
}

void LoadCursor() {
    DeleteCursorObject();
    LoadSprite(g_pCursorSprite, u"./Image/Cursor/cursor.spr");
    delete g_pCursorMotion;
    g_pCursorMotion = new jMotion;
    if (!g_pCursorMotion->Load(u"./Image/Cursor/cursor.mot")) {
        delete g_pCursorMotion;
        g_pCursorMotion = nullptr;
    }
    // The drawn cursor needs both parts. With just one of them the system cursor takes over, and
    // the flag is set to match on either path.
    if (g_pCursorSprite && g_pCursorMotion) {
        g_bUseSystemCursor = false;
        CreateCursorObject(g_pCursorSprite, g_pCursorMotion);
    } else {
        plat::cursor::ShowCursor(true);
        g_bUseSystemCursor = true;
    }
}

// One base name gives both files: Avatar_hat stands for ./data/Avatar/Avatar_hat.csp and
// ./data/Avatar/Avatar_hat.cmo.
bool RegisterAvatarPack(int pack, const char16_t* base, bool extended) {
    const std::u16string csp = u"./data/Avatar/" + std::u16string(base) + u".csp";
    const std::u16string cmo = u"./data/Avatar/" + std::u16string(base) + u".cmo";
    // The loader shows game masters the box of the file that failed.
    return extended ? LoadSpritePackWithMotionsEx(pack, csp.c_str(), cmo.c_str(), false)
                    : LoadSpritePackWithMotions(pack, csp.c_str(), cmo.c_str(), false);
}

}  // namespace

// Pointers go back to null, so InitGameData makes a new pack list if it runs again. The four body
// objects are globals whose addresses the body models keep, so they are cleared in place instead
// of deleted.
void ReleaseStartupHolders() {
    for (jSprite** p : {&g_pCursorSprite, &g_pRatingSprite, &g_pZOrniSprite}) {
        delete *p;
        *p = nullptr;
    }
    delete g_pCursorMotion;
    g_pCursorMotion = nullptr;
    DeleteCursorObject();
    g_sprBoyBody.Clear();
    g_sprGirlBody.Clear();
    g_motBoyBody.Clear();
    g_motGirlBody.Clear();
    delete g_pSpritePackList;
    g_pSpritePackList = nullptr;
}

bool LoadNewTables() {
    CMonitorWnd::Print("Load New Table Start");
    Create(g_pGameTipTbl);
    Create(g_pSkillAttrTbl);
    Create(g_pConditionTbl);
    Create(g_pJobBaseTbl);
    Create(g_pJobGrowthTbl);
    Create(g_pAuctionBuyCtrlTbl);
    Create(g_pAuctionSellCtrlTbl);
    Create(g_pRecycleTbl);
    Create(g_pMantleTbl);
    Create(g_pMantleFrmTbl);
    CMonitorWnd::Print("Load New Table End");
    Create(g_pWeaponAccTbl);
    LoadWeaponAccList();
    LoadSocketTable(DataPath(u"sockettable.etb").c_str());
    LoadSelectBoxTable(DataPath(u"Selectbox.etb").c_str());
    return true;
}

// A return below 1 leaves what was loaded so far in the globals; nothing is rolled back. The steps
// before helpsay.etb go on after a failed load, while many of those from there on can end the
// start-up.
int InitGameData() {
    CMonitorWnd::Print("Data Init Start");
    FillSceneTable();
    if (!g_pSpritePackList) g_pSpritePackList = new jSpritePackList;  // its 83 empty packs
    PumpLoaderMessages();

    g_MonsterDictionary.LoadData(DataPath(u"Mon_Data.etb"));
    g_WorldMap.Load(DataPath(u"WorldMapData.etb"));
    g_MyStage.LoadDungeonText(DataPath(u"indun_text.etb"));
    g_MyStage.LoadNpcText(DataPath(u"npc_text.etb"));
    PumpLoaderMessages();

    Create(g_pIndunUiInfo);
    Create(g_pSkillEffectTbl);
    Create(g_pEnchantEffectTbl);
    BuildEnchantEffects();

    Create(g_pSetequipitemTbl);
    Create(g_pSetequipitemTblValue);
    Create(g_pDailyMissionTbl);
    Create(g_pDisuseTbl);
    Create(g_pGiftPocketTbl);
    Create(g_pEquipelEmentrelationTbl);
    Create(g_pTitleNicknameTbl);
    Create(g_pUpgradeEquipTbl);
    Create(g_pNpcStorelTbl);
    Create(g_pNpcStoreItemTbl);
    Create(g_pEquipRefineTbl);
    Create(g_pTgaAvatarlist);
    SetUpTaehwaLinkBuffInfo();
    Create(g_pLetterQuestTbl);
    Create(g_pInterGrationEventUIInfoTbl);
    Create(g_pDonateStoneEventInfoTbl);
    Create(g_pLevelUpEventTbl);
    Create(g_pTaehwaSlotTbl);
    Create(g_pEnchantAccTbl);
    Create(g_pEquipGrowupTbl);
    Create(g_pConvenientFunctionTbl);
    FillConvenientSlots();
    Create(g_pGuildbenefitsTbl);
    Create(g_pRankingEventTbl);
    PumpLoaderMessages();

    LoadSpendCoolTable(DataPath(u"spendcool.etb").c_str());
    if (plat::fs::Exists(std::u16string_view(u"./table/EquipSetItem.etb"))) plat::fs::Remove(u"./table/EquipSetItem.etb");

    Create(g_pPocketInfoTbl);
    g_PocketItemTable.LoadFromTable();
    FillThemeValues();
    PumpLoaderMessages();

    CreateCharacterFigures();
    CreateAppearancePreview();
    CreatePreviewDolls();
    LoadCursor();
    PumpLoaderMessages();

    if (!g_pCursorSet) g_pCursorSet = new CCursorSet;
    g_pCursorSet->Load(0, u"./Image/Cursor/normal.ani");
    g_pCursorSet->Load(1, u"./Image/Cursor/lighting.ani");
    g_pCursorSet->Load(2, u"./Image/Cursor/usernpc.ani");
    g_pCursorSet->Load(3, u"./Image/Cursor/click.ani");
    LoadSpriteByName(g_pRatingSprite, u"rating.spr");
    LoadSpriteByName(g_pZOrniSprite, u"z_orni.spr");

    if (!g_ItemManager.LoadHelpSay(DataPathBack(u"helpsay.etb").c_str())) return StartCannotGoOn(DataPathBack(u"helpsay.etb"));
    Create(g_pLearnSkillTbl);
    PumpLoaderMessages();
    if (!g_ItemManager.LoadPetSay(DataPathBack(u"PetSay.etb").c_str())) return StartCannotGoOn(DataPathBack(u"PetSay.etb"));
    if (!g_ItemManager.LoadPets(DataPathBack(u"Pet.etb").c_str())) return StartCannotGoOn(DataPathBack(u"Pet.etb"));
    // This failure shows a message box of its own; the other data files checked around it leave a
    // log line through StartCannotGoOn.
    if (!g_ItemManager.LoadItemFile(DataPath(u"item.itm").c_str())) {
        plat::dialog::MessageBox(u"item table read failed.", u"Message");
        return -1;
    }
    if (!g_M000011Tbl.Load(DataPath(u"M000011.spr").c_str())) return StartCannotGoOn(DataPath(u"M000011.spr"));
    if (!g_EmoticonWordTable.Load(DataPath(u"M000012.spr").c_str())) return StartCannotGoOn(DataPath(u"M000012.spr"));
    if (!g_SkillCountTable.Load(DataPath(u"skillcnt.cnt").c_str())) return StartCannotGoOn(DataPath(u"skillcnt.cnt"));

    // A pack that fails returns 0, while the data files above and the bodies below return -1, so
    // the caller can tell the two apart.
    if (!LoadSpritePackWithMotions(65, u"./data/Avatar/Avatar_skin.csp", u"./data/Avatar/Avatar_skin.cmo", false)) return 0;
    if (!LoadBaseBody(g_sprBoyBody, g_motBoyBody, u"./data/OBJ/boy.spr", u"boy.spr", u"./data/OBJ/boy.mot", u"boy.mot"))
        return -1;
    PumpLoaderMessages();
    if (!LoadBaseBody(g_sprGirlBody, g_motGirlBody, u"./data/OBJ/girl.spr", u"girl.spr", u"./data/OBJ/girl.mot",
                      u"girl.mot"))
        return -1;
    // The boy and girl forms of the player records dress these bodies.
    g_BoyBodyModel = {&g_sprBoyBody, &g_motBoyBody};
    g_GirlBodyModel = {&g_sprGirlBody, &g_motGirlBody};
    RegisterEffectSounds();
    CMonitorWnd::Print("Data Init - Load Avatar");

    struct Pack {
        int number;
        const char16_t* file;
        bool pumpFirst;
        bool extended;
    };
    // Packs load in this order, not by number. pumpFirst splits the list into runs: messages are
    // pumped before 59, 48 and 60, so the five dress packs load in one go. The mantle is the only
    // one that takes the extended loader.
    static const Pack kPacks[] = {
        {49, u"Avatar_dress", false, false},     {50, u"Avatar_dress1", false, false},
        {51, u"Avatar_dress_2", false, false},   {52, u"Avatar_dress_2_2", false, false},
        {53, u"Avatar_dress_2_3", false, false}, {59, u"Avatar_eye", true, false},
        {57, u"Avatar_face", false, false},      {58, u"Avatar_face_2", false, false},
        {56, u"Avatar_hat", false, false},       {55, u"Avatar_hair", false, false},
        {48, u"Avatar_weapon", true, false},     {63, u"Avatar_weaponAcc", false, false},
        {54, u"Avatar_mantle", false, true},     {60, u"Avatar_hairaccessory", true, false},
    };
    for (const Pack& p : kPacks) {
        if (p.pumpFirst) PumpLoaderMessages();
        if (!RegisterAvatarPack(p.number, p.file, p.extended)) return 0;
    }
    g_Log.WriteW(u"[Data Init End]");
    return 1;
}
