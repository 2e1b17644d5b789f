#pragma once
// The faction ranking: a full-screen window ranking the characters of the two factions, with
// the two leaders and a searched character drawn as dressed previews, three tabs (all, first
// faction, second faction) of ten-line pages and a name search. Nothing in the client opens it
// or feeds it; it is kept whole and inert.
#include <cstdint>
#include <string>

class jMotion;
class jObject;
class jObject_Player;
class jSprite;

// One ranked character (108 bytes as the server lays it out).
struct FactionRankEntry {
    static constexpr int kBytes = 108, kNameBytes = 20, kSecondNameBytes = 13, kThirdBytes = 20;
    char szName[kNameBytes] = {};
    char szSecondName[kSecondNameBytes] = {};
    uint8_t byClass = 0;
    uint8_t byGrade = 0xFF;
    uint8_t bySex = 0;
    uint8_t abyUnread[8] = {0xFF, 0xFF, 0, 0, 0, 0, 0, 0};
    char szThird[kThirdBytes] = {};
    int32_t anItems[10] = {};  // weapon, dress, mantle, hair, second hair, eye, face, second dress, second face, hair accessory
    int32_t nBodyLook = 0;

    // Every byte 0 but bytes 34-37 (grade, sex and the two after), which are 0xFF.
    void Clear();
    static FactionRankEntry FromBytes(const uint8_t* bytes);
    bool HasName() const { return szName[0] != 0; }
};

class CFactionRank {
public:
    static constexpr int kEntries = 216, kPerFaction = 108, kLinesPerPage = 10;
    static constexpr int kButtons = 50;
    static constexpr int kSearchRecordBytes = 96;

    CFactionRank();
    ~CFactionRank();
    CFactionRank(const CFactionRank&) = delete;
    CFactionRank& operator=(const CFactionRank&) = delete;

    bool LoadSprites();
    void ReleaseSprites();
    bool Open();
    void Close();

    // The first list (216 entries: the first faction in rank order, then the second); the
    // second list is rebuilt from it, the factions interleaved.
    void SetRankData(const FactionRankEntry (&entries)[kEntries]);
    // The search reply (464): the shown number and name and the searched character's looks.
    void SetSearchResult(const uint8_t* record, int size);

    // The pages of a tab (0 all: 22, 1 and 2: 11).
    static int PageCount(int tab);
    // The first-list index of a line of a page of a tab, -1 past the list.
    static int EntryIndexOf(int tab, int page, int line);
    // The rank a line shows: tab 1 i + 1, tab 2 i - 107, tab 0 (second list) i / 2 + 1.
    static int RankOf(int tab, int listIndex);
    // The string-table id of the job text of a class and sex (0 none).
    static int JobTextId(int jobClass, int sex);
    // The job text of an entry by its grade: the table's job name, none, or the class text.
    static std::u16string JobText(const FactionRankEntry& e);
    // The second name as shown: the name table has none in this client, so it is empty.
    static std::u16string SecondNameText(const FactionRankEntry& e);
    // The search request (463) of a name (at most 20 bytes in the client code page).
    static void SendSearch(const std::u16string& name);

    void Update();
    void Render();
    void OnMouseDown(uint32_t msg, int x, int y);
    void OnMouseUp(uint32_t msg, int x, int y);

    const FactionRankEntry& FirstList(int i) const { return m_aFirst[i]; }
    const FactionRankEntry& SecondList(int i) const { return m_aSecond[i]; }

    uint8_t m_bOpen = 0, m_bActive = 0, m_bLoaded = 0;
    int m_nTab = 0;
    int m_nPage = 0;
    int m_nHoveredPage = -1;
    int m_nPageGroup = 0;
    int m_nSelectedLine = -1;
    jObject_Player* m_apPreview[4] = {};
    jSprite* m_apSprites[12] = {};
    jMotion* m_pMotion2 = nullptr;
    jMotion* m_pMotion3 = nullptr;
    jObject* m_pButtons = nullptr;
    int m_nButtons = 0;
    uint16_t m_wMarker = 3652;
    FactionRankEntry m_aFirst[kEntries];
    FactionRankEntry m_aSecond[kEntries];
    FactionRankEntry m_Search;
    int32_t m_nSearchNumber = 0;
    char16_t m_szSearchName[21] = {};

private:
    void AddButton(int sprite, int kind, double x, double y);
    void DressFrom(jObject_Player* preview, const FactionRankEntry& e, double x, double y);
};

// Dresses a preview character: every layer cleared, then each item id set on its layer when it
// lies in that layer's ranges (the hair falls back to the second hair id).
void DressPreview(jObject_Player* p, const int32_t (&items)[10]);

extern CFactionRank g_FactionRank;
