#pragma once
// What the Edit Order command does after the order editor's OK: the
// quantities, the order file and, when deleting lines renumbered them, the
// plan file, then the order current and opened here. (On Cancel the editor
// itself restores the order in memory as it was.)
#include <string>
#include <vector>

#include "COrderEditModel.h"
#include "Records.h"

// 1 when the order (and, as needed, its plans) was written, else 0.
int StoreOrderEdit(COrderEditModel& model, const std::string& name, const std::string& info, CInfo& header,
                   std::vector<CManufactured>& articles);
