// The print driver on Qt: a batch of the print list printed to PDF print
// files (their names, page counts and texts, read back with pdfinfo and
// pdftotext), one Print dialog a batch, a job that cannot start reported as
// a failure with the batch reset, a cancelled dialog, and the print preview.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>

#include <QPrintPreviewDialog>
#include <QProgressDialog>
#include <QProcess>
#include <QRegularExpression>
#include <filesystem>

#include "CDataBase.h"
#include "CInvoice.h"
#include "CPrintDriver.h"
#include "CScriptedPlatform.h"
#include "CVornakApp.h"
#include "ModalDriver.h"
#include "RcrStringIds.h"
#include "TempDir.h"

namespace {

// Builds an order line from the four fields the page texts show. Whatever else a test needs, such
// as the part name or the amount, it sets on the returned line itself.
COrder Line(const char* article, const char* number, float length, float width)
{
    COrder o;
    o.m_szManufactured = article;
    o.m_szNumber = number;
    o.m_fLength = length;
    o.m_fWidth = width;
    return o;
}

// Each part is given as {order line index, x, y, length, width}. The index goes through a float,
// which holds small whole numbers exactly, and becomes m_nId, the link from a placed part to
// app.m_orderParts.
CCart Plan(std::initializer_list<std::array<float, 5>> parts)
{
    CCart c;
    c.m_fLength = 2800;
    c.m_fWidth = 2070;
    c.m_fThick = 16;
    c.m_nAmount = 1;
    for (const auto& p : parts) {
        // Takes the next free slot and counts the part in one step, so m_nAmDtl stays equal to the
        // number of filled entries in m_dtl.
        CDtl& d = c.m_dtl[c.m_nAmDtl++];
        d.m_nId = static_cast<int>(p[0]);
        d.m_fX = p[1];
        d.m_fY = p[2];
        d.m_fLength = p[3];
        d.m_fWidth = p[4];
    }
    return c;
}

// Runs a console tool and waits up to 20 seconds for it. Neither the exit code nor the error
// output is read, so a tool that is not installed or cannot open its file shows up as an empty
// string.
QString Run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A line of pdfinfo's report, after its label.
QString PdfInfo(const std::filesystem::path& file, const QString& label)
{
    const QString info = Run(QStringLiteral("pdfinfo"), {QString::fromStdString(file.string())});
    // The label carries its colon, so what is left of the first matching line is padding and the
    // value: "Pages:    2" with the label "Pages:" gives "2".
    for (const QString& line : info.split('\n'))
        if (line.startsWith(label)) return line.mid(label.size()).trimmed();
    return {};
}

// Gives -1 when pdfinfo reports no page line, so a missing or unreadable file cannot pass for a
// document with some expected number of pages.
int PdfPages(const std::filesystem::path& file)
{
    const QString pages = PdfInfo(file, QStringLiteral("Pages:"));
    return pages.isEmpty() ? -1 : pages.toInt();
}

// True when the first page is wider than high ("Page size: 842 x 595 pts").
bool Landscape(const std::filesystem::path& file)
{
    const QStringList size = PdfInfo(file, QStringLiteral("Page size:")).split(' ');
    // Split at blanks, "842 x 595 pts" gives 842, x, 595 and pts, so width and height are pieces 0
    // and 2. An empty report splits into a single piece, and the size check keeps it from being
    // indexed.
    return size.size() >= 3 && size[0].toDouble() > size[2].toDouble();
}

// The lone "-" makes pdftotext write to standard output, where Run reads it. Line breaks are
// folded into single blanks too, so an expected text may span the cells of a table row.
QString PdfText(const std::filesystem::path& file)
{
    // Runs of blanks as one: the extraction spaces texts by their positions.
    return Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QString::fromStdString(file.string()),
                                              QStringLiteral("-")})
        .simplified();
}

// Holds a driver whose dialogs are replaced by functions, so a batch runs with nobody at the
// screen. The driver is bound to app when it is constructed, so app has to be declared before it.
// Tests swap single dialog functions to cancel, fail or redirect a job.
struct PrintDriver : ::testing::Test {
    CScriptedPlatform platform;
    CDataBase db;
    CVornakApp app;
    TempDir dir;
    CPrintDriver driver{app, nullptr};
    int printDialogs = 0;
    // File names and titles in the order the driver asked for them. Only the name is kept of each
    // proposed path, so the checks do not depend on the folder.
    std::vector<QString> proposed;
    std::vector<QString> titles;

