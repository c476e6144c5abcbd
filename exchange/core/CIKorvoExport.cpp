// The export command: a file name, a report, the workbook written under the
// name derived for that report.
#include "CExportReports.h"
#include "CIKorvo.h"
#include "DbFile.h"
#include "KPlatform.h"
#include "RcrStringIds.h"

void CIKorvo::Export()
{
    const std::string chosen =
        m_ui.ChooseSaveFile(LoadStr(StrId::Export), pDB->m_strPathDb, m_strOrderName, "xlsx",
                            LoadStr(StrId::ExportFilter));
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
    if (DbExists(path) && KMessageBox(StrId::MsgReplaceFile, MsgIcon::Question, MsgButtons::YesNo, 0, path) != IDYES)
        return;
    if (!WriteXlsx(book, path)) {
        KMessageBox(StrId::MsgWorkbookNotWritten, MsgIcon::Stop, MsgButtons::Ok, 0, path);
        return;
    }
    if (openFile) m_ui.OpenDocument(path);
}
