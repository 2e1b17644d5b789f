/*
 * Gives the rows of each table file a plain struct, so that raw bytes can be read as typed fields.
 * One-byte packing removes the padding that alignment would add, and the static asserts stop the
 * build when a record's size changes or a checked offset moves. A text column takes four bytes in
 * the row. A number at the end of a field name is that field's byte offset, so inserting or
 * widening a field also makes later names wrong. Many integers sit at odd offsets: read them
 * through the record, since an ordinary int pointer to one may be misaligned.
 */
#pragma once
// Packed record types of the table files. Each mirrors its file's columns byte for byte;
// the first field is the key. Fields nothing reads are kept as raw bytes.
#include <cstddef>
#include <cstdint>

#include "tables/CTblChart.h"

#pragma pack(push, 1)

struct TB_GAMETIP { int32_t nID; TblText szTip; };
struct TB_FORTUNEBASE { int32_t nID; uint8_t aby4[9]; TblText szText; };
// The key is an unsigned 16-bit number here, so ids end at 65535 and the text starts at byte 2.
struct TB_FORTUNETEXT { uint16_t nID; TblText szText; };
// The static function adds nothing to the row: 4 + 1 + 4 + 4 gives its 13 bytes. The flag byte
// puts the two texts at offsets 5 and 9.
struct TB_STRING {
    int32_t nID;
    int8_t byIsShow;
    TblText szText;
    TblText szKey;
    // The display kind of a text id (sign-extended); 0 with a box for a missing id.
    static int IsShow(int id);
};
struct TB_SKILLATTRIBUTE { uint16_t nID; TblText szName; uint16_t wJobMask; int8_t byShow; };
// The raw runs hold the two texts in place: 4 + 4 + 4 + 8 + 4 + 51 = 75. A run may be split to
// name a column in it, as long as the total stays the same.
struct TB_RECYCLE { int32_t nID; uint8_t aby4[4]; TblText szText8; uint8_t aby12[8]; TblText szText20; uint8_t aby24[51]; };
struct AUCTION_BUY_CTRL { int32_t nID; uint8_t by4; TblText szText; };
struct AUCTION_SELL_CTRL { int32_t nID; uint8_t aby4[7]; TblText szText; };
struct TB_JOBBASE { int32_t nID; TblText szName; uint8_t aby8[32]; };
// The three step and class bytes at 12, 13 and 14 are signed, so a stored 255 is read as -1.
struct TB_JOBGROWTH {
    int32_t nID;
    TblText szName;
    TblText szSecondName;
    int8_t byClass;
    int8_t byFirstStep;
    int8_t bySecondStep;
    uint8_t aby15[16];
};
struct TB_CONDITION { uint16_t nID; TblText szName; uint8_t aby6[2]; TblText szText8; uint8_t aby12[2]; };
struct TB_SOCKETTABLE { int32_t nID; uint8_t aby4[2]; TblText szText; uint8_t aby10[19]; };
struct TB_POCKETINFOTABLE { int32_t nID; int8_t byLinkSlot; uint8_t aby5[13]; };
struct TB_JOBSTLV { int32_t nID; TblText szText; uint8_t aby8[71]; };
// The first field is a text and not an integer id, as in the next record; only the length of the
// raw run, 40 or 36 bytes, sets the two apart.
struct TB_CHARACTERLEVELUP { TblText szText; uint8_t aby4[40]; };
struct TB_CHARACTERSTATUS { TblText szText; uint8_t aby4[36]; };
struct TB_EMOTICON { int32_t nID; TblText szText; uint8_t aby8[8]; };
struct TB_WEAPONACC { int32_t nID; TblText szText; uint8_t aby8[12]; };
// Rows lie three bytes apart, so every second row has its 16-bit key at an odd offset: row 1
// starts at byte 3.
struct TB_THEME { uint16_t nID; uint8_t byValue; };
struct TB_EXP { int32_t nID; uint8_t aby4[5]; };
struct TB_HELPSAY { int32_t nID; uint8_t aby4[22]; TblText szText; };
// The five texts start at 13, 17, 21, 25 and 29, which leaves the last raw run at 33.
struct TB_LEARNSKILL { int32_t nID; uint8_t aby4[9]; TblText aszText[5]; uint8_t aby33[4]; };
struct TB_SELECTBOX { int32_t nID; uint8_t aby4[24]; };
// Shows what packing does: with normal alignment a padding byte after by2 would move nItemID to
// offset 4 and make the row 8 bytes; packed, it is at 3 and the row has 7.
struct TB_SETEQUIPITEM { uint16_t nID; uint8_t by2; int32_t nItemID; };
struct TB_SETEQUIPITEMVALUE { uint16_t nID; uint8_t aby2[7]; TblText szName; TblText szText13; TblText szText17; };
struct TB_EQUIPELE { int32_t nID; uint8_t aby4[26]; };
struct TB_CHATFILTER { int32_t nID; TblText szWord; };
struct TB_THEMESTAGE { int32_t nID; int32_t nStage; TblText szText8; TblText szText12; };
// The four texts stand at 8, 12, 16 and 20, and the single byte at the end makes the row 25 bytes,
// so following rows do not stay aligned to four.
struct TB_MAP { int32_t nID; int32_t nStage; TblText szName; TblText szText12; TblText szText16; TblText szText20; uint8_t by24; };
struct TB_NPC { int32_t nID; TblText szName; int8_t byShowName; };
struct TB_SKILL { int32_t nID; uint8_t aby4[31]; };
// The five ints fill bytes 9 to 28 and the slots start at 29. Slot i has its kind byte at 29 + 5 *
// i and its int one byte later, so slot 2 is at 39 with its int at 40; copy that int out bytewise,
// as the field is a raw byte array.
struct TB_SKILL_LEVEL_ORG {
    int32_t nID;
    int32_t nValue4;
    int8_t byValue8;
    int32_t anValue9[5];
    uint8_t abySlot[35];  // seven slots of a kind byte and an int
};
// The file text comes before the folder text. Both have the same type, so only the offset assert,
// not the size assert, notices when they are swapped.
struct TB_RESOURCE_PATH { int32_t nID; uint8_t aby4[2]; TblText szFile; TblText szFolder; };
struct TB_CASHSHOPMENU { int32_t nID; uint8_t by4; TblText szText; };
struct TB_CASHSHOP_ROLLINGMSG { int32_t nID; TblText szMsg; };
struct TB_MANTLE { int32_t nID; uint8_t aby4[10]; };
struct TB_MANTLEFRM { int32_t nID; uint8_t aby4[9]; };
struct TB_CHATBUFF { int32_t nID; int8_t byEnable; TblText szText; };
struct TB_TITLE { uint16_t nID; TblText szFirst; TblText szSecond; };
// One kind byte at 9 and four raw bytes separate the two texts, which therefore start at 5 and 14.
struct TB_YANGYAKTEXT { int32_t nID; uint8_t by4; TblText szText5; uint8_t byKind; uint8_t aby10[4]; TblText szText; };
struct TB_DAYMISSION { int32_t nID; uint8_t aby4[9]; };
// The five texts fill bytes 15 to 34, so the entry numbers begin at 35. The ints run up to 50, the
// 16-bit fields from 51 to 64, and the last two texts start at 65 and 69.
struct TB_INDUNUIINFO {
    int32_t nID;
    uint8_t aby4[2];
    uint16_t wControlID;
    int8_t byGroup;
    TblText szPicture;
    uint16_t wGroupNo;
    TblText aszText15[5];
    // The entry item and the second item shown with the entry (-1 none), the dungeon number a
    // direct entry sends, the stage warp's fee and place, the entry item's page, the entry kind
    // (1 paid with the entry item, 2 free) and the entry item's count.
    int32_t nEntryItem;
    // Signed, because -1 is a value of its own here; an unsigned copy would turn it into a huge
    // item id.
    int32_t nSecondItem;
    int32_t nDungeon;
    int32_t nWarpFee;
    // Theme, stage, x and y follow each other at 51, 53, 55 and 57.
    uint16_t wWarpTheme, wWarpStage, wWarpX, wWarpY;
    uint16_t wEntryPage;
    int16_t sEntryKind;
    uint16_t wEntryCount;
    TblText szText65;
    TblText szText69;
};
struct TB_ENCHANTEFFECT { int32_t nID; uint8_t aby4[110]; };
// A quest of the quest list: the id (the index of its quest record), the flags and numbers the
// quest record copies, its name, four description texts, the goal text and four further texts.
struct TB_LISTQUEST {
    // Used as an index, so a reader has to check it against the number of quest records first.
    uint16_t nID;
    uint8_t byEnabled;
    // Bytes 3 to 11; the six raw bytes after them bring the name to offset 18.
    uint8_t abySetting[9];
    uint8_t aby12[6];
    TblText szName;
    uint8_t by22;
    // Bytes 23 to 38, with the goal text right behind them at 39.
    TblText aszDesc[4];
    TblText szGoal;
    uint8_t by43;
    // The single byte at 43 puts these at 44, 48, 52 and 56.
    TblText aszMore[4];
    TblText szText60;
    // Bytes 64 to 71; the lone 16-bit value after them fills 72 and 73, so the goal kind lands on
    // 74.
    uint16_t awValue[4];
    uint16_t wValue;
    int32_t nGoalKind;
    uint8_t aby78[26];
};
struct TB_ROULETTE { int32_t nID; uint8_t aby4[22]; };
struct TB_PERSONALSHOPPOINT { int32_t nID; uint8_t aby4[20]; };
struct TB_SKILLEFFECT { int32_t nID; uint8_t aby4[4]; };
// Text i of the last array starts at 54 + 4 * i; the last one, i = 23, starts at 146 and ends the
// row at 150.
struct TB_WORLDMAP { int32_t nID; uint8_t aby4[18]; TblText szText22; uint8_t aby26[28]; TblText aszText54[24]; };
struct TB_GIFTPOCKET { int32_t nID; uint8_t aby4[29]; TblText szText; };
// The limits come as theme pair, then stage pair, each minimum first, at 5, 7, 9 and 11. They are
// signed 16-bit numbers, while the item fields at 13 and 17 have the full 32 bits.
struct TB_DISUSE {
    int32_t nID;
    int8_t byKind;
    int16_t sThemeMin;
    int16_t sThemeMax;
    int16_t sStageMin;
    int16_t sStageMax;
    int32_t nItemID;
    int32_t nItemLow;
};
struct TB_EQUIPELEMENTRELATION { int32_t nID; uint8_t aby4[28]; };
struct TB_TITLENICKNAME { int32_t nID; TblText szText4; uint8_t aby8[31]; TblText szText39; TblText szText43; };
struct TB_COMEBACKITEM { int32_t nID; uint8_t aby4[20]; };
struct TB_GUILDBENEFITS {
    int32_t nID;
    uint8_t byType;
    uint8_t byLevel;
    uint8_t by6;
    TblText szText7;
    int32_t nFirstValue;     // the level a member benefit stands for
    int32_t nRequiredLevel;  // the guild level the benefit needs
    uint8_t aby19[2];
    // The one 64-bit column among these records, at the odd offset 21. Sums and comparisons with
    // it need 64 bits as well, or large costs are cut off.
    int64_t nCost;
    uint8_t aby29[5];
    TblText szText34;
    TblText szText38;
};
struct TB_RANKINGEVENT { int32_t nID; uint8_t aby4[10]; TblText szText; uint8_t aby18[16]; };
struct TB_UPGRADEEQUIP { int32_t nID; uint8_t aby4[20]; };
struct TB_EQUIPREFINE { int32_t nID; uint8_t aby4[16]; };
struct TB_CONVENIENTFUNCTION { int32_t nID; uint8_t aby4[12]; TblText szText16; TblText szText20; };
// One store of an NPC, bound to one map; tab pictures 0 hide the tab.
struct TB_NPCSTOREL {
    int32_t nID;
    // Articles carry a number of the same name in TB_NPCSTOREITEM; nID only keys the row.
    int32_t nStoreNumber;
    int32_t nNpcID;
    uint16_t wTheme;
    uint8_t byStage;
    uint8_t byEnabled;
    // Tab 0 to 4 has its picture at byte 16 plus the tab number.
    uint8_t abyTabPicture[5];
    TblText szText;
};
// One article of a store: paid with money (kind 0), PvP points (1) or an exchange item (2).
struct TB_NPCSTOREITEM {
    int32_t nID;
    int32_t nStoreNumber;
    uint8_t byOnSale;
    uint8_t byTab;
    int32_t nItemID;
    int32_t nPrice;
    // Tells how to read the neighbouring fields: nExchangeItem has a meaning with kind 2.
    uint8_t byPayKind;
    int32_t nExchangeItem;
    uint8_t byMarkFrame;
    uint8_t byFameSale;
};
struct TB_NESTOFANCIENTDRAGONREWARD { int32_t nID; uint8_t aby4[11]; TblText szText; uint8_t aby19[12]; };
struct TB_TGAAVATARLIST { uint16_t nID; uint8_t by2; int32_t nItemID; int8_t byFlag; };
struct TB_TAEHWALINKBUFF { int32_t nID; uint8_t aby4[20]; };
// Single bytes before the wider columns push nGroupID to 5 and wGoalCount to 25, so neither is
// aligned.
struct TB_LETTERQUEST {
    int32_t nID;
    uint8_t by4;
    int32_t nGroupID;
    uint8_t by9;
    uint8_t by10;
    uint8_t by11;
    TblText szText12;
    uint8_t aby16[4];
    TblText szGoalName;
    uint8_t by24;
    uint16_t wGoalCount;
    uint8_t aby27[5];
    TblText szQuestName;
    TblText szText36;
};
struct TB_INTERGRATIONEVENTUIINFO { int32_t nID; uint8_t aby4[5]; };
struct TB_DONATESTONEEVENTINFO { int32_t nID; uint8_t aby4[46]; };
struct TB_DONATESTONEEVENTTIME { int32_t nID; uint8_t aby4[4]; };
struct TB_LEVELUPEVENT { int32_t nID; uint8_t aby4[27]; };
struct TB_TAEHWASLOT { int32_t nID; uint8_t aby4[12]; };
struct TB_ENCHANTACC { int32_t nID; uint8_t aby4[120]; };
struct TB_UPGRADEITEM { int32_t nID; uint8_t aby4[52]; };

