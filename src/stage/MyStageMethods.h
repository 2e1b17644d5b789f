#pragma once
// The field messages the stage applies itself: one row per id gives the bytes its method
// reads unconditionally (header included), the record it is read into (what did not arrive
// reads 0) and the method. The dispatcher's rows take their lengths from here.
#include <cstdint>
#include <string>

#include "stage/MyStage.h"

struct StageMessageRow {
    uint16_t id;
    uint16_t minLength;
    uint16_t size;
    void (MyStage::*apply)(const uint8_t* record);
};

inline constexpr StageMessageRow kStageMessageRows[] = {
    {411, 24, 24, &MyStage::ApplyEventBoard411},
    {419, 24, 24, &MyStage::ApplyEventBoard419},
    {468, 56, 60, &MyStage::ApplyDoBuff},
    {482, 16, 16, &MyStage::ApplyNoticeCode},
    {485, 16, 16, &MyStage::ShowResultMessage485},
    {537, 20, 28, &MyStage::SetReportCountdown},
    {542, 12, 12, &MyStage::StartBigHitMessage},
    {556, 36, 36, &MyStage::ApplyKeeperResult},
    {687, 16, 16, &MyStage::ApplyCastleState},
    {688, 268, 268, &MyStage::ShowCastleInfo},
    {796, 20, 20, &MyStage::ApplyPlayerFlag796},
    {797, 20, 20, &MyStage::ApplyGuildState797},
    {862, 22, 24, &MyStage::ApplyQuestWindowMode},
    {948, 16, 16, &MyStage::ShowNumber948},
    {1011, 20, 20, &MyStage::ApplyQuestNpcStep},
    {2030, 13, 16, &MyStage::ApplyQuestClear2030},
};

constexpr const StageMessageRow* FindStageMessageRow(int id) {
    for (const StageMessageRow& row : kStageMessageRows)
        if (row.id == id) return &row;
    return nullptr;
}

// The largest record of the table: the stage reads every message into one buffer of this size.
constexpr uint16_t kStageMessageBytes = 268;

// The values the quest window, dialog 71151 and the guild window read (their windows show them).
extern int32_t g_nQuestWindowMode, g_nQuestWindowValue1, g_nQuestWindowValue2;
extern int32_t g_nNumber71151;
extern int16_t g_nGuildWindowState;

// The guild letter's title and text as the edit boxes give them (characters).
constexpr int kGuildLetterTitleChars = 20;
constexpr int kGuildLetterTextChars = 512;

// The developer pet-state file, in the user folder; written only for the game-master levels
// the server granted (1-3) or in a debug build.
inline constexpr char16_t kPetStateDebugFile[] = u"UserData\\petstatevalue.txt";
bool IsPetStateDebugAllowed();

// Readers of a message record (the table guarantees the record's size) and the texts the
// methods show.
namespace stagemsg {
int32_t I32(const uint8_t* record, int offset);
int16_t I16(const uint8_t* record, int offset);
// Message box kind 31102 at the stage's place.
void Notice(int textId);
void NoticeText(const std::u16string& text);
// A table text with one integer or one text in it; a text with any other conversion is
// shown as it stands.
std::u16string WithInt(int textId, int value);
std::u16string WithText(const char16_t* format, const char16_t* text);
}  // namespace stagemsg
