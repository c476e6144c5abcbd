/*
 * Turns print jobs into laid-out documents and paints them on the one QPrinter the driver owns.
 * PrintJob settles the printer and the file first, then sets the orientation, lays out with
 * MakeDocument and paints with PaintDocument; PrintPreview shares those last two steps.
 * Orientation has to be set before the layout, because the page size is read from the printer at
 * that point. The flags m_bPrinterChosen and m_bToFile carry the user's choice from one PrintJob
 * call to the next until EndBatch clears them. User dialogs of printing go through the replaceable
 * functions in m_dialogs.
 */
#include "CPrintDriver.h"
#include "DateText.h"
#include "RcrStringIds.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressDialog>
#include <QTimer>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <memory>

#include "CDataBase.h"
#include "CPrintFont.h"
#include "CVornakApp.h"
#include "CVornakDocAppStore.h"
#include "KPlatform.h"
#include "LineQuantity.h"

namespace {
QString Q(const std::string& text) { return QString::fromStdString(text); }

// The printable page in 0.1 mm.
QSize PageTenths(const QPrinter& printer)
{
    // The rectangle follows the printer's current orientation and margins; a printable width of
    // 190 mm becomes 1900.
    const QRectF mm = printer.pageRect(QPrinter::Millimeter);
    return {static_cast<int>(std::lround(mm.width() * 10)), static_cast<int>(std::lround(mm.height() * 10))};
}

// Disables the main window while pages are drawn.
class DisabledWhile {
public:
    explicit DisabledWhile(QWidget* w) : m_w(w)
    {
        if (m_w) m_w->setEnabled(false);
    }
    // Runs on each way out of PrintJob once the object exists, so the window is enabled again
    // after a failed start as well.
    ~DisabledWhile()
    {
        if (m_w) m_w->setEnabled(true);
    }

private:
    // Not owned; may be null, then nothing is disabled.
    QWidget* m_w;
};
} // namespace

CPrintDriver::CPrintDriver(CVornakApp& app, QWidget* mainWindow)
    : m_app(app), m_mainWindow(mainWindow), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      m_fonts({QStringLiteral("Liberation Mono")})
{
    m_dialogs.print = [](QPrinter& printer, QWidget* parent) {
        QPrintDialog dialog(&printer, parent);
        HideOutputFile(&dialog);
        return dialog.exec() == QDialog::Accepted;
    };
    // Qt returns an empty string when the dialog is cancelled, which PrintJob takes as the sign to
    // stop.
    m_dialogs.saveFile = [](const QString& proposed, const QString& title, QWidget* parent) {
        return QFileDialog::getSaveFileName(parent, title, proposed, Q(LoadStr(StrId::PrintFileFilter)));
    };
    m_dialogs.pageSetup = [](QPrinter& printer, QWidget* parent) {
        QPageSetupDialog dialog(&printer, parent);
        dialog.exec();
    };
    m_dialogs.progress = [](int pages, QWidget*) -> std::function<bool(int, int)> {
        // A job of a few pages is done before a window could be read.
        if (pages < 3) return {};
        // A window of its own: the main window is disabled while pages are
        // drawn, and would disable its Cancel button with it.
        auto dialog = std::make_shared<QProgressDialog>(QString(), QObject::tr("Cancel"), 0, pages, nullptr);
        dialog->setWindowTitle(Q(LoadStr(StrId::AppTitle)));
        dialog->setWindowModality(Qt::ApplicationModal);
        // Shows the window at once instead of after Qt's default delay.
        dialog->setMinimumDuration(0);
        // The returned function shares ownership of the dialog, so the window lives as long as
        // PrintJob keeps that function and closes when it is dropped.
        return [dialog](int page, int total) {
            dialog->setLabelText(Q(FillText(LoadStr(StrId::PrintProgress), {std::to_string(page), std::to_string(total)})));
            // The value counts finished pages: for 5 pages it runs from 0 to 4. It stays below the
            // maximum, at which QProgressDialog would reset and hide itself.
            dialog->setValue(page - 1);
            // Painting does not return to the event loop between pages, so a click on Cancel is
            // delivered here, before it is asked for.
            QCoreApplication::processEvents();
            return !dialog->wasCanceled();
        };
    };
}