    PrintDriver()
    {
        app.m_strOrderName = "Kitchen";
        app.m_orderParts = {Line("Cupboard", "12", 1200, 600), Line("- not in article -", "7", 800, 500)};
        // The ids 0 and 1 index the two order lines above. Plan 1 holds both parts: the first
        // spans x from 10 to 1210 and the second starts at 1220. Plan 2 holds just the second
        // line.
        app.m_plans = {Plan({{0, 10, 10, 1200, 600}, {1, 1220, 10, 800, 500}}), Plan({{1, 0, 0, 800, 500}})};
        // Routes run parallel to the plans, one entry each. The empty second entry is what makes
        // plan 2 a plan without a route.
        app.m_routes = {{CCut(2070, 0, 1215, 1215), CCut(615, 615, 0, 1215)}, {}};
        // These switches pick the pages of a plan list batch. As set here the batch asks for Plan,
        // Mar and Mark files, and turning on m_bComplectSpecCart adds the specifications.
        db.m_bComplectCart = db.m_bComplectMar = db.m_bComplectMark = 1;
        db.m_bComplectSpecCart = 0;
        db.m_byCountCart = 1;
        db.m_bySymbolHeight = 100;
        // A set of bits: 467 is 256 + 128 + 64 + 16 + 2 + 1, so 4 and 32 are off. The layout test
        // turns those two on to print names and fibre as well.
        db.m_wStructPrint = 467;
        // The Print dialog ticks "Print to file".
        driver.GetDialogs().print = [this](QPrinter& printer, QWidget*) {
            ++printDialogs;
            // This name puts the printer into file output. The pages do not end up under it: each
            // job gets its own file from the saveFile function below.
            printer.setOutputFileName(QString::fromStdString((dir.Path() / "chosen.pdf").string()));
            return true;
        };
        // Keeps the proposed name but moves it into the temporary folder. Two jobs with the same
        // proposed name therefore write to the same file, and the later one remains. An empty
        // string returned from here would mean that the user cancelled.
        driver.GetDialogs().saveFile = [this](const QString& proposedPath, const QString& title, QWidget*) {
            const QString name = QFileInfo(proposedPath).fileName();
            proposed.push_back(name);
            titles.push_back(title);
            return QString::fromStdString((dir.Path() / name.toStdString()).string());
        };
    }
};

// Follows one batch through three jobs: a single Print dialog serves them all, while each job asks
// for a file of its own.
TEST_F(PrintDriver, PlanListBatchGoesToPdfPrintFiles)
{
    app.m_nPlanOrientation = 2;
    // Plan 2 has no route: the user hears of it before the cutting plans print.
    platform.ExpectMessage(StrId::MsgPrintPlansWithoutRoute);
    // Plans are passed by index from 0 but shown to the user from 1, so the message about index 1
    // ends with ": 2".
    ASSERT_TRUE(driver.PrintPlanList({0, 1}));
    EXPECT_TRUE(platform.AllExpectedShown());
    ASSERT_EQ(platform.Shown().size(), 1u);
    EXPECT_TRUE(platform.Shown()[0].text.ends_with(": 2")) << platform.Shown()[0].text;
    EXPECT_EQ(printDialogs, 1);
    EXPECT_EQ(proposed, (std::vector<QString>{"Plan.prn", "Mar.prn", "Mark.prn"}));
    EXPECT_EQ(titles[0], QStringLiteral("Print nesting plans outlines to file"));
    EXPECT_EQ(titles[2], QStringLiteral("Print nesting plans labeling to file"));
    // The batch is over: the next one starts with the Print dialog.
    EXPECT_FALSE(driver.PrinterChosen());

    const auto plan = dir.Path() / "Plan.prn";
    EXPECT_EQ(PdfPages(plan), 2);
    const QString plans = PdfText(plan);
    EXPECT_TRUE(plans.contains(QStringLiteral("Nesting plan No 1 Q-ty: 1 Dimensions:"))) << plans.toStdString();
    EXPECT_TRUE(plans.contains(QStringLiteral("Order: Kitchen")));
    EXPECT_EQ(PdfInfo(plan, QStringLiteral("Title:")), QStringLiteral("Korvo"));
    EXPECT_TRUE(plans.contains(QStringLiteral("Cupboard:12")));
    EXPECT_TRUE(plans.contains(QStringLiteral("Nested and printed in Korvo Q-Plan system")));
    EXPECT_EQ(PdfPages(dir.Path() / "Mar.prn"), 2);
    // Plans, cutting plans and labels take the orientation of Print Setup.
    EXPECT_TRUE(Landscape(plan));
    EXPECT_TRUE(Landscape(dir.Path() / "Mar.prn"));
    const auto labels = dir.Path() / "Mark.prn";
    EXPECT_EQ(PdfPages(labels), 2);
    const QString labelText = PdfText(labels);
    EXPECT_TRUE(labelText.contains(QStringLiteral("800 x 500"))) << labelText.toStdString();
    // The plan prints article and number as "Cupboard:12", and the labels must not carry that
    // text.
    EXPECT_FALSE(labelText.contains(QStringLiteral("Cupboard:12")));
}

