#pragma once
// Our own monster dictionary data: Mon_Data.etb rows and the mob.mdd kind list, written the way
// the client reads them, and a dictionary loaded from them for tests that need names or pieces.
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

struct MonsterRow {
    int32_t kind = 0;
    std::u16string name;
    int32_t group = 0;
    std::u16string info, speed, range, desc;
    int32_t imageFrame = 0;
    std::u16string valueI = u"0";
};

std::vector<uint8_t> MonDataFile(const std::vector<MonsterRow>& rows);
// u32 count, then the kinds; count written as given (it may claim more than follow).
std::vector<uint8_t> MobListFile(const std::vector<int32_t>& kinds, uint32_t count);
std::vector<uint8_t> MobListFile(const std::vector<int32_t>& kinds);

// g_MonsterDictionary loaded with these rows (window state cleared).
void LoadMonsterRows(const std::vector<MonsterRow>& rows);
// A record named `name` for a monster kind or piece item id: the record of its group and
// variant (kind 1000000 + group × 100 + variant); rows added earlier are kept.
void SetMonsterName(int32_t kindOrPiece, const std::u16string& name);
// Registers the piece of a piece item id, adding its record when none matches.
void RegisterMonsterPiece(int32_t pieceId);
// Only this piece registered (0: none), the rows kept.
void SetRegisteredPiece(int32_t pieceId);
// No records, no pieces, the window state cleared.
void ResetMonsterDictionary();

}  // namespace fixture
