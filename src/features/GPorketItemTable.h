#pragma once
// The pocket-info table: for every pocket item id the nine possible contents (item, count,
// marks and values), and the small 3 x 3 window (dialog 19028) that shows them beside the
// inventory.
#include <cstdint>
#include <map>
#include <string>

#include "gui/CGUIDialog.h"

class CEtbTable;

struct PocketItemSlot {
    int32_t nItemId = 0;
    bool bMark = false;
    int32_t nCount = 0;
    int32_t nValue = 0;
    int32_t nValue2 = 0;
    int32_t nMarkKind = 0;
    int32_t nReserved = 0;
};

struct PocketInfo {
    PocketItemSlot aSlots[9];
};

class GPorketItemTable {
public:
    static constexpr int kDialog = 19028, kClose = 19029, kFirstSlot = 19030, kCaption = 19039;
    static constexpr int kSlots = 9;

    GPorketItemTable();
    virtual ~GPorketItemTable();
    GPorketItemTable(const GPorketItemTable&) = delete;
    GPorketItemTable& operator=(const GPorketItemTable&) = delete;

    // From the game table PocketInfoTbl, which it deletes afterwards.
    void LoadFromTable();
    // From a .etb file (nothing calls it).
    void LoadFromEtb(const std::u16string& path);
    // The rows of an opened .etb table.
    void LoadRows(const CEtbTable& table);
    const PocketInfo* Find(int32_t pocketId) const;
    void ShowInfo(int32_t pocketId);
    bool IsVisible() const { return m_Dialog.IsVisible(); }
    size_t Count() const { return m_mapInfo.size(); }

    int32_t m_nUseSlot = 0;
    int32_t m_nShownId = -1;
    CGUIDialog m_Dialog{kDialog};
    std::map<int32_t, PocketInfo> m_mapInfo;

private:
    void BuildWindow();
};

extern GPorketItemTable g_PocketItemTable;
