// The .etb reader on arbitrary bytes: both forms, every getter on the result, and the stage's
// three tables (dungeon texts, NPC texts, hidden cash items) read from it (helpsay.etb among the
// seeds).
#include <cstdint>
#include <vector>

#include "data/CEtbTable.h"
#include "stage/MyStage.h"
#include "support/EtbWriter.h"
#include "support/HelpSayWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CEtbTable t;
    if (t.LoadFromMemory(data, size)) {
        const int rows = t.GetRowCount() < 64 ? t.GetRowCount() : 64;
        for (int r = -1; r <= rows; ++r) {
            for (int l = -1; l <= t.GetLinesPerRow() && l < 12; ++l) {
                for (const char16_t* c : {u"A", u"B", u"C", u"P", u"Q", u"ZZ"}) {
                    volatile int32_t i = t.GetInt(r, l, c);
                    volatile float f = t.GetFloat(r, l, c);
                    const char16_t* s = t.GetString(r, l, c);
                    while (*s) ++s;
                    (void)i;
                    (void)f;
                }
            }
        }
        MyStage& stage = g_MyStage;
        stage.ReadDungeonTextRows(t);
        stage.ReadNpcTextRows(t);
        stage.ReadHiddenCashRows(t);
        // Every kept text ends inside its area.
        for (const InDunEntry& e : stage.m_vecDungeonText) {
            size_t n = 0;
            while (e.szText[n]) ++n;
            volatile size_t length = n;
            (void)length;
        }
        stage.m_vecDungeonText.clear();
        stage.m_vecNpcText.clear();
        stage.m_vecHiddenCash.clear();
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    fixture::EtbWriter w({{u"A", 0}, {u"B", 2}, {u"C", 1}, {u"D", 5}}, 2);
    w.AddRow({fixture::EtbValue{int32_t{1}}, fixture::EtbValue{std::u16string(u"text")}, fixture::EtbValue{2.5f}});
    w.AddRow({fixture::EtbValue{int32_t{-7}}});
    out->push_back(w.Plain());
    out->push_back(w.Packed());
    // helpsay.etb: tip records of columns A-P and the text Q.
    fixture::HelpTip tip = fixture::Tip(3, u"Press the pick-up key");
    tip.v[2] = 10;
    out->push_back(fixture::WriteHelpSay({tip, fixture::Tip(4)}));
    // The stage's tables as their files hold them.
    std::vector<fixture::EtbColumnSpec> npc;
    for (char16_t c = u'A'; c <= u'Q'; ++c) npc.push_back({std::u16string(1, c), c == u'D' || c == u'B' ? 2 : 0});
    npc.push_back({u"j", 0});
    fixture::EtbWriter t(npc);
    t.AddNamedRow({{u"A", int32_t{1}}, {u"B", std::u16string(u"Welcome")}, {u"D", std::u16string(u"Hello")},
                   {u"K", int32_t{-1}}, {u"j", int32_t{1}}});
    out->push_back(t.Plain());
}