#pragma pack(pop)

// Record sizes the files demand.
static_assert(sizeof(TB_GAMETIP) == 8);
// The sum of the fields, here 4 + 9 + 4. Change a field and its number together, and only when the
// file's row changes: with a wrong row size each later row would be read from a shifted place.
static_assert(sizeof(TB_FORTUNEBASE) == 17);
static_assert(sizeof(TB_FORTUNETEXT) == 6);
static_assert(sizeof(TB_STRING) == 13);
static_assert(sizeof(TB_SKILLATTRIBUTE) == 9);
static_assert(sizeof(TB_RECYCLE) == 75);
static_assert(sizeof(AUCTION_BUY_CTRL) == 9);
static_assert(sizeof(AUCTION_SELL_CTRL) == 15);
static_assert(sizeof(TB_JOBBASE) == 40);
static_assert(sizeof(TB_JOBGROWTH) == 31);
static_assert(sizeof(TB_CONDITION) == 14);
static_assert(sizeof(TB_SOCKETTABLE) == 29);
static_assert(sizeof(TB_POCKETINFOTABLE) == 18);
static_assert(sizeof(TB_JOBSTLV) == 79);
static_assert(sizeof(TB_CHARACTERLEVELUP) == 44);
static_assert(sizeof(TB_CHARACTERSTATUS) == 40);
static_assert(sizeof(TB_EMOTICON) == 16);
static_assert(sizeof(TB_WEAPONACC) == 20);
static_assert(sizeof(TB_THEME) == 3);
static_assert(sizeof(TB_EXP) == 9);
static_assert(sizeof(TB_HELPSAY) == 30);
static_assert(sizeof(TB_LEARNSKILL) == 37);
static_assert(sizeof(TB_SELECTBOX) == 28);
static_assert(sizeof(TB_SETEQUIPITEM) == 7);
static_assert(sizeof(TB_SETEQUIPITEMVALUE) == 21);
static_assert(sizeof(TB_EQUIPELE) == 30);
static_assert(sizeof(TB_CHATFILTER) == 8);
static_assert(sizeof(TB_THEMESTAGE) == 16);
static_assert(sizeof(TB_MAP) == 25);
static_assert(sizeof(TB_NPC) == 9);
static_assert(sizeof(TB_SKILL) == 35);
static_assert(sizeof(TB_SKILL_LEVEL_ORG) == 64);
static_assert(sizeof(TB_RESOURCE_PATH) == 14);
static_assert(sizeof(TB_CASHSHOPMENU) == 9);
static_assert(sizeof(TB_CASHSHOP_ROLLINGMSG) == 8);
static_assert(sizeof(TB_MANTLE) == 14);
static_assert(sizeof(TB_MANTLEFRM) == 13);
static_assert(sizeof(TB_CHATBUFF) == 9);
static_assert(sizeof(TB_TITLE) == 10);
static_assert(sizeof(TB_YANGYAKTEXT) == 18);
static_assert(sizeof(TB_DAYMISSION) == 13);
static_assert(sizeof(TB_INDUNUIINFO) == 73);
static_assert(sizeof(TB_ENCHANTEFFECT) == 114);
static_assert(sizeof(TB_LISTQUEST) == 104);
static_assert(sizeof(TB_ROULETTE) == 26);
static_assert(sizeof(TB_PERSONALSHOPPOINT) == 24);
static_assert(sizeof(TB_SKILLEFFECT) == 8);
static_assert(sizeof(TB_WORLDMAP) == 150);
static_assert(sizeof(TB_GIFTPOCKET) == 37);
static_assert(sizeof(TB_DISUSE) == 21);
static_assert(sizeof(TB_EQUIPELEMENTRELATION) == 32);
static_assert(sizeof(TB_TITLENICKNAME) == 47);
static_assert(sizeof(TB_COMEBACKITEM) == 24);
static_assert(sizeof(TB_GUILDBENEFITS) == 42);
// A size cannot show that two fields traded places, so these offsets are checked too: 4 + 1 + 1 +
// 1 + 4 + 4 = 15, and 15 + 4 + 2 = 21.
static_assert(offsetof(TB_GUILDBENEFITS, nRequiredLevel) == 15 && offsetof(TB_GUILDBENEFITS, nCost) == 21);
static_assert(sizeof(TB_RANKINGEVENT) == 34);
static_assert(sizeof(TB_UPGRADEEQUIP) == 24);
static_assert(sizeof(TB_EQUIPREFINE) == 20);
static_assert(sizeof(TB_CONVENIENTFUNCTION) == 24);
static_assert(sizeof(TB_NPCSTOREL) == 25);
static_assert(sizeof(TB_NPCSTOREITEM) == 25);
static_assert(sizeof(TB_NESTOFANCIENTDRAGONREWARD) == 31);
static_assert(sizeof(TB_TGAAVATARLIST) == 8);
static_assert(sizeof(TB_TAEHWALINKBUFF) == 24);
static_assert(sizeof(TB_LETTERQUEST) == 40);
static_assert(sizeof(TB_INTERGRATIONEVENTUIINFO) == 9);
static_assert(sizeof(TB_DONATESTONEEVENTINFO) == 50);
static_assert(sizeof(TB_DONATESTONEEVENTTIME) == 8);
static_assert(sizeof(TB_LEVELUPEVENT) == 31);
static_assert(sizeof(TB_TAEHWASLOT) == 16);
static_assert(sizeof(TB_ENCHANTACC) == 124);
static_assert(sizeof(TB_UPGRADEITEM) == 56);

