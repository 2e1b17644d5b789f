#pragma once
// The monster dictionary: one record per monster kind from Mon_Data.etb, the names every part
// of the client asks for monsters and piece items, the nine picture pieces the player has
// registered, the book window of dialog 50201 and the completion animation of a ninth piece.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class CEtbTable;
class jMotion;
class jObject;
class jSprite;

// Page buttons of the book: 0 none, 1 previous and next, 2 previous alone.
extern int g_nMonDicPageState;

struct MonsterDictionaryRecord {
    static constexpr size_t kNameUnits = 24;
    static constexpr size_t kDescUnits = 512;
    int32_t m_nKind = 0;
    char16_t m_szName[kNameUnits] = {};
    int32_t m_nGroup = 0;
    char16_t m_szInfo[kNameUnits] = {};
    char16_t m_szInfo2[kNameUnits] = {};
    char16_t m_szDesc[kDescUnits] = {};
    int32_t m_nImageFrame = 0;
    int32_t m_nValueI = 0;
    uint8_t m_abPiece[9] = {};  // piece k at index k - 1
    uint8_t m_bComplete = 0;
    jSprite* m_pPieceSprite = nullptr;  // owned by the dictionary's record array
};

class MonsterDictionary {
public:
    static constexpr int kDialog = 50201;
    static constexpr int kPageEntries = 80;
    static constexpr int kMaxListedKinds = 600;
    static constexpr int kListBytes = 12 + 2 * kMaxListedKinds;

    MonsterDictionary();
    ~MonsterDictionary();
    MonsterDictionary(const MonsterDictionary&) = delete;
    MonsterDictionary& operator=(const MonsterDictionary&) = delete;

    // Data.
    void LoadData(const std::u16string& path);
    // The rows of an opened table, replacing every record.
    void LoadRows(const CEtbTable& table);
    // Names write at most size - 1 units and a terminator; nothing at all when none is found.
    void GetMonsterName(int kind, char16_t* buffer, size_t size) const;
    bool GetDisplayName(int kind, char16_t* buffer, size_t size) const;
    bool HasPiece(int pieceId) const;
    int CountPieces(int kind) const;
    void SetFocusFromPiece(int pieceId);
    static bool TestPieces(const MonsterDictionaryRecord& record, int mode);

    // Window.
    bool LoadImages();
    void ReleaseImages();
    int Clear();
    int ResetPage();
    void SelectTab(int group);
    void ShowRange(int low, int high);
    void PrevPage();
    void NextPage();
    void ShowPage(bool right);
    void BuildGrayPicture(int record, int side);
    bool BuildPiecePictures(int record);
    void FreePageMasks();
    void DrawSpread();

    // Registration.
    bool OnRegistrationList(const std::u16string& listPath, const uint8_t* record, int size);
    void OnPieceRegistered(const uint8_t* record, int size);
    void ClearPieceSprites();
    void PlayFullAnimation(int kind);
    void UpdateFullAnimation();
    void FreeFullAnimation();

    // The grey of one A1R5G5B5 colour pixel.
    static uint16_t GrayPixel(uint16_t source);

    const std::vector<MonsterDictionaryRecord>& Records() const { return m_aRecords; }
    MonsterDictionaryRecord* FindRecord(int kind);
    int PageEntry(int index) const { return index >= 0 && index < kPageEntries ? m_anPage[index] : -1; }
    int Current() const { return m_nCurrent; }
    int FocusKind() const { return m_nFocusKind; }
    const jSprite* LeftPicture() const { return m_pLeftPicture; }
    const jSprite* RightPicture() const { return m_pRightPicture; }
    const jObject* FullObject() const { return m_pFullObject; }

private:
    void RemoveRecords();
    const MonsterDictionaryRecord* Match(int b) const;
    void FreePiecesOfEntry(int index, int keepA = -1, int keepB = -1);
    bool BuildSide(int entry, int side);
    bool DialogVisible() const;
    void ShowPageButtons(bool prev, bool next);

    jSprite* m_pImageSprite = nullptr;
    jSprite* m_pLeftPicture = nullptr;
    jSprite* m_pRightPicture = nullptr;
    jSprite* m_pMaskTemplate = nullptr;
    int m_nLastLow = -1, m_nLastHigh = -1;
    int m_nCurrent = -1;
    int m_nShown = -1;
    int m_nRangeLow = -1, m_nRangeHigh = -1;
    int m_anPage[kPageEntries];
    int m_nFocusKind = -1;
    jSprite* m_pFullSprite = nullptr;
    jMotion* m_pFullMotion = nullptr;
    jObject* m_pFullObject = nullptr;
    std::vector<MonsterDictionaryRecord> m_aRecords;
    int m_nRowCount = 0;
    // The first record of each (group, variant) in file order, for the name lookups.
    std::unordered_map<int64_t, int> m_Index;
    // The spread whose missing picture was already reported (-1 none).
    int m_nNoticedSpread = -1;
};

extern MonsterDictionary g_MonsterDictionary;