QString CPrintDriver::LastPrintFolder()
{
    // A remembered folder that has since been deleted or unplugged fails the exists() test and
    // gives way to the working folder.
    const QString folder = Q(Platform().GetSetting("Print", "Folder", ""));
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::currentPath();
}

void CPrintDriver::HideOutputFile(QWidget* printDialog)
{
    // Qt's own widgets of the output file, by their names; kept hidden and
    // disabled (so the dialog checks no file) whichever printer is chosen.
    const auto hide = [printDialog] {
        // Widgets are looked up by name, and a name the dialog does not have is skipped.
        for (const char* name : {"lOutput", "filename", "fileBrowser"})
            if (auto* w = printDialog->findChild<QWidget*>(QString::fromLatin1(name))) {
                w->setVisible(false);
                w->setEnabled(false);
            }
        // A file printer still needs a name to report; the save dialog gives the real one.
        if (auto* name = printDialog->findChild<QLineEdit*>(QStringLiteral("filename")))
            if (name->text().isEmpty() || QFileInfo(name->text()).isDir())
                name->setText(QDir(LastPrintFolder()).filePath(QStringLiteral("print.pdf")));
    };
    hide();
    // Queued, so that hiding runs after the dialog's own handlers of the same change, which may
    // show the widgets again.
    if (auto* printers = printDialog->findChild<QComboBox*>(QStringLiteral("printers")))
        QObject::connect(printers, &QComboBox::currentIndexChanged, printDialog, hide, Qt::QueuedConnection);
    // Fires once exec() runs the event loop, catching what the dialog shows while it opens; with
    // the dialog as context it is dropped if the dialog is gone.
    QTimer::singleShot(0, printDialog, hide);
}

// Defined here because the unique_ptr to CVornakDocAppStore needs the complete type to delete it;
// the header only declares the class.
CPrintDriver::~CPrintDriver() = default;

// Only the flags are cleared. The printer keeps its output file name until the next PrintJob
// empties it before its Print dialog.
void CPrintDriver::EndBatch()
{
    m_bPrinterChosen = false;
    m_bToFile = false;
}

