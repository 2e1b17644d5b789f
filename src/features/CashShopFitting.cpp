// The fitting preview: an item chosen in the grid is tried on the player's own character. One
// selection per list; the selections, the last try-on look and the look at opening are merged
// into a new look that the stage applies as it applies a look record of the server.
#include <cstring>
#include <string>
#include <vector>

#include "core/CLog.h"
#include "core/ModelPathTables.h"
#include "core/TextUtil.h"
#include "data/CItemManager.h"
#include "features/CashShop.h"
#include "features/CashShopFittingRules.h"
#include "game/MyInfoState.h"
#include "gui/MessageBox.h"
#include "media/PackLookup.h"
#include "objects/PlayerHolds.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "stage/PlayerAppearanceRules.h"
#include "tables/StringTbl.h"
#include "world/jProject.h"

namespace {

using FittingLook = CashShopLook;
using cashfit::In;

// A missing record counts as sexLimit 0, so an item that has no table row passes as fitting either
// gender.
template <typename Rec>
int FitSexOf(const Rec* r) {
    return r ? r->sexLimit : 0;
}

// The gender byte of an item's record (0: either gender, also for an item without a record).
int FitItemGender(int32_t id) {
    // The class picks the table to search. Classes without a case here, such as 7 or 16, yield 0
    // and so are open to both genders.
    const CItemManager& m = g_ItemManager;
    switch (CashShop::GetItemKind(id)) {
    case 0: return FitSexOf(m.FindItem(id));
    case 1: return FitSexOf(m.FindItem8110000(id));
    case 2: return FitSexOf(m.FindItem8410000(id));
    case 3: return FitSexOf(m.FindItem8610000(id));
    case 4: return FitSexOf(m.FindItem8710000(id));
    case 5: return FitSexOf(m.FindItem9010000(id));
    case 6: return FitSexOf(m.FindItem9110000(id));
    case 8: return FitSexOf(m.FindItem9410000(id));
    case 9: return FitSexOf(m.FindItem9510000(id));
    default: return 0;
    }
}

bool GenderFits(int32_t id) {
    const int g = FitItemGender(id);
    return g == 0 || g == g_MyInfoState.m_cSex;
}

// The sub-tabs whose entries must suit the player's gender.
bool NeedsGender(int subTab) {
    // Lists 1113 and 1114 are absent because Allowed ties each of them to one gender without
    // looking at the item.
    return In(subTab, 1111, 1112) || In(subTab, 1115, 1118) || In(subTab, 1121, 1126) || subTab == 1171 ||
           subTab == 1181 || subTab == 1182;
}

// The look part an item class occupies (0 for none).
size_t PartOfClass(int kind) {
    // The result is an offset into the look record. As 0 also means "no part", a caller must test
    // it before writing, or the value would land at the start of the record.
    switch (kind) {
    case 0: return FittingLook::kWeapon;
    case 2: return FittingLook::kMantle;
    case 3: return FittingLook::kHat;
    case 4: return FittingLook::kFace;
    case 5: return FittingLook::kHair;
    case 6: return FittingLook::kEye;
    case 7: return FittingLook::kPet;
    case 8: return FittingLook::kFace2;
    case 9: return FittingLook::kDress2;
    case 16: return FittingLook::kPetEquip;
    case 17: return FittingLook::kCompanion;
    case 19: return FittingLook::kHairAcc;
    case 20: return FittingLook::kWeaponAcc;
    default: return 0;
    }
}

// The ordinary lists that feed the part of an item class.
std::vector<int> ListsOfClass(int kind) {
    // SwapExtras empties these lists when an item of the class is chosen on tab 1108. Classes 3
    // and 5 share one set because hat and hair displace each other. ClassesOfList holds the
    // opposite direction, so a change here usually needs one there.
    switch (kind) {
    case 0: return {1124};
    case 2: return {1123};
    case 3:
    case 5: return {1113, 1114, 1117};
    case 4: return {1115};
    case 6: return {1111, 1112};
    case 7: return {1141, 1145};
    case 8: return {1116};
    case 9: return {1121, 1122, 1171};
    case 16: return {1142};
    case 17: return {1144};
    case 19: return {1118};
    case 20: return {1126};
    default: return {};
    }
}

// The classes an ordinary list's selection takes away from the 1181..1185 lists.
std::vector<int> ClassesOfList(int subTab) {
    // Used by TryOnEntry. For example, a pick in 1117 gives {5, 3}, so a hair or a hat selected in
    // 1181, 1182, 1183 or 1185 is taken off.
    switch (subTab) {
    case 1111: case 1112: return {6};
    case 1113: case 1114: case 1117: return {5, 3};
    case 1115: return {4};
    case 1116: return {8};
    case 1118: return {19};
    case 1121: case 1122: case 1172: case 1171: case 1173: case 1174: case 1175: case 1176: return {9};
    case 1123: return {2};
    case 1124: case 1125: return {0};
    case 1126: return {20};
    case 1141: return {7};
    case 1142: return {16};
    case 1144: return {17};
    default: return {};
    }
}

}  // namespace

