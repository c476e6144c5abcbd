#pragma once
// The three report workbooks of the export, laid out from the driver's copy
// of the current order and the rest stock of pDB.
#include <string>
#include <vector>

#include "CDataBase.h"
#include "CWorkbook.h"
#include "Records.h"

enum ExportReport : int {
    kReportPlanSpecs = 0,   // "Nesting plans specifications": a worksheet per plan
    kReportNestedParts = 1, // "List of nested parts": a worksheet per material
    kReportPlanList = 2,    // "List of nesting plans": one worksheet
};

struct CExportSource {
    std::string orderName;
    const std::vector<COrder>* lines = nullptr;
    const std::vector<CCart>* plans = nullptr;
    const CRouteList* routes = nullptr;  // same index as the plans
};

CWorkbook BuildReport(int report, const CExportSource& source);

// The file a report is saved in: the chosen path without a trailing ".xlsx"
// or ".xls" (any letter case, at the end of the file name only), the
// report's suffix, then ".xlsx".
std::string ReportFileName(const std::string& chosen, int report);
