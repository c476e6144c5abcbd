#include "CPrintDriver.h"
#include "DateText.h"
#include "RcrStringIds.h"

#include <QDateTime>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QWidget>
#include <algorithm>
#include <cmath>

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
    ~DisabledWhile()
    {
        if (m_w) m_w->setEnabled(true);
    }

private:
    QWidget* m_w;
};
} // namespace

CPrintDriver::CPrintDriver(CVornakApp& app, QWidget* mainWindow)
    : m_app(app), m_mainWindow(mainWindow), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      m_fonts({QStringLiteral("Liberation Mono")})
{
    m_dialogs.print = [](QPrinter& printer, QWidget* parent) {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    };
    m_dialogs.saveFile = [](const QString& proposed, const QString& title, QWidget* parent) {
        return QFileDialog::getSaveFileName(parent, title, proposed, Q(LoadStr(StrId::PrintFileFilter)));
    };
}

CPrintDriver::~CPrintDriver() = default;

void CPrintDriver::ResetBatch()
{
    m_app.m_bPrinterChosen = 0;
    m_bToFile = false;
}

void CPrintDriver::SetOrientation()
{
    const CPrintKindInfo* kind = FindPrintKind(m_app.m_nPrintKind);
    const bool landscape = kind && kind->planOrientation && m_app.m_nPlanOrientation == 2;
    m_printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

std::unique_ptr<CPrintDocument> CPrintDriver::MakeDocument(const QPrinter& printer)
{
    m_store = std::make_unique<CVornakDocAppStore>(&m_app, pDB);
    m_source = {};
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
    // The list of materials available holds material indexes in the print list.
    m_source.materialsAvailable = [this] {
        const std::vector<int> materials(m_app.m_printList.begin(), m_app.m_printList.end());
        return pDB ? GatherMaterialsAvailable(*pDB, materials, CPrintSettings::Current(&m_app))
                   : std::vector<CMaterialsGroup>{};
    };
    m_source.currency = pDB ? pDB->m_szEntCurrency : std::string();
    // The cost estimate leaves its figures in the print list; a list that
    // is not a whole invoice gives no page.
    CInvoiceFigures figures;
    if (m_app.m_nPrintKind == kPrintInvoice && pDB && DecodeInvoice(m_app.m_printList, &figures))
        m_source.invoice = [figures] { return MakeInvoiceData(figures, *pDB); };
    CPrintJobData job;
    job.kind = m_app.m_nPrintKind;
    if (job.kind != kPrintInvoice)
        for (uint32_t item : m_app.m_printList)
            if (item < m_app.m_plans.size()) job.items.push_back(static_cast<int>(item));
    // A specification job prints its one plan of the list.
    if (job.kind == kPrintPlanSpec &&
        std::find(job.items.begin(), job.items.end(), m_app.m_nPrintPlan) != job.items.end())
        job.items = {m_app.m_nPrintPlan};
    job.plansPerPage = m_app.m_nPlansPerPage;
    job.orderName = m_app.m_strOrderName;
    const QDateTime now = QDateTime::currentDateTime();
    job.date = LocaleDateText(static_cast<std::time_t>(now.toSecsSinceEpoch()));
    job.time = now.toString(QStringLiteral("HH:mm:ss")).toStdString();
    const QSize page = PageTenths(printer);
    return std::make_unique<CPrintDocument>(std::move(job), m_source, CPrintSettings::Current(&m_app),
                                            CPrintFontMetrics::Instance(), page.width(), page.height());
}

bool CPrintDriver::PaintDocument(QPainter& painter, QPrinter& printer, const CPrintDocument& document, int from,
                                 int to)
{
    const int pages = document.PageCount();
    const int first = from > 0 ? std::min(from, pages) : 1;
    const int last = to > 0 ? std::min(to, pages) : pages;
    const double scale = printer.resolution() / 254.0;
    m_app.m_fPageScaleX = static_cast<float>(scale);
    m_app.m_fPageScaleY = static_cast<float>(-scale);
    KDrawPainter back(&m_fonts);
    for (int page = first; page <= last; ++page) {
        if (page > first && !printer.newPage()) return false;
        painter.save();
        painter.scale(scale, scale);
        back.Paint(painter, document.Page(page));
        painter.restore();
    }
    return true;
}

bool CPrintDriver::PrintJob()
{
    const CPrintKindInfo* kind = FindPrintKind(m_app.m_nPrintKind);
    if (!kind || !kind->built) {
        KMessageBox(StrId::MsgPrintNotAvailable, MsgIcon::Information);
        return false;
    }
    // The batch's printer must still be there.
    if (m_app.m_bPrinterChosen && !m_bToFile && !m_printer->isValid()) m_app.m_bPrinterChosen = 0;
    if (!m_app.m_bPrinterChosen) {
        m_bToFile = false;
        SetOrientation();
        m_printer->setOutputFileName({});
        if (!m_dialogs.print(*m_printer, m_mainWindow)) return false;
        m_app.m_bPrinterChosen = 1;
        m_bToFile = !m_printer->outputFileName().isEmpty();
    }
    if (m_bToFile) {
        const QString path = m_dialogs.saveFile(QString::fromLatin1(kind->fileName), Q(LoadStr(kind->titleId)),
                                                m_mainWindow);
        if (path.isEmpty()) return false;
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(path);
    }
    m_printer->setDocName(Q(LoadStr(StrId::AppTitle).substr(0, 31)));
    SetOrientation();
    const std::unique_ptr<CPrintDocument> document = MakeDocument(*m_printer);
    const int from = m_printer->printRange() == QPrinter::PageRange ? m_printer->fromPage() : 0;
    const int to = m_printer->printRange() == QPrinter::PageRange ? m_printer->toPage() : 0;

    DisabledWhile disabled(m_mainWindow);
    QPainter painter;
    if (!painter.begin(m_printer.get())) {
        ResetBatch();
        KMessageBox(StrId::MsgPrintCannotStart, MsgIcon::Exclamation);
        return false;
    }
    const bool ok = PaintDocument(painter, *m_printer, *document, from, to);
    if (!ok) m_printer->abort();
    painter.end();
    if (!ok) {
        ResetBatch();
        KMessageBox(StrId::MsgPrintPageFailed, MsgIcon::Exclamation);
    }
    return ok;
}

std::vector<int> CPrintDriver::PlansWithoutRoute(const std::vector<int>& plans) const
{
    std::vector<int> without;
    for (int plan : plans)
        if (plan >= 0 && static_cast<size_t>(plan) < m_app.m_plans.size() &&
            (static_cast<size_t>(plan) >= m_app.m_routes.size() || m_app.m_routes[static_cast<size_t>(plan)].empty()))
            without.push_back(plan);
    return without;
}

bool CPrintDriver::PrintPlanList(const std::vector<int>& plans)
{
    m_app.m_printList.assign(plans.begin(), plans.end());
    const CPrintSettings s = CPrintSettings::Current(&m_app);
    // A cutting plan without its route shows the sheet alone: nobody should
    // cut from such a page without knowing.
    if (s.setCuttingPlans) {
        const std::vector<int> without = PlansWithoutRoute(plans);
        if (!without.empty()) {
            std::string numbers;
            for (int plan : without) numbers += (numbers.empty() ? "" : ", ") + std::to_string(plan + 1);
            KMessageBox(StrId::MsgPrintPlansWithoutRoute, MsgIcon::Information, MsgButtons::Ok, 0, numbers);
        }
    }
    // Outlines, cutting plans, a specification of each plan on its own,
    // labels; a cancelled dialog ends the batch.
    struct Step {
        int kind;
        int plan;  // the plan of a specification
    };
    std::vector<Step> steps;
    if (s.setPlans) steps.push_back({kPrintPlans, -1});
    if (s.setCuttingPlans) steps.push_back({kPrintCuttingPlans, -1});
    if (s.setPlanSpecs)
        for (int plan : plans) steps.push_back({kPrintPlanSpec, plan});
    if (s.setLabels) steps.push_back({kPrintLabels, -1});
    bool ok = true;
    for (const Step& step : steps) {
        m_app.m_nPrintKind = step.kind;
        m_app.m_nPlansPerPage = s.plansPerPage;
        if (step.kind == kPrintPlanSpec) m_app.m_nPrintPlan = step.plan;
        if (!PrintJob()) {
            ok = false;
            break;
        }
    }
    ResetBatch();
    m_app.m_printList.clear();
    return ok;
}

void CPrintDriver::PrintPreview(QWidget* parent)
{
    SetOrientation();
    m_app.m_bPrintPreview = 1;
    QPrintPreviewDialog dialog(m_printer.get(), parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [this](QPrinter* printer) {
        const std::unique_ptr<CPrintDocument> document = MakeDocument(*printer);
        QPainter painter(printer);
        PaintDocument(painter, *printer, *document);
    });
    dialog.exec();
    m_app.m_bPrintPreview = 0;
}

void CPrintDriver::PrintSetup(QWidget* parent)
{
    QPageSetupDialog dialog(m_printer.get(), parent);
    dialog.exec();
    // After OK or Cancel alike, as the printer's settings now are.
    m_app.m_nPlanOrientation = m_printer->pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    if (pDB) {
        pDB->m_bPrintPortrait = m_app.m_nPlanOrientation == 1 ? 1 : 0;
        pDB->WriteParam();
    }
}
