// The shop object itself: its records made at construction, its closing (everything the opening
// made goes and the layout points return), and the try-on list.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "features/CashShop.h"
#include "features/CashShopBuy.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/GuiEvents.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "net/GameHeader.h"
#include "tables/TblClasses.h"

namespace {

// The sub-tab each category returns to, at index category - 1101: 1104 goes back to 1141.
constexpr int kCategorySubTabs[8] = {1111, 1121, 1131, 1141, 1151, 1161, 1171, 1181};
constexpr size_t kGiftThirdArray = 72;

// Starts after the first 12 bytes, so the header the constructor wrote survives each call. The -1
// fill must follow the memset, which would otherwise zero it.
void ClearGiftCells(CashShopGiftList& gifts) {
    std::memset(gifts.abBytes + 12, 0, CashShopGiftList::kBytes - 12);
    const int32_t none = -1;
    for (int i = 0; i < CashShopGiftList::kEntries; ++i) std::memcpy(gifts.abBytes + kGiftThirdArray + 4 * i, &none, 4);
}

// Takes the pointer by reference and nulls it, so a second Close, such as the destructor's after a
// normal closing, finds null, which delete ignores.
template <typename T>
void CashShopObjectFree(T*& p) {
    delete p;
    p = nullptr;
}

}  // namespace

// --- the look record ---

void CashShopLook::MakeFresh(uint8_t* look) {
    // Zeroing comes first, or it would wipe the header. The byte at kFlags itself stays 0; only
    // the eight after it are set.
    std::memset(look, 0, kBytes);
    WriteGameHeader(look, kGameMagic, 92, kBytes, 0);
    for (size_t i = kFlags + 1; i <= kFlags + 8; ++i) look[i] = 1;
    look[kShownA] = look[kShownB] = 1;
}

// Copying bytes allows an unaligned `at`. Neither Get nor Set checks the offset, so at + 4 must
// stay within the record.
int32_t CashShopLook::Get(const uint8_t* look, size_t at) {
    int32_t v;
    std::memcpy(&v, look + at, 4);
    return v;
}

void CashShopLook::Set(uint8_t* look, size_t at, int32_t value) { std::memcpy(look + at, &value, 4); }

// --- construction ---

CashShop::CashShop() {
    std::fill(std::begin(m_anSelected), std::end(m_anSelected), -1);
    CashShopLook::MakeFresh(m_CharInfo);
    CashShopLook::MakeFresh(m_PreviewCharInfo);
    WriteGameHeader(m_Storage.abBytes, kGameMagic, 230, CashShopStorage::kBytes, 0);
    WriteGameHeader(m_Balance.abBytes, kGameMagic, 243, CashShopBalance::kBytes, 0);
    WriteGameHeader(m_Mileage.abBytes, kGameMagic, 242, CashShopMileage::kBytes, 0);
    WriteGameHeader(m_GiftList.abBytes, kGameMagic, 460, CashShopGiftList::kBytes, 0);
    ClearGiftCells(m_GiftList);
}

CashShop::~CashShop() {
    Close();
    // Close leaves the rolling message table alone, so it is freed here; the text pointer is only
    // nulled, not deleted.
    CashShopObjectFree(g_pCashShopRollingMsgTbl);
    m_pRollText = nullptr;
    m_PreviewHistory.clear();
}

// Holds the calling thread for three seconds before it calls Stop.
int CashShop::Run() {
    std::this_thread::sleep_for(std::chrono::milliseconds(3000));
    Stop();
    return 0;
}

// --- closing ---

void CashShop::Close() {
    m_rcThumb = {m_nX + 758, m_nY + 506, m_nX + 772, m_nY + 517};
    // Takes the shop's origin back out, leaving positions relative to the shop: with m_nX at 100,
    // a cell at x 300 returns to 200.
    for (CashShopPoint* table : {m_aptCell, m_aptStorage})
        for (int i = 0; i < 10; ++i) table[i].x -= m_nX, table[i].y -= m_nY;
    for (CashShopPoint& p : m_aptPageButton) p.x -= m_nX, p.y -= m_nY;
    // The buttons hold the sprites and motions: they go first.
    for (jObject& b : m_pButtons) b.Reset();
    m_nButtonCount = 0;
    for (jSprite** s : {&m_pSprBack, &m_pSprFrame, &m_pSprStand, &m_pSprDigits, &m_pSprThumb, &m_pSprBuyDialog,
                        &m_pSprGiftDialog, &m_pSprLoading, &m_pSprSeanceBonus, &m_pSprSeanceEvent, &m_pSprCoupleView})
        CashShopObjectFree(*s);
    for (jSprite*& s : m_apSprButton) CashShopObjectFree(s);
    for (jSprite*& s : m_apSprRadio) CashShopObjectFree(s);
    for (jSprite*& s : m_apSprTab) CashShopObjectFree(s);
    for (jSprite*& s : m_apSprSubTab) CashShopObjectFree(s);
    CashShopObjectFree(m_pMotTab);
    CashShopObjectFree(m_pMotButton);
    std::memset(&m_Page, 0, sizeof m_Page);
    g_nCashBuyItemId = 0;
    m_nCategory = 1101;
    std::copy(std::begin(kCategorySubTabs), std::end(kCategorySubTabs), m_anSubTab);
    std::fill(std::begin(m_anSelected), std::end(m_anSelected), -1);
    m_Dialog.RemoveAllControls();
    // Only an opened shop built the global dialogs (and at the program's end they may be gone).
    const bool dialogs = m_bActive && !CGUIManager::s_bGone;
    if (dialogs) {
        for (int id : {70000, 70100, 70135})
            if (CGUIDialog* d = FindGameDialog(id)) d->RemoveAllControls();
        DropOwnDialogs();
    }
    m_nStorageRow = 0;
    m_nStorageSel = m_nGiftSel = -1;
    m_nDroppedPackage = -1;
    m_nPayMode = 0;
    ClearGiftCells(m_GiftList);
    std::fill(std::begin(m_abPackageDropped), std::end(m_abPackageDropped), uint8_t{0});
    m_PreviewAvatar.Reset();
    for (jObject*& o : m_apPreviewObj) CashShopObjectFree(o);
    CashShopObjectFree(m_pSprLimitedIcon);
    CashShopObjectFree(m_pMotLimitedIcon);
    m_LimitedEdition.Release(dialogs);
    m_PreviewHistory.clear();
    CashShopObjectFree(m_pMenuTbl);
    // Cleared last, because `dialogs` above reads it to learn whether the shop had been opened.
    m_bActive = 0;
}

// --- the try-on list ---

void CashShop::RemoveTryOn(int tab, int subTab) {
    // Erasing the first match is enough while entries come in through SetTryOn, which keeps one
    // per tab and sub-tab. Without a match nothing changes.
    const auto it = std::find_if(m_PreviewHistory.begin(), m_PreviewHistory.end(), [&](const TryOnSelection& t) {
        return t.nCategory == tab && t.nSubTab == subTab;
    });
    if (it != m_PreviewHistory.end()) m_PreviewHistory.erase(it);
}

void CashShop::SetTryOn(int tab, int subTab, int index) {
    // Removing before adding replaces the old choice and moves the pair to the end of the list.
    // With {1101, 1111, 3} and {1102, 1121, 0} held, setting 1101, 1111 to 8 leaves {1102, 1121,
    // 0} and then {1101, 1111, 8}.
    RemoveTryOn(tab, subTab);
    m_PreviewHistory.push_back({tab, subTab, index});
}