TEST_F(PrintDriver, BatchPrintsOutlinesCuttingPlansEachSpecificationThenLabels)
{
    db.m_bComplectSpecCart = 1;
    // Gives plan 2 a route as well, so no message about missing routes is due and the list of
    // shown messages stays empty.
    app.m_routes[1] = app.m_routes[0];
    // Each save gets a file of its own, numbered in the order asked.
    driver.GetDialogs().saveFile = [this](const QString& proposedPath, const QString&, QWidget*) {
        const QString name = QFileInfo(proposedPath).fileName();
        proposed.push_back(name);
        // The count is taken after the name was added, so the two specifications, both proposed as
        // Spec.prn, become 3Spec.prn and 4Spec.prn instead of one replacing the other.
        return QString::fromStdString((dir.Path() / (std::to_string(proposed.size()) + name.toStdString())).string());
    };
    ASSERT_TRUE(driver.PrintPlanList({0, 1}));
    EXPECT_TRUE(platform.Shown().empty());
    EXPECT_EQ(proposed, (std::vector<QString>{"Plan.prn", "Mar.prn", "Spec.prn", "Spec.prn", "Mark.prn"}));
    const QString first = PdfText(dir.Path() / "3Spec.prn"), second = PdfText(dir.Path() / "4Spec.prn");
    EXPECT_TRUE(first.contains(QStringLiteral("plan No 1"))) << first.toStdString();
    EXPECT_FALSE(first.contains(QStringLiteral("plan No 2")));
    EXPECT_TRUE(second.contains(QStringLiteral("plan No 2"))) << second.toStdString();
    EXPECT_EQ(PdfPages(dir.Path() / "3Spec.prn"), 1);

    // A cancelled save ends the batch there.
    proposed.clear();
    driver.GetDialogs().saveFile = [this](const QString& proposedPath, const QString&, QWidget*) {
        const QString name = QFileInfo(proposedPath).fileName();
        proposed.push_back(name);
        // The third request is the first specification. Answering it with an empty name must stop
        // the batch, so the second specification and the labels are not asked for.
        return proposed.size() == 3 ? QString() : QString::fromStdString((dir.Path() / "y.pdf").string());
    };
    EXPECT_FALSE(driver.PrintPlanList({0, 1}));
    EXPECT_EQ(proposed, (std::vector<QString>{"Plan.prn", "Mar.prn", "Spec.prn"}));
}

TEST_F(PrintDriver, PagesChosenInThePrintDialogAreTheOnesPrinted)
{
    // The third plan is a copy of the first, so the two pages differ by their plan number and not
    // by their parts.
    app.m_plans.push_back(app.m_plans[0]);
    // Keeps the routes as long as the plans, since both are looked up by the same index.
    app.m_routes.emplace_back();
    driver.GetDialogs().print = [this](QPrinter& printer, QWidget*) {
        printer.setOutputFileName(QString::fromStdString((dir.Path() / "x.pdf").string()));
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
        return true;
    };
    ASSERT_TRUE(driver.PrintJob(CPrintJob::Of(kPrintPlans, {0, 1, 2})));
    const auto file = dir.Path() / "Plan.prn";
    EXPECT_EQ(PdfPages(file), 2);
    const QString text = PdfText(file);
    // The range 2 to 3 leaves out page 1 without renumbering: the second printed page still reads
    // No 3. The blank after the number ends it, so a longer number would not match.
    EXPECT_FALSE(text.contains(QStringLiteral("Nesting plan No 1 ")));
    EXPECT_TRUE(text.contains(QStringLiteral("Nesting plan No 3 ")));
}

TEST_F(PrintDriver, JobThatCannotStartFailsAndResetsTheBatch)
{
    driver.GetDialogs().saveFile = [](const QString&, const QString&, QWidget*) {
        return QStringLiteral("/nonexistent-folder/for/Plan.prn");
    };
    // The same job is run twice. Both attempts fail, but the second shows that the first left no
    // printer chosen behind.
    const CPrintJob job = CPrintJob::Of(kPrintPlans, {0});
    platform.ExpectMessage(StrId::MsgPrintCannotStart);
    EXPECT_FALSE(driver.PrintJob(job));
    EXPECT_TRUE(platform.AllExpectedShown());
    EXPECT_FALSE(driver.PrinterChosen());
    // The next job asks for the printer again.
    platform.ExpectMessage(StrId::MsgPrintCannotStart);
    // The result does not matter here. The dialog count of 2 below proves that the failed batch
    // was reset, because a batch still open would have reused its printer.
    driver.PrintJob(job);
    EXPECT_EQ(printDialogs, 2);
}

