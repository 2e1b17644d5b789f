#include "support/ScopedItemCooldowns.h"

#include <string>

#include "data/StartupDataSets.h"
#include "support/EtbWriter.h"

namespace fixture {

ScopedItemCooldowns::ScopedItemCooldowns(const std::vector<ItemCooldownRow>& rows) {
    auto columns = EtbLetterColumns(4, 0);
    columns[0].type = 2;
    EtbWriter w(columns);
    for (const ItemCooldownRow& r : rows)
        w.AddRow({EtbValue{std::u16string(u"cooldown")}, EtbValue{r.itemId}, EtbValue{r.length}, EtbValue{r.group}});
    LoadSpendCoolTable(m_dir.Write("spendcool.etb", w.Packed()).u16string().c_str());
}

ScopedItemCooldowns::~ScopedItemCooldowns() {
    // A missing file leaves the rows empty, as a client without the file has them.
    LoadSpendCoolTable((m_dir.Path() / "missing.etb").u16string().c_str());
}

}  // namespace fixture