void CPrintDriver::SetOrientation(int printKind)
{
    // An unknown kind, or one that does not follow the plan orientation, prints in portrait even
    // when plans are set to landscape (2).
    const CPrintKindInfo* kind = FindPrintKind(printKind);
    const bool landscape = kind && kind->planOrientation && m_app.m_nPlanOrientation == 2;
    m_printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

std::unique_ptr<CPrintDocument> CPrintDriver::MakeDocument(const QPrinter& printer, const CPrintJob& printJob)
{
    m_store = std::make_unique<CVornakDocAppStore>(&m_app, pDB);
    // Starts from an empty source, so that the invoice function of an earlier job does not stay
    // behind in a job of another kind.
    m_source = {};
    // A raw pointer: m_store must outlive the use of the source, which is why both are members.
    m_source.store = m_store.get();
    m_source.planCount = static_cast<int>(m_app.m_plans.size());
    m_source.orderInfo = m_app.m_strOrderInfo;
    m_source.edgingName = [](int i) {
        CEdge edge;
        return pDB && pDB->GetData(i, &edge) ? edge.m_strName : std::string();
    };
    // Cut lines and their labels follow the plan's own material.
    m_source.cuttingValues = [](int material) { return pDB ? pDB->CuttingValuesOf(material) : CCuttingValues{}; };
    // The Order Specification lists the edging the order uses, worked out afresh.
    m_source.edgeUse = [this] {
        // Consumption is calculated before the loop reads lengths and amounts from the catalogue.
        // Entries with no length are not filtered out here.
        std::vector<CEdgeUse> use;
        if (!pDB) return use;
        m_app.CalcEdgeConsumption();
        for (int e = 0; e < static_cast<int>(pDB->m_arEdge.size()); ++e) {
            CEdge edge;
            if (pDB->GetData(e, &edge)) use.push_back({edge.m_strName, edge.m_fLength, edge.m_nAmount});
        }
        return use;
    };
    // Total quantity of a line: line x first article of its name x order.
    m_source.lines = [this] {
        std::vector<CPrintLine> lines;
        for (const COrder& line : m_app.m_orderParts)
            lines.push_back({line, LineQuantity(line, m_app.m_articles, m_app.m_orderInfo.m_nAmount)});
        return lines;
    };
    // The list of materials available is of the job's materials.
    m_source.materialsAvailable = [this, materials = printJob.items] {
        return pDB ? GatherMaterialsAvailable(*pDB, materials, CPrintStyle::Current(&m_app))
                   : std::vector<CMaterialsGroup>{};
    };
    m_source.currency = pDB ? pDB->m_szEntCurrency : std::string();
    // The figures are copied into the function, so it does not depend on the caller's job staying
    // alive. Without figures or a database the source gets no invoice.
    if (printJob.kind == kPrintInvoice && printJob.invoice && pDB)
        m_source.invoice = [figures = *printJob.invoice] { return MakeInvoiceData(figures, *pDB); };
    CPrintJobData job;
    job.kind = printJob.kind;
    // For plan kinds the items are indices into m_plans, and those out of range are dropped: with
    // 3 plans, {0, 2, 5} becomes {0, 2}. Invoice and materials jobs leave the list empty;
    // materials reach the document through the source instead.
    if (job.kind != kPrintInvoice && job.kind != kPrintMaterials)
        for (int item : printJob.items)
            if (item >= 0 && static_cast<size_t>(item) < m_app.m_plans.size()) job.items.push_back(item);
    // A Nesting Plan Specification job prints its one plan of the list.
    if (job.kind == kPrintPlanSpec && std::find(job.items.begin(), job.items.end(), printJob.plan) != job.items.end())
        job.items = {printJob.plan};
    job.plansPerPage = printJob.plansPerPage;
    job.orderName = m_app.m_strOrderName;
    // Date and time come from one reading of the clock, so they agree even around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    job.date = LocaleDateText(static_cast<std::time_t>(now.toSecsSinceEpoch()));
    job.time = now.toString(QStringLiteral("HH:mm:ss")).toStdString();
    const QSize page = PageTenths(printer);
    return std::make_unique<CPrintDocument>(std::move(job), m_source, CPrintStyle::Current(&m_app),
                                            CPrintFontMetrics::Instance(), page.width(), page.height());
}

bool CPrintDriver::PaintDocument(QPainter& painter, QPrinter& printer, const CPrintDocument& document, int from,
                                 int to, const std::function<bool(int, int)>& progress)
{
    // A bound of 0 means no limit, and larger bounds are cut to the page count: 2 to 9 of 4 pages
    // paints 2, 3 and 4. A range that ends before it starts paints nothing and still returns true.
    const int pages = document.PageCount();
    const int first = from > 0 ? std::min(from, pages) : 1;
    const int last = to > 0 ? std::min(to, pages) : pages;
    // Device dots per 0.1 mm, as an inch has 254 tenths of a millimetre: 600 dpi gives about 2.36.
    const double scale = printer.resolution() / 254.0;
    KDrawPainter back(&m_fonts);
    for (int page = first; page <= last; ++page) {
        // Pages are reported relative to the range, so page 3 of a range 3 to 5 is told as 1 of 3.
        if (progress && !progress(page - first + 1, last - first + 1)) {
            // Lets PrintJob tell a user's stop from a page the printer refused, since both return
            // false.
            m_bCancelled = true;
            return false;
        }
        // Starting the painter already opened the first page; calling newPage() for it would put a
        // blank sheet in front.
        if (page > first && !printer.newPage()) return false;
        // Saved and restored around each page, otherwise the scale would multiply from page to
        // page.
        painter.save();
        painter.scale(scale, scale);
        back.Paint(painter, document.Page(page));
        painter.restore();
    }
    return true;
}

bool CPrintDriver::PrintJob(const CPrintJob& job)
{
    const CPrintKindInfo* kind = FindPrintKind(job.kind);
    if (!kind) return false;  // no job of the program names another kind
    // The batch's printer must still be there.
    if (m_bPrinterChosen && !m_bToFile && !m_printer->isValid()) m_bPrinterChosen = false;
    if (!m_bPrinterChosen) {
        m_bToFile = false;
        SetOrientation(job.kind);
        // An empty name turns printing to a file off, so a name left from an earlier batch is not
        // mistaken for a choice made in this dialog.
        m_printer->setOutputFileName({});
        if (!m_dialogs.print(*m_printer, m_mainWindow)) return false;
        m_bPrinterChosen = true;
        // A name is set now only if the dialog chose the file printer. The name itself is a
        // placeholder, replaced by the path of the save dialog below.
        m_bToFile = !m_printer->outputFileName().isEmpty();
    }
    QString path;
    if (m_bToFile) {
        path = m_dialogs.saveFile(QDir(LastPrintFolder()).filePath(QString::fromLatin1(kind->fileName)),
                                  Q(LoadStr(kind->titleId)), m_mainWindow);
        if (path.isEmpty()) return false;
        // Stored before printing, so the next job of the batch already proposes this folder.
        Platform().SetSetting("Print", "Folder", QFileInfo(path).absolutePath().toStdString());
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(path);
    }
    m_printer->setDocName(Q(LoadStr(StrId::AppTitle).substr(0, 31)));
    // Set again after the dialog, which may have changed it, and for later jobs of the batch,
    // which skip the dialog and may be of another kind.
    SetOrientation(job.kind);
    const std::unique_ptr<CPrintDocument> document = MakeDocument(*m_printer, job);
    // 0 stands for the whole document, as PaintDocument expects.
    const int from = m_printer->printRange() == QPrinter::PageRange ? m_printer->fromPage() : 0;
    const int to = m_printer->printRange() == QPrinter::PageRange ? m_printer->toPage() : 0;

    DisabledWhile disabled(m_mainWindow);
    QPainter painter;
    if (!painter.begin(m_printer.get())) {
        EndBatch();
        KMessageBox(StrId::MsgPrintCannotStart, MsgIcon::Exclamation);
        return false;
    }
    // Cleared for each job, otherwise an earlier cancel would suppress the message of a real
    // failure.
    m_bCancelled = false;
    // Pages 2 to 9 of a document of 4 give min(9, 4) - 2 + 1 = 3; a reversed range such as 4 to 2
    // gives 0 instead of a negative count.
    const int pages = std::max(0, (to > 0 ? std::min(to, document->PageCount()) : document->PageCount()) -
                                      (from > 0 ? from : 1) + 1);
    const std::function<bool(int, int)> progress = m_dialogs.progress ? m_dialogs.progress(pages, m_mainWindow)
                                                                       : std::function<bool(int, int)>{};
    const bool ok = PaintDocument(painter, *m_printer, *document, from, to, progress);
    // Aborted before the painter ends, because ending it would complete the job with the pages
    // painted so far.
    if (!ok) m_printer->abort();
    painter.end();
    // A stopped job leaves no part of a print file behind.
    if (!ok && !path.isEmpty()) QFile::remove(path);
    // The batch ends either way, but a message comes only for a printer failure; a user who
    // cancelled already knows.
    if (!ok) {
        EndBatch();
        if (!m_bCancelled) KMessageBox(StrId::MsgPrintPageFailed, MsgIcon::Exclamation);
    }
    return ok;
}

std::vector<int> CPrintDriver::PlansWithoutRoute(const std::vector<int>& plans) const
{
    // m_routes may be shorter than m_plans: with 3 plans and 2 routes, plan 2 counts as having
    // none. Indices outside m_plans are ignored.
    std::vector<int> without;
    for (int plan : plans)
        if (plan >= 0 && static_cast<size_t>(plan) < m_app.m_plans.size() &&
            (static_cast<size_t>(plan) >= m_app.m_routes.size() || m_app.m_routes[static_cast<size_t>(plan)].empty()))
            without.push_back(plan);
    return without;
}

bool CPrintDriver::PrintPlanList(const std::vector<int>& plans)
{
    const CPrintStyle s = CPrintStyle::Current(&m_app);
    // A cutting plan without its route shows the sheet alone: nobody should
    // cut from such a page without knowing.
    if (s.setCuttingPlans) {
        const std::vector<int> without = PlansWithoutRoute(plans);
        if (!without.empty()) {
            std::string numbers;
            // Shown counting from 1: indices 0 and 2 read "1, 3". The message only informs, and
            // printing goes on after it.
            for (int plan : without) numbers += (numbers.empty() ? "" : ", ") + std::to_string(plan + 1);
            KMessageBox(StrId::MsgPrintPlansWithoutRoute, MsgIcon::Information, MsgButtons::Ok, 0, numbers);
        }
    }
    // Outlines, cutting plans, a Nesting Plan Specification of each plan on its own,
    // labels; a cancelled dialog ends the batch.
    struct Step {
        int kind;
        int plan;  // the plan of a Nesting Plan Specification
    };
    std::vector<Step> steps;
    if (s.setPlans) steps.push_back({kPrintPlans, -1});
    if (s.setCuttingPlans) steps.push_back({kPrintCuttingPlans, -1});
    // One job for each plan, so a batch that prints to files asks for a file name for each of
    // them.
    if (s.setPlanSpecs)
        for (int plan : plans) steps.push_back({kPrintPlanSpec, plan});
    if (s.setLabels) steps.push_back({kPrintLabels, -1});
    bool ok = true;
    for (const Step& step : steps) {
        // Each job carries the whole plan list; step.plan narrows it to one plan in MakeDocument,
        // and -1 leaves the list as it is.
        CPrintJob job = CPrintJob::Of(step.kind, plans, s.plansPerPage);
        job.plan = step.plan;
        if (!PrintJob(job)) {
            ok = false;
            break;
        }
    }
    EndBatch();
    return ok;
}

void CPrintDriver::PrintPreview(const CPrintJob& job, QWidget* parent)
{
    SetOrientation(job.kind);
    m_app.m_bPrintPreview = 1;
    QPrintPreviewDialog dialog(m_printer.get(), parent);
    // Laid out anew on each request, on the printer handed in, because the user can change page
    // size or orientation inside the preview. Capturing the job by reference holds since exec()
    // returns before the job goes out of scope.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [this, &job](QPrinter* printer) {
        const std::unique_ptr<CPrintDocument> document = MakeDocument(*printer, job);
        QPainter painter(printer);
        PaintDocument(painter, *printer, *document);
    });
    dialog.exec();
    m_app.m_bPrintPreview = 0;
}

void CPrintDriver::PrintSetup(QWidget* parent)
{
    // The dialog shows the orientation plans, cutting plans and labels print in.
    m_printer->setPageOrientation(m_app.m_nPlanOrientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    m_dialogs.pageSetup(*m_printer, parent);
    // After OK or Cancel alike, as the printer's settings now are.
    m_app.m_nPlanOrientation = m_printer->pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    // The database stores the opposite sense, 1 for portrait. Without a database the choice lasts
    // only in the application.
    if (pDB) {
        pDB->m_bPrintPortrait = m_app.m_nPlanOrientation == 1 ? 1 : 0;
        pDB->WriteParam();
    }
}