// --- the lists ---

int32_t CashShop::EntryItem(int subTab, int index) const {
    // List 1185 is read through pointers that may be null, the others through fixed rows. A bad
    // index, a null pointer or an unknown list all give 0, so callers can pass a selection of -1
    // and just test the result for being above 0.
    if (subTab == 1185) {
        if (index < 0 || index >= static_cast<int>(m_ItemPointers.size()) || !m_ItemPointers[index]) return 0;
        return *m_ItemPointers[index];
    }
    const _CASHSHOP_ITEM* list = m_Lists.List(subTab);
    if (!list || index < 0 || index >= CashShopItemLists::kRows) return 0;
    return list[index].nItemID;
}

// Returns a reference, so callers read and write the selection through it. A negative value means
// that nothing is selected.
int32_t& CashShop::SelectionOf(int subTab) {
    // 1185 keeps the last of the 47 selections.
    const int i = subTab == 1185 ? kCashShopSelections - 1 : CashShopSubTabIndex(subTab);
    // An unknown sub-tab gets this shared dummy. It is set back to -1 on every call, so it reads
    // as "nothing selected" and a value written to it does not survive the next call.
    static int32_t none;
    none = -1;
    return i >= 0 ? m_anSelected[i] : none;
}

int32_t CashShop::SelectedItem(int subTab) {
    const int32_t s = SelectionOf(subTab);
    return s >= 0 ? EntryItem(subTab, s) : 0;
}

// Only the selection is cleared. The part that was already merged into the base look stays there
// until Deselected, SwapExtras or another step changes it.
void CashShop::TakeOff(int subTab) {
    if (SelectionOf(subTab) < 0) return;
    SelectionOf(subTab) = -1;
}

// --- the special items: badges, decorations, balloons, models ---

void CashShop::ApplySpecial(int32_t item, bool withReset) {
    // Each id range has its own effect and returns early. withReset is true only for tab 1103,
    // where an empty selection must also undo the model and the transformation. The other callers
    // pass false and handle those two themselves.
    jObject_MyPlayer* me = g_pMyPlayer;
    if (In(item, 8950500, 8950599)) {
        // The decoration is the offset inside the range: item 8950507 gives 7.
        if (me) me->m_nPlateDecoration = item - 8950500;
        return;
    }
    if (In(item, 8960000, 8960999)) {
        if (!me) return;
        char text[30] = {};
        const char16_t* wide = GetStringText(1130112);
        WideToAnsi(text, wide ? wide : u"", g_nCodePage, static_cast<int>(sizeof text));
        // The last byte is forced to zero so that the strlen below stops inside the buffer even
        // when the text fills it. The length passed on counts the terminator.
        text[sizeof text - 1] = 0;
        g_MyStage.SetPlayerBalloon(MakeBalloonRecord(me->m_nServerId, item, text, std::strlen(text) + 1));
        return;
    }
    if (In(item, 8996000, 8996999)) {
        ShowModelPreview(item);
        return;
    }
    // Only the special tab's own list transforms; elsewhere such an item is like any other.
    if (withReset && In(item, 8699101, 8699999)) {
        TryOnTransformation(item);
        return;
    }
    // Anything else (or nothing): the decoration and the balloon return to the player's own.
    if (me) {
        me->m_nPlateDecoration = m_nSavedDisplay;
        g_MyStage.SetPlayerBalloon(PreviewBalloonRecord(me->m_nServerId));
    }
    // An item above 0 that matched no range leaves the model and the transformation as they are;
    // only an empty selection clears them.
    if (withReset && item <= 0) {
        m_PreviewAvatar.Reset();
        HidePreviewObjects();
        UndoTransformation();
    }
}

