#include "ui/ExchangeShopLayout.h"

#include "ui/DialogBuild.h"

void BuildExchangeShop(CDialogBuild& b, const char16_t* background, const ExchangeShopButtons& s) {
    b.At(300, 150);
    b.Caption(20);
    b.Button(1, SprW(background) - 30, 7, u"btn_CloseDialog.spr");
    b.Button(s.trade, s.tradeX, s.tradeY, s.tradeFile);
    b.Button(s.close, s.closeX, s.closeY, s.closeFile);
    b.Static(s.title, 17, 57);
    b.SizeOf(s.title, 280, 24);
    b.MCol(s.list, 4, 91, 152, 42, 6);
    // The list grows by its scroll bar to 320; its rectangles follow.
    b.ListLook(s.list, 16, 1, 8, -1, -1, 2);
}