TEST_F(PrintDriver, CancelledDialogsPrintNothing)
{
    driver.GetDialogs().print = [this](QPrinter&, QWidget*) {
        ++printDialogs;
        return false;
    };
    EXPECT_FALSE(driver.PrintJob(CPrintJob::Of(kPrintPlans, {0})));
    EXPECT_FALSE(driver.PrinterChosen());
    // No file name is asked for once the Print dialog is refused, as the printer has to be settled
    // first.
    EXPECT_TRUE(proposed.empty());
    // A cancelled file dialog ends the plan list's batch.
    driver.GetDialogs().print = [this](QPrinter& printer, QWidget*) {
        printer.setOutputFileName(QString::fromStdString((dir.Path() / "x.pdf").string()));
        return true;
    };
    driver.GetDialogs().saveFile = [this](const QString& proposedPath, const QString&, QWidget*) {
        const QString name = QFileInfo(proposedPath).fileName();
        proposed.push_back(name);
        return QString();
    };
    platform.ExpectMessage(StrId::MsgPrintPlansWithoutRoute);
    EXPECT_FALSE(driver.PrintPlanList({0, 1}));
    // The batch stops at its first file dialog, so the names of the cutting plans and labels are
    // not proposed.
    EXPECT_EQ(proposed, (std::vector<QString>{"Plan.prn"}));
    EXPECT_FALSE(driver.PrinterChosen());
    // Naming x.pdf as the printer's output must not create the file: cancelling before the first
    // page leaves the folder empty.
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST_F(PrintDriver, PreviewPaintsThePagesAndEnds)
{

    // Read while the preview is open, because the flag is back at 0 by the time PrintPreview
    // returns.
    bool previewing = false;
    // PrintPreview blocks in its modal window, so the checks and the closing have to run from
    // inside it. Done() then confirms that this function was really called. Without that check, a
    // preview that never opened would skip the expectation inside.
    ModalDriver close([&](QWidget* modal) {
        previewing = app.m_bPrintPreview == 1;
        EXPECT_NE(qobject_cast<QPrintPreviewDialog*>(modal), nullptr);
        modal->close();
    });
    driver.PrintPreview(CPrintJob::Of(kPrintCuttingPlans, {0}), nullptr);
    EXPECT_TRUE(close.Done());
    EXPECT_TRUE(previewing);
    EXPECT_EQ(app.m_bPrintPreview, 0);
}

} // namespace

