/*
 * Fills four global arrays from client tables and answers lookups on two of them. Each loader
 * clears its array, copies the source row by row into plain structs and returns true even when
 * nothing was read. The loaders must run before the lookups, which otherwise find no row. The
 * three-text lookups at the end have no data and give zero or empty text.
 */
#include "data/StartupDataSets.h"

#include <iterator>

#include "data/CEtbTable.h"
#include "platform/Crt.h"
#include "tables/TblClasses.h"

CGrowArray<WeaponAccRow> g_WeaponAccList;
CGrowArray<SocketRow> g_SocketTable;
CGrowArray<SelectBoxRow> g_SelectBoxTable;
CGrowArray<SpendCoolRow> g_SpendCoolTable;

bool LoadWeaponAccList() {
    g_WeaponAccList.Clear();
    // A null table leaves the list cleared and still counts as success.
    if (!g_pWeaponAccTbl) return true;
    if (!g_pWeaponAccTbl->IsLoaded()) g_pWeaponAccTbl->Load();
    g_pWeaponAccTbl->Walk([](const TB_WEAPONACC& rec) {
        WeaponAccRow row;
        row.id = rec.nID;
        for (int i = 0; i < 12; ++i) row.flags[i] = rec.aby8[i] != 0;
        g_WeaponAccList.Append(row);
        // False keeps the walk going, so every record is copied.
        return false;
    });
    // The rows are now copies, so the source is freed; a second call would find the null pointer
    // and leave the list empty.
    delete g_pWeaponAccTbl;
    g_pWeaponAccTbl = nullptr;
    return true;
}

bool LoadSocketTable(const char16_t* path) {
    g_SocketTable.Clear();
    CEtbTable t;
    if (path) t.Load(path);
    static const char16_t* const kFlags[11] = {u"E", u"F", u"G", u"H", u"I", u"J", u"K", u"L", u"M", u"N", u"O"};
    for (int r = 0; r < t.GetRowCount(); ++r) {
        SocketRow row;
        row.a = t.GetInt(r, 0, u"A");
        row.b = t.GetInt(r, 0, u"B");
        row.c = t.GetInt(r, 0, u"C");
        row.d = t.GetInt(r, 0, u"D");
        // Column E lands in flag 0 and O in flag 10; any nonzero cell sets the flag.
        for (int i = 0; i < 11; ++i) row.flags[i] = t.GetInt(r, 0, kFlags[i]) != 0;
        g_SocketTable.Append(row);
    }
    return true;
}

bool LoadSelectBoxTable(const char16_t* path) {
    g_SelectBoxTable.Clear();
    CEtbTable t;
    if (path) t.Load(path);
    for (int r = 0; r < t.GetRowCount(); ++r) {
        SelectBoxRow row;
        row.a = t.GetInt(r, 0, u"A");
        row.b = t.GetInt(r, 0, u"B");
        row.c = t.GetInt(r, 0, u"C");
        row.e = t.GetInt(r, 0, u"E") != 0;
        row.f = t.GetInt(r, 0, u"F");
        row.h = t.GetInt(r, 0, u"H");
        row.j = t.GetInt(r, 0, u"J");
        row.k = t.GetInt(r, 0, u"K");
        g_SelectBoxTable.Append(row);
    }
    return true;
}

bool LoadSpendCoolTable(const char16_t* path) {
    g_SpendCoolTable.Clear();
    CEtbTable t;
    if (path) t.Load(path);
    for (int r = 0; r < t.GetRowCount(); ++r) {
        SpendCoolRow row;
        // A name longer than the field is cut on a character boundary.
        plat::WcsCopy(row.name, 128, t.GetString(r, 0, u"A"));
        row.itemId = t.GetInt(r, 0, u"B");
        row.length = t.GetInt(r, 0, u"C");
        row.group = t.GetInt(r, 0, u"D");
        g_SpendCoolTable.Append(row);
    }
    return true;
}

namespace {
bool SocketFlagStartupDataSets(int32_t jewelId, int index, int count) {
    // Two limits apply: the caller's count, then the eleven stored flags. Slot 15 of 23 passes the
    // first and fails the second, so it reads false. The first row with the id decides.
    if (index < 0 || index >= count) return false;
    for (const SocketRow& r : g_SocketTable)
        if (r.a == jewelId) return index < static_cast<int>(std::size(r.flags)) && r.flags[index];
    return false;
}
}  // namespace

bool IsJewelFit(int32_t jewelId, int fitCode) { return SocketFlagStartupDataSets(jewelId, fitCode, 12); }

bool IsItemFamilySlot(int32_t jewelId, int slot) { return SocketFlagStartupDataSets(jewelId, slot, 23); }

const SpendCoolRow* FindSpendCool(int32_t itemId) {
    for (const SpendCoolRow& r : g_SpendCoolTable)
        if (r.itemId == itemId) return &r;
    return nullptr;
}

int GetTripleTextCount() { return 0; }
std::u16string GetTripleTextA(int) { return {}; }
std::u16string GetTripleTextBIfA(int, const char16_t*) { return {}; }
std::u16string GetTripleTextCIfB(int, const char16_t*) { return {}; }
std::u16string FindTripleTextA(int32_t) { return {}; }
std::u16string FindTripleTextB(int32_t) { return {}; }
