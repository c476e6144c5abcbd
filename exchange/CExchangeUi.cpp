/*
 * Carries out the import and export driver's requests with Qt windows. Both file choosers convert
 * the driver's filter to Qt's form, start in the folder stored under their own settings key and
 * store the folder of the chosen file for next time. Wait cursors are counted, so that the
 * destructor can take back those still set.
 */
#include "CExchangeUi.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

#include "CExportDlg.h"
#include "CProgressDialog.h"
#include "KPlatform.h"

namespace {
constexpr char kSection[] = "Settings";
constexpr char kImportFolder[] = "ImportFolder";
constexpr char kExportFolder[] = "ExportFolder";

// Import and export each open in the folder last used for them, while it
// exists; before that in the folder the driver proposes.
QString StartFolder(const char* key, const std::string& proposed)
{
    const QString last = QString::fromStdString(Platform().GetSetting(kSection, key, ""));
    if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
    return QString::fromStdString(proposed);
}

void RememberFolder(const char* key, const QString& chosen)
{
    // A cancelled dialog gives an empty path, which must not replace the remembered folder. For a
    // file, absolutePath is the folder holding it: /data/in/a.txt stores /data/in.
    if (!chosen.isEmpty()) Platform().SetSetting(kSection, key, QFileInfo(chosen).absolutePath().toStdString());
}

// The progress window of one import, closed when the import lets it go.
class CProgressWindow : public IProgressView {
public:
    CProgressWindow() : m_dialog(nullptr) { m_dialog.Create(); }
    void SetMessage(const std::string& text) override { m_dialog.SetMessage(text); }
    void SetPercent(const std::string& text) override { m_dialog.SetPercent(text); }
    void SetRange(int lower, int upper) override { m_dialog.SetRange(lower, upper); }
    void SetStep(int step) override { m_dialog.SetStep(step); }
    void StepIt() override { m_dialog.StepIt(); }

private:
    CProgressDialog m_dialog;
};
}  // namespace

// Qt keeps override cursors on a stack, so each one set here needs its own restore; one left over
// would keep the wait cursor showing in the whole application.
CExchangeUi::~CExchangeUi()
{
    while (m_nWaitCursors > 0) SetWaitCursor(false);
}

std::string CExchangeUi::QtFilter(const std::string& filter)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start < filter.size()) {
        const size_t bar = filter.find('|', start);
        const size_t end = bar == std::string::npos ? filter.size() : bar;
        parts.push_back(filter.substr(start, end - start));
        start = end + 1;
    }
    std::string out;
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        // An empty text ends the list, even if more pairs follow.
        if (parts[i].empty()) break;
        std::string text = parts[i];
        while (!text.empty() && text.front() == ' ') text.erase(0, 1);
        if (!out.empty()) out += ";;";
        out += text + " (" + parts[i + 1] + ")";
    }
    return out;
}

std::string CExchangeUi::ChooseOpenFile(const std::string& title, const std::string& folder,
                                        const std::string& filter)
{
    const QString path = QFileDialog::getOpenFileName(m_parent, QString::fromStdString(title),
                                                      StartFolder(kImportFolder, folder),
                                                      QString::fromStdString(QtFilter(filter)));
    RememberFolder(kImportFolder, path);
    return path.toStdString();
}

std::string CExchangeUi::ChooseSaveFile(const std::string& title, const std::string& folder,
                                        const std::string& name, const std::string& extension,
                                        const std::string& filter)
{
    // The default suffix needs a dialog object, since Qt's static save call has no argument for
    // it.
    QFileDialog dialog(m_parent, QString::fromStdString(title), StartFolder(kExportFolder, folder),
                       QString::fromStdString(QtFilter(filter)));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QString::fromStdString(extension));
    // The file written is named after the report: the driver asks about it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.selectFile(QString::fromStdString(name));
    // Cancelling returns an empty string and leaves the remembered folder as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    RememberFolder(kExportFolder, dialog.selectedFiles().front());
    return dialog.selectedFiles().front().toStdString();
}

bool CExchangeUi::ChooseReport(int& report, bool& openFile)
{
    CExportDlg dialog(m_parent);
    // On cancel neither output is written, so the caller's values stay.
    if (dialog.DoModal() != IDOK) return false;
    report = dialog.m_nReport;
    openFile = dialog.m_bOpenFile;
    return true;
}

std::unique_ptr<IProgressView> CExchangeUi::OpenProgress() { return std::make_unique<CProgressWindow>(); }

// Calls nest: two with true need two with false. A false without a matching true is ignored, so
// that a cursor set by other code is not taken off Qt's stack.
void CExchangeUi::SetWaitCursor(bool on)
{
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++m_nWaitCursors;
    } else if (m_nWaitCursors > 0) {
        QApplication::restoreOverrideCursor();
        --m_nWaitCursors;
    }
}

void CExchangeUi::OpenDocument(const std::string& path)
{
    // The desktop's application for the file; no command line is built.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(QString::fromStdString(path)).absoluteFilePath()));
}
