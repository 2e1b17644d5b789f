#pragma once
// The exchange shop every event and point exchange uses: a close button, a trade and a close
// button of the shop's own, a title over a two-column item list, at 300, 150.
class CDialogBuild;

struct ExchangeShopButtons {
    int trade, tradeX, tradeY;
    const char16_t* tradeFile;
    int close, closeX, closeY;
    const char16_t* closeFile;
    int title, list;
};

// The layout's caption, placement and five controls on a dialog whose background is set. The
// close button 1 stands by the width of the background's frame 0, whichever frame is drawn.
void BuildExchangeShop(CDialogBuild& b, const char16_t* background, const ExchangeShopButtons& buttons);
