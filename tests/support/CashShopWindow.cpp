/*
 * Opens a shop on the sample tables and then gives its buttons one shared motion and sprite, so
 * that tests can show and press them. The window object owns the shop, motion and sprite, while
 * the buttons are handed plain pointers to the last two. Tests then find or place buttons by kind
 * and fill lists.
 */
#include "support/CashShopWindow.h"

#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "platform/ByteReader.h"
#include "support/CashShopTables.h"
#include "support/MotionWriter.h"
#include "support/SolidSprite.h"

namespace fixture {

CashShopWindow::CashShopWindow() : m_pShop(std::make_unique<CashShop>()), m_pMotion(std::make_unique<jMotion>()) {
    MotionRecord rec;
    rec.name = "button";
    rec.actions.push_back({0, "idle", {Frame(1, 0)}, -1});
    rec.actions.push_back({1, "hover", {Frame(1, 0)}, -1});
    rec.actions.push_back({2, "press", {Frame(1, 0)}, -1});
    const auto bytes = WriteMotion(rec);
    vd::ByteReader reader(bytes);
    m_pMotion->Read(reader);
    m_pSprite = MakeSolidSprite({{20, 20, 0x808080}});
    // The tables have to be there before Open, which looks for them.
    GiveCashShopTables(*m_pShop);
    m_pShop->Open(nullptr, 0);
    // A test's own dialogs 70000, 70100, 70135 and 70138 stand in for the ones the shop made.
    CashShop::DropOwnDialogs();
    m_pShop->m_LimitedEdition.Release();
    for (int i = 0; i < m_pShop->m_nButtonCount; ++i) {
        m_pShop->m_pButtons[i].m_pMotion = m_pMotion.get();
        m_pShop->m_pButtons[i].SetSprite(m_pSprite.get());
        m_pShop->m_pButtons[i].SetAction(0);
    }
}

CashShopWindow::~CashShopWindow() = default;

jObject* CashShopWindow::Button(int kind) {
    for (jObject& b : m_pShop->m_pButtons)
        if (b.m_bActive && b.m_nKind == kind) return &b;
    return nullptr;
}

// The kind must belong to a button in use; Button gives null for any other.
jObject& CashShopWindow::Place(int kind, int x, int y) {
    jObject* b = Button(kind);
    b->SetPos(x, y);
    b->m_bShow = true;
    b->SetAction(0);
    return *b;
}

void CashShopWindow::FillList(int subTab, int rows, int32_t firstId) {
    for (CashShopItemLists* lists : {&m_pShop->m_Lists, &m_pShop->m_LookupLists}) {
        _CASHSHOP_ITEM* list = lists->List(subTab);
        // Rows past kRows are dropped, and list rows beyond the given count keep what they held.
        for (int i = 0; i < rows && i < CashShopItemLists::kRows; ++i) {
            list[i] = _CASHSHOP_ITEM{};
            list[i].nItemID = firstId + i;
            list[i].nPrice = 10 * (i + 1);
        }
    }
    const int category = CashShopCategoryOf(subTab);
    // The array starts at category 1101, so category 1102 uses index 1.
    m_pShop->m_anSubTab[category - 1101] = subTab;
    m_pShop->SelectTab(category);
}

}  // namespace fixture