// Offsets other parts of the client read by byte position.
static_assert(offsetof(TB_NPCSTOREL, wTheme) == 12 && offsetof(TB_NPCSTOREL, abyTabPicture) == 16 &&
              offsetof(TB_NPCSTOREL, szText) == 21);
// Traced from the start: 4 + 4 + 1 + 1 = 10 for the item, 14 for the price, then the pay kind at
// 18 and the exchange item at 19.
static_assert(offsetof(TB_NPCSTOREITEM, nItemID) == 10 && offsetof(TB_NPCSTOREITEM, nPrice) == 14 &&
              offsetof(TB_NPCSTOREITEM, nExchangeItem) == 19 && offsetof(TB_NPCSTOREITEM, byMarkFrame) == 23);
static_assert(offsetof(TB_STRING, szText) == 5 && offsetof(TB_STRING, szKey) == 9);
static_assert(offsetof(TB_SKILLATTRIBUTE, wJobMask) == 6 && offsetof(TB_SKILLATTRIBUTE, byShow) == 8);
static_assert(offsetof(TB_JOBGROWTH, byClass) == 12);
static_assert(offsetof(TB_SETEQUIPITEM, nItemID) == 3);
static_assert(offsetof(TB_SETEQUIPITEMVALUE, szName) == 9);
static_assert(offsetof(TB_MAP, szName) == 8);
static_assert(offsetof(TB_RESOURCE_PATH, szFile) == 6 && offsetof(TB_RESOURCE_PATH, szFolder) == 10);
static_assert(offsetof(TB_YANGYAKTEXT, byKind) == 9 && offsetof(TB_YANGYAKTEXT, szText) == 14);
static_assert(offsetof(TB_INDUNUIINFO, wControlID) == 6 && offsetof(TB_INDUNUIINFO, szText65) == 65);
static_assert(offsetof(TB_INDUNUIINFO, nEntryItem) == 35 && offsetof(TB_INDUNUIINFO, wEntryCount) == 63);
// From 44, four texts and one more of 4 bytes lead to 64; 8 + 2 bytes of values then lead to 74.
static_assert(offsetof(TB_LISTQUEST, aszMore) == 44 && offsetof(TB_LISTQUEST, awValue) == 64 &&
              offsetof(TB_LISTQUEST, nGoalKind) == 74);
static_assert(offsetof(TB_WORLDMAP, aszText54) == 54);
static_assert(offsetof(TB_DISUSE, nItemID) == 13 && offsetof(TB_DISUSE, nItemLow) == 17);
static_assert(offsetof(TB_TITLENICKNAME, szText39) == 39);
static_assert(offsetof(TB_GUILDBENEFITS, nCost) == 21 && offsetof(TB_GUILDBENEFITS, szText38) == 38);
static_assert(offsetof(TB_TGAAVATARLIST, nItemID) == 3 && offsetof(TB_TGAAVATARLIST, byFlag) == 7);
static_assert(offsetof(TB_LETTERQUEST, nGroupID) == 5 && offsetof(TB_LETTERQUEST, szGoalName) == 20);
static_assert(offsetof(TB_LETTERQUEST, wGoalCount) == 25 && offsetof(TB_LETTERQUEST, szQuestName) == 32);
static_assert(offsetof(TB_NESTOFANCIENTDRAGONREWARD, szText) == 15);
// 4 + 4 + 1 + 5 * 4 = 29, which leaves 35 bytes for seven slots of five.
static_assert(offsetof(TB_SKILL_LEVEL_ORG, abySlot) == 29);