namespace {

TEST_F(PrintDriver, ReportsGoToTheirPrintFiles)
{
    db.m_bComplectSpecCart = 1;
    // With cutting plans and labels off, the batch for plan 2 is its outline and its
    // specification. Its missing route does not matter then, so no message is expected.
    db.m_bComplectMar = db.m_bComplectMark = 0;
    ASSERT_TRUE(driver.PrintPlanList({1}));
    EXPECT_EQ(proposed, (std::vector<QString>{"Plan.prn", "Spec.prn"}));
    const QString planSpecText = PdfText(dir.Path() / "Spec.prn");
    EXPECT_TRUE(planSpecText.contains(QStringLiteral("Specification"))) << planSpecText.toStdString();
    EXPECT_TRUE(planSpecText.contains(QStringLiteral("plan No 2"))) << planSpecText.toStdString();

    // These reports cover the whole order, so their jobs carry no plan indexes.
    for (int kind : {kPrintOrderSpec, kPrintEdgeSpec}) {
        ASSERT_TRUE(driver.PrintJob(CPrintJob::Of(kind)));
        // Jobs sent one by one through PrintJob are closed here, whereas PrintPlanList closes its
        // own batch.
        driver.EndBatch();
    }
    const QString order = PdfText(dir.Path() / "Order.prn");
    EXPECT_TRUE(order.contains(QStringLiteral("Order specification"))) << order.toStdString();
    // Material row: two plans of two sheets.
    EXPECT_TRUE(order.contains(QStringLiteral("2(2)"))) << order.toStdString();
    EXPECT_TRUE(order.contains(QStringLiteral("General Information")));
    const QString edges = PdfText(dir.Path() / "OrderEdge.prn");
    EXPECT_TRUE(edges.contains(QStringLiteral("edging"))) << edges.toStdString();
    EXPECT_TRUE(edges.contains(QStringLiteral("Cupboard"))) << edges.toStdString();

    // The list of materials available is of the job's materials.
    ASSERT_TRUE(driver.PrintJob(CPrintJob::Of(kPrintMaterials, {0})));
    const QString materials = PdfText(dir.Path() / "Material.prn");
    EXPECT_TRUE(materials.contains(QStringLiteral("Grand total:"))) << materials.toStdString();
}

// The invoice takes its figures from the job and the company, customer, currency and names from
// the database, so the test fills both.
TEST_F(PrintDriver, InvoiceOfTheCostEstimateGoesToItsPrintFile)
{
    db.m_szEntName = "Vettamo Works";
    db.m_szEntTel = "555-0101";
    db.m_szEntCurrency = "EUR";
    db.m_szCostNumber = "2026-17";
    db.m_szCostCustomer = "ACME";
    // With unit 2, quantities are printed in sq.m and cutting lengths in m, and the digit settings
    // give the decimals: 4.5 becomes "4.50" and 40 becomes "40.00".
    db.m_nUnitSquare = 2;
    db.m_nDigitSquare = 2;
    db.m_nUnitCut = 2;
    db.m_nDigitCut = 2;
    // Two materials share a name on purpose: the invoice rows refer to them by index, 0 and 1, so
    // each keeps its own price.
    db.m_arMaterial = {CMaterial("Oak"), CMaterial("Oak")};
    db.m_arEdge = {CEdge("Edge A", 0, 0)};
    CInvoiceFigures f;
    f.day = 19;
    f.month = 12;
    f.year = 2026;
    // Each row is {index, quantity, price, cost}. Prices are in thousandths and costs in
    // hundredths: 12350 prints as 12.35, and 4.5 x 12.35 = 55.575 is rounded to 5558, printed as
    // 55.58.
    f.materials = {{0, 4.5, 12350, 5558}, {1, 1, 7000, 700}};
    f.edging = {{0, 2, 500, 100}};
    f.cutLength = 40;
    f.cutPrice = 1500;
    f.cutCost = 6000;
    // Past what 32 bits of thousandths hold.
    f.total = INT64_C(500001235);
    // One sixth of the total, which is 20 % VAT already contained in it: 500001235 / 6 =
    // 83333539.17. The rows add up to just 12358, so the page is shown to print the figures it is
    // given rather than its own sum.
    f.vat = INT64_C(83333539);
    CPrintJob invoice = CPrintJob::Of(kPrintInvoice);
    invoice.invoice = f;
    ASSERT_TRUE(driver.PrintJob(invoice));
    EXPECT_EQ(proposed, (std::vector<QString>{"Cost.prn"}));
    EXPECT_EQ(titles[0], QStringLiteral("Print invoice to file"));
    const auto file = dir.Path() / "Cost.prn";
    EXPECT_EQ(PdfPages(file), 1);
    const std::string text = PdfText(file).toStdString();
    // A table row is searched as one string with single blanks, which works because PdfText folds
    // the gaps between the columns.
    for (const char* expected :
         {"Vettamo Works", "telephone:555-0101", "Order: 2026-17", "19 December 2026 year", "Customer:ACME",
          "(inc.Vat), EUR", "1. Material:", "Oak sq.m 4.50 12.35 55.58", "Oak sq.m 1.00 7.00 7.00",
          "2. Edging material:", "Edge A m 2.00 0.50 1.00", "3. Cutting length", "m 40.00 1.50 60.00",
          "Total: 5000012.35", "inc. VAT: 833335.39"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

} // namespace

namespace {

// A word with its box in points, y growing downwards from the top of the page. The page counts
// from 0 and indexes the list of page sizes filled by PdfWords.
struct PdfWord {
    int page;
    double xMin, yMin, xMax, yMax;
    std::string text;
};

// The words of a PDF with their boxes (points), and the page sizes.
std::vector<PdfWord> PdfWords(const std::filesystem::path& file, std::vector<std::pair<double, double>>* pages)
{
    // The -bbox-layout option writes one page or word tag to a line, so the report can be read
    // line by line without an XML parser.
    const QString html = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"),
                                                            QString::fromStdString(file.string()), QStringLiteral("-")});
    std::vector<PdfWord> words;
    const QRegularExpression page(QString::fromLatin1(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    // The coordinates may carry a minus sign, so a word that sticks out past the left or top edge
    // is still read and can be reported instead of being skipped.
    const QRegularExpression word(
        QString::fromLatin1(R"re(<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">([^<]*)</word>)re"));
    // Starts at -1 so that the first page tag makes it 0, matching the index of the size added at
    // the same moment.
    int n = -1;
    for (const QString& line : html.split('\n')) {
        const QRegularExpressionMatch p = page.match(line);
        if (p.hasMatch()) {
            ++n;
            pages->push_back({p.captured(1).toDouble(), p.captured(2).toDouble()});
            continue;
        }
        const QRegularExpressionMatch w = word.match(line);
        if (w.hasMatch())
            words.push_back({n, w.captured(1).toDouble(), w.captured(2).toDouble(), w.captured(3).toDouble(),
                             w.captured(4).toDouble(), w.captured(5).toStdString()});
    }
    return words;
}

// Where two words of a page overlap or a word leaves its page.
std::vector<std::string> LayoutFaults(const std::filesystem::path& file)
{
    std::vector<std::pair<double, double>> pages;
    const std::vector<PdfWord> words = PdfWords(file, &pages);
    std::vector<std::string> faults;
    // Without this entry, an empty page or a failed pdftotext would give no faults and look like a
    // perfect layout.
    if (words.empty()) faults.push_back("no words");
    // Glyph boxes of neighbouring words may touch; a real overlap is deeper.
    constexpr double slack = 0.6;
    for (size_t i = 0; i < words.size(); ++i) {
        const PdfWord& a = words[i];
        const auto [w, h] = pages[static_cast<size_t>(a.page)];
        if (a.xMin < -slack || a.yMin < -slack || a.xMax > w + slack || a.yMax > h + slack)
            faults.push_back("page " + std::to_string(a.page + 1) + ": \"" + a.text + "\" leaves the page");
        // Starts after i so that each pair is compared once and a word is not compared with
        // itself.
        for (size_t j = i + 1; j < words.size(); ++j) {
            const PdfWord& b = words[j];
            if (b.page != a.page) continue;
            // Boxes overlap when they do so in both directions by more than the slack. On one
            // line, words at x 10 to 50 and 49.5 to 80 share 0.5 and pass, since 49.5 + 0.6 is not
            // below 50. If the second starts at 49, 49.6 is below 50 and it is a fault.
            if (a.xMin + slack < b.xMax && b.xMin + slack < a.xMax && a.yMin + slack < b.yMax && b.yMin + slack < a.yMax)
                faults.push_back("page " + std::to_string(a.page + 1) + ": \"" + a.text + "\" over \"" + b.text + "\"");
        }
    }
    return faults;
}

} // namespace

// A kitchen order nested on three sheets with trims and kerf, its routes
// calculated, printed as every kind of page into PDF print files: no word on
// any page runs into another or off the page.
TEST_F(PrintDriver, EveryKindPrintsWithoutTextsOverOtherTexts)
{
    db.m_arMaterial = {CMaterial("Chipboard white 16", 12.5f, 10, 10, 10, 10, 4.4f, 0, 0, 2, 0, 0, 0)};
    db.m_arEdge = {CEdge("ABS white 2 mm", 0, 0)};
    db.m_bComplectSpecCart = 1;
    // 467 | 4 | 32 gives 503. More texts on each part make the crowding this test looks for more
    // likely.
    db.m_wStructPrint = 467 | 4 | 32;  // with names and fibre
    db.m_wStructArrange = 45;
    db.m_strOrderName = "Kitchen";
    app.m_orderInfo.m_nAmount = 1;
    db.m_bySymbolHeight = 20;
    db.m_bySymbDetNumb = 40;
    db.m_bySymbDetSizes = 30;
    db.m_bySymbCartHeader = 40;
    db.m_bySymbDocHeader = 40;
    db.m_bySymbTableHeader = 30;
    db.m_bySymbDocText = 30;
    db.m_nDigitSize = 1;
    db.m_nUnitSquare = 2;
    db.m_nDigitSquare = 3;
    db.m_nUnitCut = 2;
    db.m_nDigitCut = 2;
    db.m_bCutEdgeWaste = 1;
    app.m_orderParts.clear();
    const char* names[] = {"Side", "Shelf", "Door", "Bottom", "Back rail", "Drawer front"};
    for (int i = 0; i < 12; ++i) {
        // Sizes shrink from 720 x 560 to 494.5 x 392.25, so the parts differ and many sizes carry
        // a decimal, which makes their texts longer.
        COrder line = Line(i < 6 ? "Base unit" : "Wall unit", std::to_string(i + 1).c_str(), 720 - 20.5f * i,
                           560 - 15.25f * i);
        line.m_szName = names[i % 6];
        line.m_nAmount = 2;
        app.m_orderParts.push_back(line);
    }
    app.m_plans.clear();
    app.m_routes.clear();
    for (int p = 0; p < 3; ++p) {
        CCart plan;
        plan.m_fLength = 2800;
        plan.m_fWidth = 2070;
        plan.m_fThick = 16;
        plan.m_nAmount = p + 1;
        float x = 10;
        for (int i = 0; i < 12; ++i) {
            const COrder& line = app.m_orderParts[static_cast<size_t>(i)];
            const int column = i % 3;
            // Every third part opens a new group along the sheet. The step is the longest part
            // plus the 4.4 kerf, 720 + 4.4, so groups start at 10, 734.4, 1458.8 and 2183.2.
            if (i % 3 == 0 && i > 0) x += 724.4f;
            // 2790 is the sheet length less a trim of 10. All twelve parts fit: the longest of the
            // last group ends at 2183.2 + 535.5 = 2718.7.
            if (x + line.m_fLength > 2790) break;
            CDtl& d = plan.m_dtl[plan.m_nAmDtl++];
            d.m_nId = i;
            d.m_fX = x;
            // Three parts lie across the width at y 10, 700 and 1390. The last of them ends at
            // 1390 + 529.5 = 1919.5 at most, inside the 2070 of the sheet.
            d.m_fY = 10 + column * 690.0f;
            d.m_fLength = line.m_fLength;
            d.m_fWidth = line.m_fWidth;
        }
        std::vector<CCut> route;
        // The route is worked out from the placed parts, so the plan has to be complete before
        // this call. Routes are added in step with the plans to keep their indexes equal.
        plan.CalcMar(&route);
        app.m_plans.push_back(plan);
        app.m_routes.push_back(route);
    }
    // A plan of 120 small parts of lines of their own: its specification
    // and labels run over more than one page.
    {
        CCart plan;
        plan.m_fLength = 2800;
        plan.m_fWidth = 2070;
        plan.m_fThick = 16;
        plan.m_nAmount = 1;
        for (int i = 0; i < 120; ++i) {
            COrder line = Line("Drawer unit", std::to_string(100 + i).c_str(), 125.5f, 90);
            line.m_szName = "Drawer side";
            line.m_nAmount = 1;
            line.m_nAmAll = 1;
            // Runs through 0, 1 and 2 so that each of these fibre values gets printed.
            line.m_byFibre = static_cast<uint8_t>(i % 3);
            app.m_orderParts.push_back(line);
            CDtl& d = plan.m_dtl[plan.m_nAmDtl++];
            // The twelve kitchen lines come first in the order, so the line just added has index
            // 12 + i.
            d.m_nId = 12 + i;
            // Twenty parts to a row and six rows. The steps are the part size plus the 4.4 kerf:
            // 125.5 + 4.4 = 129.9 along the length and 90 + 4.4 = 94.4 across it.
            d.m_fX = 10 + (i % 20) * 129.9f;
            d.m_fY = 10 + (i / 20) * 94.4f;
            d.m_fLength = 125.5f;
            d.m_fWidth = 90;
        }
        std::vector<CCut> route;
        plan.CalcMar(&route);
        app.m_plans.push_back(plan);
        app.m_routes.push_back(route);
    }
    db.m_arSheet = {CSheet(2800, 2070, 16, 0, 0, 25), CSheet(3660, 1830, 16, 1, 0, 4)};
    CSheetWaste rest;
    // Assigns just the CSheet part of the remnant; the number belongs to CSheetWaste and is set
    // separately.
    static_cast<CSheet&>(rest) = CSheet(1200, 640, 16, 0, 0, 1);
    rest.m_nNumber = 3;
    CSheetWaste bigRest = rest;
    // A five-digit number beside a one-digit one tries the width of the place it is printed in.
    bigRest.m_nNumber = 12345;
    db.m_arWaste = {rest, bigRest};
    app.m_nPlanOrientation = 2;
    ASSERT_TRUE(driver.PrintPlanList({0, 1, 2, 3}));
    for (int kind : {kPrintOrderSpec, kPrintEdgeSpec, kPrintMaterials}) {
        ASSERT_TRUE(driver.PrintJob(CPrintJob::Of(kind, kind == kPrintMaterials ? std::vector<int>{0} : std::vector<int>{})));
        driver.EndBatch();
    }
    CInvoiceFigures f;
    f.day = 19;
    f.month = 12;
    f.year = 2026;
    f.materials = {{0, 21.086, 12500, 263575}};
    f.edging = {{0, 41.5, 1200, 49800}};
    f.cutLength = 269.44;
    f.cutPrice = 1500;
    f.cutCost = 404160;
    f.total = 717535;
    f.vat = 119589;
    CPrintJob invoice = CPrintJob::Of(kPrintInvoice);
    invoice.invoice = f;
    ASSERT_TRUE(driver.PrintJob(invoice));
    driver.EndBatch();
    // All four specifications are saved as Spec.prn, so the file left is that of the last plan,
    // the one with 120 parts, and it needs two pages. The layout check below therefore sees this
    // specification and not the three before it.
    EXPECT_EQ(PdfPages(dir.Path() / "Spec.prn"), 2);
    // To look at the pages: KORVO_PRINT_KEEP names a folder to copy them to.
    if (const char* keep = std::getenv("KORVO_PRINT_KEEP"))
        for (const auto& f : std::filesystem::directory_iterator(dir.Path()))
            std::filesystem::copy_file(f.path(), std::filesystem::path(keep) / f.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    for (const char* file :
         {"Plan.prn", "Mar.prn", "Spec.prn", "Mark.prn", "Order.prn", "OrderEdge.prn", "Material.prn", "Cost.prn"}) {
        // The fault texts name a page but not a file, so the trace adds the file to each failure.
        SCOPED_TRACE(file);
        for (const std::string& fault : LayoutFaults(dir.Path() / file)) ADD_FAILURE() << fault;
    }
}

namespace {

TEST_F(PrintDriver, SaveDialogStartsInTheFolderLastUsedForPrintFiles)
{
    const auto sub = dir.Path() / "prints";
    std::filesystem::create_directory(sub);
    std::vector<QString> paths;
    driver.GetDialogs().saveFile = [&](const QString& proposedPath, const QString&, QWidget*) {
        // Keeps the whole path here, unlike the fixture, because the folder is what is being
        // tested.
        paths.push_back(proposedPath);
        return QString::fromStdString((sub / QFileInfo(proposedPath).fileName().toStdString()).string());
    };
    ASSERT_TRUE(driver.PrintJob(CPrintJob::Of(kPrintPlans, {0})));
    // Ending the batch shows that the folder is remembered from one batch to the next and not just
    // within one.
    driver.EndBatch();
    ASSERT_TRUE(driver.PrintJob(CPrintJob::Of(kPrintOrderSpec)));
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(QFileInfo(paths[0]).fileName(), QStringLiteral("Plan.prn"));
    // The second starts where the first was saved, with its own name.
    EXPECT_EQ(QFileInfo(paths[1]).absolutePath(), QString::fromStdString(sub.string()));
    EXPECT_EQ(QFileInfo(paths[1]).fileName(), QStringLiteral("Order.prn"));
    EXPECT_EQ(platform.GetSetting("Print", "Folder", ""), sub.string());
}

TEST_F(PrintDriver, PrintSetupShowsTheOrientationPlansPrintIn)
{
    // Print Setup writes the parameter file into the working folder.
    const std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    // Restores the working folder when the test body is left, also when a failed ASSERT returns
    // early. That happens before the fixture's temporary folder is destroyed.
    struct Back {
        std::filesystem::path to;
        ~Back() { std::filesystem::current_path(to); }
    } back{old};
    // A report has just printed portrait; plans print landscape.
    app.m_nPlanOrientation = 2;
    ASSERT_TRUE(driver.PrintJob(CPrintJob::Of(kPrintOrderSpec)));
    // Starts as the wrong answer, so the check fails if the page setup function is not called.
    QPageLayout::Orientation shown = QPageLayout::Portrait;
    driver.GetDialogs().pageSetup = [&](QPrinter& printer, QWidget*) { shown = printer.pageLayout().orientation(); };
    driver.PrintSetup(nullptr);
    EXPECT_EQ(shown, QPageLayout::Landscape);
    EXPECT_EQ(app.m_nPlanOrientation, 2);
}

TEST_F(PrintDriver, CancelledJobTellsItsPagesAndLeavesNoPrintFile)
{
    app.m_plans = {app.m_plans[0], app.m_plans[0], app.m_plans[0], app.m_plans[0]};
    app.m_routes.assign(4, {});
    std::vector<std::pair<int, int>> told;
    // Called once per job with its page count. The function it returns is asked before each page,
    // and false stops the job.
    driver.GetDialogs().progress = [&](int pages, QWidget*) -> std::function<bool(int, int)> {
        EXPECT_EQ(pages, 4);
        return [&](int page, int total) {
            told.push_back({page, total});
            return page < 3;  // Cancel pressed while page 3 was next
        };
    };
    EXPECT_FALSE(driver.PrintJob(CPrintJob::Of(kPrintPlans, {0, 1, 2, 3})));
    // Page 4 is missing because the refusal at page 3 ends the job at once.
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 4}}));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "Plan.prn"));
    EXPECT_TRUE(platform.Shown().empty());  // the user stopped it: no failure message
    EXPECT_FALSE(driver.PrinterChosen());
}

