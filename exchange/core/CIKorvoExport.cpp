// The export command: a file name, a report, the workbook written under the
// name derived for that report.
#include "CExportReports.h"
#include "CIKorvo.h"
#include "DbFile.h"
#include "KPlatform.h"

namespace {
constexpr int kStrExport = 59030;
constexpr int kStrExportFilter = 180;
constexpr int kMsgReplaceFile = 62404;
constexpr int kMsgNotWritten = 62405;
}  // namespace

void CIKorvo::Export()
{
    const std::string chosen =
        m_ui.ChooseSaveFile(LoadStr(kStrExport), pDB->m_strPathDb, m_strOrderName, "xlsx", LoadStr(kStrExportFilter));
    if (chosen.empty()) return;
    int report = kReportPlanSpecs;
    bool openFile = false;
    if (!m_ui.ChooseReport(report, openFile)) return;

    CExportSource source;
    source.orderName = m_strOrderName;
    source.lines = &m_arOrder;
    source.plans = &m_arCart;
    source.routes = &m_arMar;
    const CWorkbook book = BuildReport(report, source);

    // The file written is not the one chosen, so the question about an
    // existing file is asked here, for the file really written.
    const std::string path = ReportFileName(chosen, report);
    if (DbExists(path) && KMessageBox(kMsgReplaceFile, MsgIcon::Question, MsgButtons::YesNo, 0, path) != IDYES)
        return;
    if (!WriteXlsx(book, path)) {
        KMessageBox(kMsgNotWritten, MsgIcon::Stop, MsgButtons::Ok, 0, path);
        return;
    }
    if (openFile) m_ui.OpenDocument(path);
}