void CashShop::TryOnTransformation(int32_t item) {
    jObject_MyPlayer* me = g_pMyPlayer;
    if (!me || !In(item, 8699101, 8699999)) return;
    constexpr int kTransformationPart = 73;
    int spriteEntry = -1, motionEntry = -1;
    // Both pieces of art are fetched before the player is touched, so a failed lookup leaves the
    // current body and m_byTransformed unchanged.
    jSprite* sprite = GetVLMAvatarSprite(spriteEntry, item, kTransformationPart);
    jMotion* motion = GetVLMAvatarMotion(motionEntry, item, kTransformationPart);
    // An item without its avatar art is not tried on.
    if (!sprite || !motion) return;
    me->m_byTransformed = 1;
    me->SetSprite(sprite);
    me->m_pMotion = motion;
    me->ChangeAction(0);
    // The new body starts its action afresh, as a transformation from the field server does.
    ClearBothHolds(*me);
}

void CashShop::UndoTransformation() {
    jObject_MyPlayer* me = g_pMyPlayer;
    // The flag makes repeated calls harmless: without a transformation in effect, neither the
    // sprite nor the current action is disturbed.
    if (!me || !me->m_byTransformed) return;
    me->m_byTransformed = 0;
    // The body comes from the look at opening, not from the preview look, since that is the body
    // to return to.
    const int32_t body = FittingLook::Get(m_CharInfo, FittingLook::kBody);
    jSprite* sprite = GetAvatarSprite(body);
    jMotion* motion = GetAvatarMotion(body);
    // Without the body's art the player keeps what it shows rather than going blank.
    if (sprite && motion) {
        me->SetSprite(sprite);
        me->m_pMotion = motion;
    }
    me->ChangeAction(0);
    ClearBothHolds(*me);
}

void CashShop::ShowModelPreview(int32_t itemId) {
    jObject_SHOPNPC& o = m_PreviewAvatar;
    o.m_nKind = itemId;
    o.m_bActive = true;
    o.m_bShow = true;
    o.SetLoop(true);
    o.SetPos(772.0, 384.0);
    // The row's path has no extension; the sprite and the motion are the same path with .spr and
    // .mot added.
    if (const ModelPathRow* row = FindShopNpcModel(itemId); row && !row->path.empty() && g_pProject) {
        o.SetSprite(g_pProject->LoadObjectSpriteData((row->path + u".spr").c_str()));
        o.m_pMotion = g_pProject->LoadObjectMotionData((row->path + u".mot").c_str());
    }
    o.SetAction(0);
    o.SetFrame(0);
}

// --- choosing an entry ---