TEST_F(PrintDriver, PrintDialogShowsNoOutputFileOfItsOwn)
{
    // A second driver with its own dialog functions. Just saveFile is replaced, so the real Print
    // dialog opens and can be inspected.
    CPrintDriver real(app, nullptr);
    std::vector<QString> names;
    real.GetDialogs().saveFile = [&](const QString& proposedPath, const QString&, QWidget*) {
        names.push_back(QFileInfo(proposedPath).fileName());
        return QString::fromStdString((dir.Path() / names.back().toStdString()).string());
    };
    // Starts as true so that the test cannot pass without the dialog having been looked at.
    bool outputShown = true;
    ModalDriver accept([&](QWidget* modal) {
        // Lets pending events run first, so that visibility is read after the dialog has settled.
        QCoreApplication::processEvents();
        const auto* file = modal->findChild<QWidget*>(QStringLiteral("filename"));
        // A dialog without such a field is as good as one that hides it: both give false.
        outputShown = file && file->isVisible();
        qobject_cast<QDialog*>(modal)->accept();
    });
    ASSERT_TRUE(real.PrintJob(CPrintJob::Of(kPrintPlans, {0})));
    EXPECT_TRUE(accept.Done());
    EXPECT_FALSE(outputShown);
    // The one name asked for is the save dialog's.
    EXPECT_EQ(names, (std::vector<QString>{"Plan.prn"}));
    EXPECT_EQ(PdfPages(dir.Path() / "Plan.prn"), 1);
}

} // namespace

namespace {

TEST_F(PrintDriver, ProgressWindowOfALongJobHasAWorkingCancel)
{
    CPrintDriver real(app, nullptr);
    // A short job shows no window; a long one its page and the job's pages.
    EXPECT_FALSE(real.GetDialogs().progress(2, nullptr));
    const std::function<bool(int, int)> tell = real.GetDialogs().progress(30, nullptr);
    ASSERT_TRUE(tell);
    // The window is looked up after this first report, when it must be showing the page it was
    // told.
    EXPECT_TRUE(tell(1, 30));
    auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->labelText(), QStringLiteral("Printing page 1 of 30"));
    // Its own window: the main window, disabled while pages are drawn, does
    // not take its Cancel button with it.
    EXPECT_TRUE(progress->isEnabled());
    EXPECT_EQ(progress->parentWidget(), nullptr);
    // Cancelling does not interrupt anything by itself: the next report returns false, and that is
    // what stops the job.
    progress->cancel();
    EXPECT_FALSE(tell(2, 30));
}

} // namespace
