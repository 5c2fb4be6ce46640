#pragma once
// The item texts of the default layouts: the document list, the execution-
// budget sheet and document layouts 1..16 (7..16 hold layout 1's items).
#include <QString>

namespace lks {

QString DefaultListLayoutItems();
QString DefaultBudgetLayoutItems();
QString DefaultDocLayoutItems(int n);

}  // namespace lks