bool CashShop::TryOnEntry(int tab, int subTab, int j, bool reselect) {
    // True means that a new look was composed. False does not mean that nothing happened: sub-tab
    // 1176 and tab 1106 change the selection and still return false.
    if (j < 0 || j >= CashShopItemLists::kRows || CashShopSubTabIndex(subTab) < 0) return false;
    // 1. The PC-bang tab for other players.
    if (tab == 1106 && g_byMyPcBangType != 1 && g_byMyPcBangType != 2) {
        const char16_t* text = GetStringText(1132012);
        const bool paying = m_nPayMode != 0;
        ShowMessageBox(text ? text : u"", 31102, !paying, paying ? 565 : 0, paying ? 120 : 0, 0, -1);
        return false;
    }
    // s refers to the stored selection itself. The item it stands for is read now, because
    // Deselected and SwapExtras need the old item after the selection has changed.
    int32_t& s = SelectionOf(subTab);
    const int32_t before = s >= 0 ? EntryItem(subTab, s) : 0;
    bool selected = false;
    if (j == s && !reselect) {
        // 2. The same entry again takes it off.
        s = -1;
        // The selection is already -1 here, so the item has to be passed in; lists with mixed
        // classes use it to find the part to clear.
        Deselected(subTab, before);
        RemoveTryOn(tab, subTab);
    } else {
        // 3. A new entry.
        const int32_t item = EntryItem(subTab, j);
        // A refusal happens before any state changes, so the earlier selection and look remain.
        if (item < 1 || !Allowed(subTab, j, item)) return false;
        if (In(subTab, 1152, 1156)) {
            ResetPreview();
            // The row is kept because the selection is gone once the package is taken off, and
            // ComposeTryOn then needs the row to find the parts to put back.
            m_nDroppedPackage = j;
        }
        SelectionOf(subTab) = j;
        SelectedAlso(subTab, item);
        const int kind = GetItemKind(item);
        if (In(tab, 1101, 1104) || tab == 1106 || In(subTab, 1171, 1176) || subTab == 1181) DropPackagePreview(kind);
        SetTryOn(tab, subTab, j);
        // ComposeTryOn applies 1181, 1182, 1183 and 1185 last, so a selection of the same class
        // left there would cover the new choice. Picking a mantle in 1123 gives class 2 and takes
        // off a class 2 item in any of the four.
        for (int c : ClassesOfList(subTab))
            for (int extra : {1181, 1182, 1183, 1185})
                if (GetItemKind(SelectedItem(extra)) == c) TakeOff(extra);
        selected = true;
    }
    // An item of 0 tells SwapExtras that the entry was taken off, so it only undoes the old one.
    if (tab == 1108) SwapExtras(subTab, before, selected ? EntryItem(subTab, j) : 0);
    if (subTab == 1176) return false;
    if (tab == 1103 || tab == 1106) {
        // The tab's special list is read again on every click in the tab, whichever sub-tab was
        // clicked. On 1103 an empty 1133 therefore resets the preview each time.
        const int32_t special = SelectedItem(tab == 1103 ? 1133 : 1163);
        ApplySpecial(special, tab == 1103);
        // This must follow ApplySpecial, whose reset hides the preview objects; figures that are
        // still selected are then put back.
        if (tab == 1103)
            for (int figure : {1134, 1135, 1136})
                if (const int32_t item = SelectedItem(figure); In(item, 8892000, 8895999)) SetPreviewObject(item);
    }
    if (tab == 1106) return false;
    ComposeTryOn();
    return true;
}

bool CashShop::Allowed(int subTab, int j, int32_t item) const {
    // These two lists depend only on the player's gender: 1113 needs 1 and 1114 needs 2.
    if (subTab == 1113) return g_MyInfoState.m_cSex == 1;
    if (subTab == 1114) return g_MyInfoState.m_cSex == 2;
    if (NeedsGender(subTab)) return GenderFits(item);
    if (In(subTab, 1152, 1156)) {
        const _CASHSHOP_PACKAGE& p = m_Lists.Packages(subTab)[j];
        // At most five parts are checked, so a count of 7 reads entries 0 to 4. One part of the
        // wrong gender refuses the whole package.
        const int count = p.wCount < 5 ? p.wCount : 5;
        for (int i = 0; i < count; ++i)
            if (!GenderFits(p.aItem[i].nItemID)) return false;
    }
    return true;
}

// Clears the selections that compete with the new one for the same place, since each list keeps
// its own selection and knows nothing of the others.
void CashShop::SelectedAlso(int subTab, int32_t item) {
    uint8_t* base = m_PreviewCharInfo;
    switch (subTab) {
    case 1113:
    case 1114:
        TakeOff(1117);
        FittingLook::Set(base, FittingLook::kHat, 0);
        break;
    case 1117: TakeOff(1113), TakeOff(1114); break;
    case 1121:
    case 1122: TakeOff(1171); break;
    // A weapon and a weapon accessory are not kept selected together, so either choice takes the
    // other off.
    case 1124: TakeOff(1126); break;
    case 1126:
        TakeOff(1124);
        m_nPreviewCostume = item;
        break;
    case 1141: TakeOff(1145); break;
    case 1145: TakeOff(1141); break;
    case 1171:
        // List 1171 mixes classes, so the item's class decides which ordinary lists give way.
        if (GetItemKind(item) == 3) TakeOff(1117);
        if (GetItemKind(item) == 9) TakeOff(1121), TakeOff(1122);
        break;
    default: break;
    }
}

