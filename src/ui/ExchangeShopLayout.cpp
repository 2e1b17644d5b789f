#include "ui/ExchangeShopLayout.h"

#include "ui/DialogBuild.h"

void BuildExchangeShop(CDialogBuild& b, const char16_t* background, const ExchangeShopButtons& s) {
    b.At(300, 150);
    b.Caption(20);
    b.Button(1, SprW(background) - 30, 7, u"btn_CloseDialog.spr");
    b.Button(s.trade, s.tradeX, s.tradeY, s.tradeFile);
    b.Button(s.close, s.closeX, s.closeY, s.closeFile);
    b.ShopTitle(s.title);
    // The list grows by its scroll bar to 320; its rectangles follow.
    b.ShopList(s.list, 6);
}

void BuildExchangeShopDialog(const ExchangeShopDialog& s) {
    CDialogBuild b(*s.dialog, s.id, s.background);
    BuildExchangeShop(b, s.background, s.buttons);
    b.Finish(false);
}
