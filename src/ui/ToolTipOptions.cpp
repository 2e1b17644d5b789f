/*
 * Turns option and item ids into display text by way of two data tables and fixed arrays of string
 * ids. A socket option is looked up by its id, and its row then either picks a name by two
 * coordinates or gives flags that are joined into a list. Weapon accessories take the same joining
 * step from their own table. The forms returning a string wrap the ones that fill a FixedText, so
 * the rules live in one place.
 */
#include "ui/ToolTipOptions.h"

#include "data/StartupDataSets.h"
#include "tables/StringTbl.h"

namespace {

// String ids by socket row (1-6) and column (1-13); 0 is an empty text.
constexpr int kSocketNameIds[6][13] = {
    {1130152, 1130154, 1130153, 1130155, 1074497, 1130157, 151000, 151001, 1074496, 1074495, 0, 0, 0},
    {1130152, 1130154, 1130153, 1130155, 1074497, 1130157, 151000, 151001, 1074496, 1074495, 0, 0, 0},
    {1074501, 1074506, 1074502, 1074499, 1074505, 1074500, 1074503, 1074504, 1074498, 1074626, 1074627, 1074628,
     1074629},
    {1074513, 1074516, 1074511, 1074514, 1074508, 1074507, 1074509, 1074510, 1074512, 1074515, 0, 0, 0},
    {},
    {},
};
// Entry i names the kind that flags[i] switches on, so the order must follow the table's flags.
constexpr int kSocketKindIds[11] = {1074521, 1074526, 1074522, 1074520, 1074525, 1074517,
                                    1074523, 1074524, 1074519, 1074518, 1016098};
constexpr int kWeaponAccKindIds[11] = {101002, 101003, 101005, 1074371, 101008, 101009,
                                       101011, 101012, 101014, 101015, 101037};

const SocketRow* FindSocketRow(int32_t id) {
    for (const SocketRow& r : g_SocketTable)
        if (r.a == id) return &r;
    return nullptr;
}

// Never returns null: id 0 and an id without a text both give an empty string, so callers can
// append the result unchecked.
const char16_t* OptionText(int id) {
    if (id == 0) return u"";
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}

template <class Flags>
void JoinKinds(const Flags& flags, const int (&ids)[11], FixedText& out) {
    out.Clear();
    for (int i = 0; i < 11; ++i) {
        if (!flags[i]) continue;
        // The comma depends on text already written, not on i: flags 0 and 2 alone give two names
        // with one comma between them.
        if (!out.empty()) out.Append(u",");
        out.Append(OptionText(ids[i]));
    }
}

}  // namespace

void GetSocketOptionName(int32_t optionId, bool withSuffix, FixedText& out) {
    const SocketRow* r = FindSocketRow(optionId);
    if (!r) return out.Assign(u"NonData");
    out.Clear();
    // b and c count from 1, so b 3 with c 11 reads [2][10], which is 1074627. The range test keeps
    // table data from indexing outside the array; a row outside it leaves the name empty.
    if (r->b >= 1 && r->b <= 6 && r->c >= 1 && r->c <= 13) out.Assign(OptionText(kSocketNameIds[r->b - 1][r->c - 1]));
    // Rows 5 and 6 have no names, so their result is the bare "%".
    if (withSuffix && r->b >= 1 && r->b <= 6) out.Append(r->b <= 4 ? u"+" : u"%");
}

void GetSocketKindList(int32_t optionId, FixedText& out) {
    out.Clear();
    if (const SocketRow* r = FindSocketRow(optionId)) JoinKinds(r->flags, kSocketKindIds, out);
}

void GetWeaponAccKindList(int32_t itemId, FixedText& out) {
    out.Clear();
    for (const WeaponAccRow& r : g_WeaponAccList)
        if (r.id == itemId) return JoinKinds(r.flags, kWeaponAccKindIds, out);
}

std::u16string GetSocketOptionName(int32_t optionId, bool withSuffix) {
    FixedText t;
    GetSocketOptionName(optionId, withSuffix, t);
    return std::u16string(t.view());
}

std::u16string GetSocketKindList(int32_t optionId) {
    FixedText t;
    GetSocketKindList(optionId, t);
    return std::u16string(t.view());
}

std::u16string GetWeaponAccKindList(int32_t itemId) {
    FixedText t;
    GetWeaponAccKindList(itemId, t);
    return std::u16string(t.view());
}