// The base look is the last composed look and still holds the item taken off. Setting the part to
// 0 makes ComposeTryOn fall back: after 1111 is taken off, the eye is 0 in the base, so the eye of
// the look at opening is used.
void CashShop::Deselected(int subTab, int32_t item) {
    uint8_t* base = m_PreviewCharInfo;
    switch (subTab) {
    case 1111: case 1112: FittingLook::Set(base, FittingLook::kEye, 0); break;
    case 1113: case 1114: FittingLook::Set(base, FittingLook::kHair, 0); break;
    case 1115: FittingLook::Set(base, FittingLook::kFace, 0); break;
    case 1116: FittingLook::Set(base, FittingLook::kFace2, 0); break;
    case 1117: FittingLook::Set(base, FittingLook::kHat, 0); break;
    case 1118: FittingLook::Set(base, FittingLook::kHairAcc, 0); break;
    case 1121: case 1122: FittingLook::Set(base, FittingLook::kDress2, 0); break;
    case 1123: FittingLook::Set(base, FittingLook::kMantle, 0); break;
    case 1124: case 1125: FittingLook::Set(base, FittingLook::kWeapon, -1); break;
    case 1126:
        // Here the player's own values are restored instead of a 0, and m_nPreviewCostume follows
        // the accessory.
        FittingLook::Set(base, FittingLook::kWeapon, FittingLook::Get(m_CharInfo, FittingLook::kWeapon));
        m_nPreviewCostume = FittingLook::Get(m_CharInfo, FittingLook::kWeaponAcc);
        break;
    case 1141: case 1145: FittingLook::Set(base, FittingLook::kPet, 0); break;
    case 1142: FittingLook::Set(base, FittingLook::kPetEquip, 0); break;
    // Marks which package list was emptied: 1154 sets entry 2. ComposeTryOn puts the parts back
    // and clears the marks.
    case 1152: case 1153: case 1154: case 1155: case 1156: m_abPackageDropped[subTab - 1152] = 1; break;
    case 1171: {
        const int kind = GetItemKind(item);
        if (kind == 2 || kind == 3 || kind == 9) FittingLook::Set(base, PartOfClass(kind), 0);
        break;
    }
    case 1181: case 1182: case 1183:
        // The class of the old item names the part; a class without one leaves the base look
        // alone.
        if (const size_t part = PartOfClass(GetItemKind(item))) FittingLook::Set(base, part, 0);
        break;
    default: break;
    }
}

// Runs after TryOnEntry has changed the selection, which is why the old and the new item come in
// as arguments. Either may be 0.
void CashShop::SwapExtras(int subTab, int32_t before, int32_t item) {
    uint8_t* base = m_PreviewCharInfo;
    // 1. What the list held before comes off the base look.
    const int old = GetItemKind(before);
    if (before > 0) {
        if (const size_t part = PartOfClass(old)) FittingLook::Set(base, part, 0);
        if (old == 20) m_nPreviewCostume = FittingLook::Get(m_CharInfo, FittingLook::kWeaponAcc);
        // Without the reset flag, only the decoration and the balloon go back; a model or a
        // transformation from another list stays.
        if (old == 15) ApplySpecial(0, false);
        // The objects stay visible while 1181 still has a selection.
        if (old == 14 && SelectionOf(1181) < 0) HidePreviewObjects();
        if (old == 18) UndoTransformation();
    }
    if (item <= 0) return;
    // 2. The new item takes the ordinary lists of its part off and leaves one of its class.
    const int kind = GetItemKind(item);
    // Step 16 would cover these lists anyway, but a selection left in them would come back once
    // this item is taken off.
    for (int list : ListsOfClass(kind)) TakeOff(list);
    if (kind == 14 && In(item, 8892000, 8895999)) SetPreviewObject(item);
    if (kind == 15) ApplySpecial(item, false);
    if (kind == 18) TryOnTransformation(item);
    // Keeps the extra lists from holding two items of one class, as only the last one applied
    // would show.
    const auto sameClass = [&](int list) {
        if (GetItemKind(SelectedItem(list)) == kind) TakeOff(list);
    };
    if (subTab == 1181) sameClass(1182), sameClass(1183), sameClass(1185);
    if (subTab == 1182 || subTab == 1183) {
        sameClass(subTab == 1182 ? 1181 : 1181);
        sameClass(subTab == 1182 ? 1183 : 1182);
        // 1185 goes by the class of the clicked list's entry at 1181's selection.
        const int32_t at1181 = SelectionOf(1181) >= 0 ? EntryItem(subTab, SelectionOf(1181)) : 0;
        if (SelectionOf(1185) >= 0 && GetItemKind(SelectedItem(1185)) == GetItemKind(at1181)) TakeOff(1185);
    }
}
