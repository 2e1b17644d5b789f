// TODO(features): replaced by the event exchange shop.
#include "features/EventExchangePending.h"

#include "core/CLog.h"
#include "gui/CGUIDialog.h"
#include "ui/DialogBuild.h"

CGUIDialog g_EventExchangeDialog, g_Dialog70420;

void BuildExchangeDialog(int kind) {
    if (kind != 8 && (kind < 9 || kind > 12)) return;
    const bool twin = kind == 8;
    CGUIDialog& d = twin ? g_Dialog70420 : g_EventExchangeDialog;
    const int id = twin ? 70420 : 70940;
    // A second build would append the dialog twice and repeat its controls.
    if (d.m_nID != 0) {
        g_Log.Write("event exchange dialog %d exists already; kind %d builds nothing", id, kind);
        return;
    }
    BuildExchangeShopDialog({&d, id, u"7th_Event_shop.spr",
                             {id + 3, 205, 352, u"7th_Event_shop_Tradebtn.spr", id + 4, 269, 352,
                              u"7th_Event_shop_Closebtn.spr", id + 2, id + 1}});
}
