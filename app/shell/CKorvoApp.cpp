/*
 * Takes the program from start-up to shut-down and carries out its application-wide commands. Run
 * calls InitInstance, where CStartUp calls back into the window steps here, then the event loop,
 * then ExitInstance. CreateMainFrame ties this object to the frame, the database object and the
 * edit dialog hooks, and ExitInstance must undo those ties before the frame is destroyed.
 * OnCommand passes a command to RunCommand and then tells the observers what changed. Most
 * handlers work on the order held in the base class and on the settings and stock in pDB.
 */
#include "CKorvoApp.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QUrl>

#include "CAddPartDlg.h"
#include "CAboutDlg.h"
#include "CAnalysisDlg.h"
#include "CCalculatorFinder.h"
#include "CChildFrame.h"
#include "CCostEstimationDlg.h"
#include "CDataBase.h"
#include "CEditDialogHooks.h"
#include "CExchangeUi.h"
#include "CIKorvo.h"
#include "CMainFrame.h"
#include "CDeleteNestingPlansDlg.h"
#include "CMaterialsAvailableDlg.h"
#include "CNestingRunner.h"
#include "CArticleListDlg.h"
#include "CNewOrderDlg.h"
#include "COrderEditDlg.h"
#include "COpenNestingPlansDlg.h"
#include "CPasswordDlg.h"
#include "CPrintDriver.h"
#include "CPrintNestingPlansDlg.h"
#include "CQtPlatform.h"
#include "CSelectForPasteDlg.h"
#include "CSetPasswordDlg.h"
#include "CStartDlg.h"
#include "CStatusOrderDlg.h"
#include "CTipOfDayDlg.h"
#include "CVornakDoc.h"
#include "CommandTable.h"
#include "KPlatform.h"
#include "RcrStringIds.h"
#include "StoredText.h"

namespace {
constexpr const char* kMaker = "Vettamo";
constexpr const char* kProgram = "korvo";
constexpr int kHelpHotKeys = 0x18037;
constexpr int kHelpTechnicalSupport = 0x1803A;

// Page orientation of the default printer: 1 portrait (also without a printer), 2 landscape.
int DefaultPrinterOrientation()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return 1;
    QPrinter printer(info);
    return printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}
}  // namespace

CKorvoApp::CKorvoApp(bool installPlatform)
{
    // The settings live under the maker's key: QSettings("Vettamo", "korvo").
    QApplication::setOrganizationName(kMaker);
    QApplication::setApplicationName(kProgram);
    // The program's own icon for its windows and the desktop's entry.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon128.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("korvo"));
    // Part Properties of a plan window splits a part off through it.
    m_askNewPartLine = [](const COrder& from, const std::vector<COrder>& lines) {
        return AskNewPartLine(from, lines, nullptr);
    };
    if (installPlatform) {
        // The platform has to be in place before the setting is read through Platform(). The code
        // page in force goes in as the default.
        m_platform = std::make_unique<CQtPlatform>();
        SetPlatform(m_platform.get());
        SetStoredCodePage(Platform().GetSetting("Settings", "CodePage", StoredCodePage()));
    }
    m_nPlanOrientation = DefaultPrinterOrientation();
}

CKorvoApp::~CKorvoApp()
{
    // After Run this is a second call: m_frame is empty by then, so the block that unhooks the
    // frame is skipped. It does the work when InitInstance was called without Run.
    ExitInstance();
    // The global platform pointer is cleared before m_platform is destroyed with the members, so
    // it never points to a dead object. A platform installed by a test is left alone.
    if (m_platform) SetPlatform(nullptr);
}

int CKorvoApp::Run()
{
    // A failed start skips the event loop and gives exit code 0. ExitInstance still follows,
    // because the start may have made the frame before it failed.
    const int rc = InitInstance() ? QApplication::exec() : 0;
    ExitInstance();
    return rc;
}

bool CKorvoApp::InitInstance()
{
    // The object is passed twice: once as the application with its data, once as the IStartUpUi
    // whose overrides show the splash, make the frame and ask for the password.
    CStartUp startUp(*this, *this);
    if (!startUp.Run()) return false;
    ShowTipAtStartup();
    return true;
}

int CKorvoApp::ExitInstance()
{
    // A run still going (the program ends another way than by its main
    // window) is stopped and waited for before the order it works on goes.
    delete m_runner.data();
    // The main window goes first, with the plan windows in it.
    m_printDriver.reset();
    // Takes back what CreateMainFrame set up. The title function and both hooks hold `this`, and
    // other objects keep them, so they must be emptied before the frame goes; a late call would
    // otherwise reach destroyed objects. The print driver was given the frame's pointer and has
    // therefore been released just before.
    if (m_frame) {
        Unsubscribe(m_frame.get());
        m_frame->RemoveCommandTarget(this);
        pDB->m_fnSetTitle = nullptr;
        EditDialogHooks().planWindowOpen = nullptr;
        EditDialogHooks().repaintPlanWindows = nullptr;
        m_frame.reset();
    }
    // The base class shuts down last, when the plan windows that work on its data are gone.
    return CVornakApp::ExitInstance();
}

QWidget* CKorvoApp::OpenPlanWindow(int planIndex)
{
    // The factory takes only the application, so the plan index travels in m_nPlanToOpen and must
    // be set before the call. Without a factory or a main frame nothing is opened and the result
    // is nullptr.
    if (!m_planWindowFactory || !m_frame) return nullptr;
    m_nPlanToOpen = planIndex;
    return m_planWindowFactory(*this);
}

// ---- Start-up through the windows ----

void CKorvoApp::ShowSplash()
{
    if (!m_bShowSplash) return;
    CStartDlg splash;
    splash.exec();
}

void CKorvoApp::RegisterPlanWindowType()
{
    // The frame is looked up when a plan is opened, not here, so the type can be registered before
    // the main frame exists.
    SetPlanWindowFactory([](CKorvoApp& app) -> QWidget* { return CChildFrame::OpenAppPlan(app.MainFrame()); });
}

bool CKorvoApp::CreateMainFrame()
{
    // The frame comes first because the print driver, the command routing and the subscription all
    // take its pointer. Whatever is added here needs its counterpart in ExitInstance.
    m_frame = std::make_unique<CMainFrame>();
    m_printDriver = std::make_unique<CPrintDriver>(*this, m_frame.get());
    m_frame->AddCommandTarget(this, RoutePlace::Application);
    Subscribe(m_frame.get());
    pDB->m_fnSetTitle = [this](const std::string& title) {
        if (m_frame) m_frame->setWindowTitle(QString::fromStdString(title));
    };
    m_frame->setWindowTitle(QString::fromStdString(LoadStr(StrId::ProductName)));
    // The options leave out the Location page while a plan window is open,
    // and repaint the plan windows after a change of view or units.
    EditDialogHooks().planWindowOpen = [this] {
        return m_frame && !m_frame->MdiArea()->subWindowList().isEmpty();
    };
    EditDialogHooks().repaintPlanWindows = [this] { RepaintPlanWindows(); };
    return true;
}

void CKorvoApp::ShowMainFrame()
{
    m_frame->showMaximized();
    m_frame->update();
}

std::optional<std::string> CKorvoApp::AskPassword() { return CPasswordDlg::Ask(m_frame.get()); }

// ---- Commands ----

void CKorvoApp::OnPassword()
{
    CSetPasswordDlg dialog(m_frame.get());
    if (dialog.DoModal() != IDOK) return;
    SetDatabasePassword(dialog.m_strPasswordFirst);
}

void CKorvoApp::OnShowRests()
{
    // The flag lives in pDB, and IsCommandChecked reads the same one, so the menu's check mark
    // follows it. The open windows have to be repainted to show the change.
    pDB->m_bWasteView = !pDB->m_bWasteView;
    RepaintPlanWindows();
}

void CKorvoApp::OnSelectForPaste()
{
    CSelectForPasteDlg dialog(CSelectForPasteModel(m_orderParts, m_clip), m_frame.get());
    if (dialog.DoModal() == IDOK) dialog.Model().OnOK(m_clip);
}

void CKorvoApp::OnNewOrder()
{
    const std::optional<NewOrderResult> result = ChooseNewOrder(*this, m_frame.get());
    if (result == NewOrderResult::NewOrder) OnEditOrder();
}

void CKorvoApp::OnEditOrder()
{
    // The editor gets a function instead of a finished list, so it sees the plan windows that are
    // open at the moment it asks.
    const int result = EditCurrentOrder(*this, m_frame.get(), [this] { return OpenPlanCopies(); });
    // The editor has put memory back as it was; the file holds the order
    // as it stands (a new order has none yet and keeps what memory holds).
    if (result == IDCANCEL) ReadCurrentOrder();
}

// The pointers lead into the documents of the open windows and hold only while those windows stay
// open. Callers should fetch the list afresh and not store it. Without a main frame it is empty.
std::vector<CCart*> CKorvoApp::OpenPlanCopies() const
{
    std::vector<CCart*> copies;
    if (!m_frame) return copies;
    for (CChildFrame* frame : CChildFrame::PlanFrames(m_frame->MdiArea())) copies.push_back(&frame->Document()->m_plan);
    return copies;
}

void CKorvoApp::OnRunNesting()
{
    // m_runner is a QPointer, so it turns null by itself when the run deletes itself. The function
    // passed in leads to the plan chooser at the end of the run.
    if (m_frame) m_runner = RunNesting(*m_frame, *this, [this] { OnOpenNestingPlan(); });
    // The observers hear of a run only when one has really started. A run that was refused leaves
    // m_runner null.
    if (m_runner) NotifySession(SessionChange::RunState);
}

void CKorvoApp::OnCatalogues() { pDB->EditRef(0, 0); }

void CKorvoApp::OnSheets() { pDB->EditSheet(); }

void CKorvoApp::OnRests() { pDB->EditWaste(); }
void CKorvoApp::OnOptions()
{
    // The result is handed on before the repaint, so the windows are drawn with the options
    // already taken over. Zero causes no repaint.
    const int result = pDB->EditParam(0);
    TakeOptionsResult(result);
    if (result != 0) RepaintPlanWindows();
}

void CKorvoApp::OnImport()
{
    CExchangeUi ui(m_frame.get());
    CIKorvo driver(ui);
    driver.Import();
    // The file now holds other lines than memory: a later Edit Order must not
    // write the old ones back, and the clipboard's line numbers mean nothing.
    if (driver.WroteCurrentOrder() && ReadCurrentOrder()) {
        m_strOrderInfo = pDB->m_strOrderInfo;
        m_clip.ClearClip();
    }
}

void CKorvoApp::OnExport()
{
    CExchangeUi ui(m_frame.get());
    CIKorvo driver(ui);
    driver.Export();
}

void CKorvoApp::OnOpenNestingPlan()
{
    COpenNestingPlansDlg dialog(*this, m_frame.get());
    dialog.m_strButton1 = QString::fromStdString(LoadStr(StrId::Open));
    dialog.m_strButton2 = QString::fromStdString(LoadStr(StrId::OpenAll));
    dialog.m_strTitle = QString::fromStdString(LoadStr(StrId::OpenNestingPlan));
    if (dialog.DoModal() != IDOK) return;
    // Both plan toolbars are switched on once, before the first plan window is made.
    if (m_frame) {
        m_frame->ShowToolBar(kToolbarEditing, true);
        m_frame->ShowToolBar(kToolbarView, true);
    }
    // The loop walks the dialog's own list, so erasing a failed plan from m_openPlans does not
    // disturb it. One failure does not stop the plans after it.
    for (uint16_t plan : dialog.m_arOpened) {
        // A plan whose window could not be made must not count as open.
        if (!OpenPlanWindow(plan)) std::erase(m_openPlans, plan);
    }
}

void CKorvoApp::OnDeleteNestingPlan()
{
    // The number of plans before the dialog shows afterwards whether any was deleted.
    const size_t plans = m_plans.size();
    // The dialog gives sheets and rests back in memory; on OK exactly those
    // changes go to the stock files as they are then.
    pDB->ReadSheet();
    pDB->ReadWaste();
    // The copies must be taken after the stock is read and before the dialog runs, since they are
    // the base the changes are measured from. With 10 sheets here and 12 after the dialog, the
    // change to commit is 2 sheets given back.
    const std::vector<CSheet> sheetsBefore = pDB->m_arSheet;
    const std::vector<CSheetWaste> restsBefore = pDB->m_arWaste;
    CDeleteNestingPlansDlg dialog(*this, m_frame.get());
    dialog.m_strButton1 = QString::fromStdString(LoadStr(StrId::ButtonDelete));
    dialog.m_strButton2 = QString::fromStdString(LoadStr(StrId::ButtonDeleteAll));
    dialog.m_strTitle = QString::fromStdString(LoadStr(StrId::DeleteNestingPlan));
    if (dialog.DoModal() != IDOK) {
        // The dialog changed memory only: the files still hold the truth.
        ReadCurrentOrder();
        pDB->ReadSheet();
        pDB->ReadWaste();
        return;
    }
    // OK without a deletion writes nothing: 5 plans before and 5 after leave all files as they
    // are.
    if (m_plans.size() == plans) return;
    WriteOrder();
    pDB->WriteCart(m_plans);
    pDB->WriteMar(m_routes);
    pDB->CommitSheetChange(sheetsBefore);
    pDB->CommitWasteChange(restsBefore);
}

void CKorvoApp::OnPrintPlansList()
{
    CPrintNestingPlansDlg dialog(*this, m_frame.get());
    if (dialog.DoModal() != IDOK) return;
    PrintPlanList(dialog.m_arPrint);
}

void CKorvoApp::OnCalculator()
{
    // The search gets the PATH of the program's environment. No match and a failed start end in
    // the same message, which lists the programs looked for. A calculator that did start runs
    // detached and stays open when this program ends.
    const std::string program = CCalculatorFinder::Find(qEnvironmentVariable("PATH").toStdString());
    // Started directly with no arguments: no shell reads the path.
    if (program.empty() || !QProcess::startDetached(QString::fromStdString(program), {}))
        KMessageBox(StrId::NoCalculator, MsgIcon::Information, MsgButtons::Ok, 0, CCalculatorFinder::CandidateList());
}

void CKorvoApp::OnWebPage(int stringId)
{
    // Strict parsing makes a malformed address invalid instead of repairing it. An address that is
    // invalid or has another scheme, such as file, is dropped without a message.
    const QUrl page(QString::fromStdString(LoadStr(stringId)), QUrl::StrictMode);
    // Only web addresses go to the browser; the desktop picks the browser.
    if (page.isValid() && (page.scheme() == QLatin1String("https") || page.scheme() == QLatin1String("http")))
        QDesktopServices::openUrl(page);
}

void CKorvoApp::OnAppAbout()
{
    CAboutDlg dialog(m_frame.get());
    dialog.DoModal();
}

std::string CKorvoApp::TipsFile()
{
    // The working folder comes first, so a local tips file replaces the installed one. From a
    // program in /opt/bin the second place is /opt/bin/../share/korvo/tips.txt, which cleanPath
    // shortens to /opt/share/korvo/tips.txt. When neither exists the plain name is returned, and
    // the dialog's HasFile tells that the file is missing.
    if (QFileInfo::exists(QStringLiteral("tips.txt"))) return "tips.txt";
    const QString installed = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/korvo/tips.txt"));
    return QFileInfo::exists(installed) ? QDir::cleanPath(installed).toStdString() : "tips.txt";
}

void CKorvoApp::OnTipOfTheDay()
{
    CTipOfDayDlg dialog(m_frame.get(), TipsFile());
    dialog.DoModal();
}

void CKorvoApp::ShowTipAtStartup()
{
    if (!m_bShowTips) return;
    // Made in any case, so the next tip moves on at every start.
    CTipOfDayDlg dialog(m_frame.get(), TipsFile());
    // A missing tips file is not worth a message at every start.
    if (dialog.ShowAtStartup() && dialog.Tips().HasFile()) dialog.DoModal();
}

void CKorvoApp::RepaintPlanWindows()
{
    if (!m_frame) return;
    // update() only queues a repaint, so several changes in a row cost one drawing.
    for (QMdiSubWindow* window : m_frame->MdiArea()->subWindowList()) window->widget()->update();
}

bool CKorvoApp::HandlesCommand(int id) const
{
    // Each id here has its case in RunCommand, and the two lists must stay in step. An id listed
    // only here would be accepted and then do nothing; one only in RunCommand would not be claimed
    // by this target. A new command also needs a record in the command table, or IsCommandEnabled
    // refuses it.
    switch (id) {
    case CommandId::Password:
    case CommandId::NewOrder:
    case CommandId::EditOrder:
    case CommandId::Articles:
    case CommandId::RunNesting:
    case CommandId::Catalogues:
    case CommandId::Sheets:
    case CommandId::Rests:
    case CommandId::Options:
    case CommandId::OrderStatus:
    case CommandId::PrintMaterialsAvailable:
    case CommandId::Analysis:
    case CommandId::CostEstimation:
    case CommandId::DataImport:
    case CommandId::DataExport:
    case CommandId::OpenNestingPlan:
    case CommandId::ShowRests:
    case CommandId::ShiftAlongAxes:
    case CommandId::SelectForPaste:
    case CommandId::HotKeys:
    case CommandId::TechnicalSupport:
    case CommandId::DeleteNestingPlan:
    case CommandId::PrintPlansList:
    case CommandId::Calculator:
    case CommandId::HomePage:
    case CommandId::NewsPage:
    case CommandId::DownloadPage:
    case CommandId::AppAbout:
    case CommandId::TipOfTheDay:
    case CommandId::FilePrintSetup:
    case CommandId::PrintPlan:
    case CommandId::PrintCuttingPlan:
    case CommandId::FilePrint:
    case CommandId::PrintPreviewPlan:
    case CommandId::PrintPreviewCuttingPlan:
    case CommandId::PrintPreviewSpec:
    case CommandId::PrintOrderSpec:
    case CommandId::PrintEdgeSpec: return true;
    default: return false;
    }
}

bool CKorvoApp::IsCommandEnabled(int id) const
{
    const CommandInfo* command = FindCommand(id);
    if (!command) return false;
    // These printing commands depend on the active plan document alone and are decided here,
    // before the general rules. The table's enable rule is not used for them.
    switch (id) {
    case CommandId::PrintPlan:
    case CommandId::FilePrint:
    case CommandId::PrintPreviewPlan:
    case CommandId::PrintPreviewSpec: return m_pActivePlanDoc != nullptr;
    case CommandId::PrintCuttingPlan:
    case CommandId::PrintPreviewCuttingPlan:
        // A cutting plan needs a route.
        return m_pActivePlanDoc != nullptr && !m_pActivePlanDoc->m_route.empty();
    default: break;
    }
    // The base class supplies the facts about the data, and the frame adds those about windows and
    // a running nesting. Without a frame the latter two keep the values GetCommandFacts gave them.
    CommandFacts facts = GetCommandFacts();
    if (m_frame) {
        facts.planWindowOpen = !m_frame->MdiArea()->subWindowList().isEmpty();
        facts.runInProgress = m_frame->IsRunInProgress();
    }
    return IsEnabledByRule(command->enable, facts);
}

bool CKorvoApp::IsCommandChecked(int id) const
{
    // These two commands are toggles; every other id counts as unchecked.
    if (id == CommandId::ShowRests) return pDB->m_bWasteView != 0;
    if (id == CommandId::ShiftAlongAxes) return m_bShiftAlongAxes != 0;
    return false;
}

void CKorvoApp::OnCommand(int id)
{
    // The command has returned, with its modal dialogs closed, before the observers are told, so
    // they see the new state. Calling RunCommand directly leaves them uninformed.
    RunCommand(id);
    NotifySession(ChangesOfCommand(id));
}

void CKorvoApp::RunCommand(int id)
{
    switch (id) {
    case CommandId::Password: OnPassword(); break;
    case CommandId::ShowRests: OnShowRests(); break;
    case CommandId::NewOrder: OnNewOrder(); break;
    case CommandId::EditOrder: OnEditOrder(); break;
    case CommandId::Articles: RunArticleList(*this, false, m_frame.get()); break;
    case CommandId::RunNesting: OnRunNesting(); break;
    case CommandId::Catalogues: OnCatalogues(); break;
    case CommandId::Sheets: OnSheets(); break;
    case CommandId::Rests: OnRests(); break;
    case CommandId::Options: OnOptions(); break;
    case CommandId::OrderStatus: ShowOrderStatus(*this, m_frame.get()); break;
    case CommandId::PrintMaterialsAvailable: {
        std::vector<int> materials;
        // The dialog fills the list with the materials to print, and printing follows only when it
        // returns true. The driver exists only between CreateMainFrame and ExitInstance, so it is
        // tested here as in the other print commands.
        if (ShowMaterialsAvailable(*this, m_frame.get(), &materials) && m_printDriver) {
            m_printDriver->PrintJob(CPrintJob::Of(kPrintMaterials, std::move(materials)));
            m_printDriver->EndBatch();
        }
        break;
    }
    case CommandId::Analysis: ShowAnalysis(*this, m_frame.get()); break;
    case CommandId::CostEstimation:
        // The dialog calls this function to print its figures and learns from the result whether
        // that worked; without a driver it is false. The result is kept in a variable so that
        // EndBatch also runs after a failed job.
        RunCostEstimation(
            *this,
            [this](const CInvoiceFigures& figures) {
                if (!m_printDriver) return false;
                CPrintJob job = CPrintJob::Of(kPrintInvoice);
                job.invoice = figures;
                const bool printed = m_printDriver->PrintJob(job);
                m_printDriver->EndBatch();
                return printed;
            },
            m_frame.get());
        break;
    case CommandId::DataImport: OnImport(); break;
    case CommandId::DataExport: OnExport(); break;
    case CommandId::OpenNestingPlan: OnOpenNestingPlan(); break;
    case CommandId::ShiftAlongAxes: m_bShiftAlongAxes = !m_bShiftAlongAxes; break;
    case CommandId::SelectForPaste: OnSelectForPaste(); break;
    case CommandId::HotKeys: Platform().ShowHelp(kHelpHotKeys); break;
    case CommandId::TechnicalSupport: Platform().ShowHelp(kHelpTechnicalSupport); break;
    case CommandId::DeleteNestingPlan: OnDeleteNestingPlan(); break;
    case CommandId::PrintPlansList: OnPrintPlansList(); break;
    case CommandId::Calculator: OnCalculator(); break;
    case CommandId::HomePage: OnWebPage(StrId::HomePageAddress); break;
    case CommandId::NewsPage: OnWebPage(StrId::NewsPageAddress); break;
    case CommandId::DownloadPage: OnWebPage(StrId::DownloadPageAddress); break;
    case CommandId::AppAbout: OnAppAbout(); break;
    case CommandId::TipOfTheDay: OnTipOfTheDay(); break;
    case CommandId::FilePrintSetup: OnFilePrintSetup(); break;
    // Ctrl+P prints the plan, whatever the last print command printed.
    case CommandId::PrintPlan:
    case CommandId::FilePrint: OnPrintPlanWindow(kPrintPlans, false); break;
    case CommandId::PrintCuttingPlan: OnPrintPlanWindow(kPrintCuttingPlans, false); break;
    case CommandId::PrintPreviewPlan: OnPrintPlanWindow(kPrintPlans, true); break;
    case CommandId::PrintPreviewCuttingPlan: OnPrintPlanWindow(kPrintCuttingPlans, true); break;
    case CommandId::PrintPreviewSpec: OnPrintPlanWindow(kPrintPlanSpec, true); break;
    case CommandId::PrintOrderSpec: OnPrintReport(kPrintOrderSpec); break;
    case CommandId::PrintEdgeSpec: OnPrintReport(kPrintEdgeSpec); break;
    default: break;
    }
}

// ---- printing ----

bool CKorvoApp::PrintPlanList(const std::vector<int>& plans)
{
    // Without a driver nothing is printed and the answer is false, the same as for a cancelled
    // job.
    return m_printDriver && m_printDriver->PrintPlanList(plans);
}

void CKorvoApp::OnPrintPlanWindow(int kind, bool preview)
{
    CVornakDocData* doc = m_pActivePlanDoc;
    if (!doc || !m_printDriver) return;
    // Only the plan preview may not be cancelled after the check's warning.
    if (!doc->SaveBeforePrint(!(preview && kind == kPrintPlans))) return;
    CPrintJob job = CPrintJob::Of(kind, {doc->m_nPlan});
    job.plan = doc->m_nPlan;
    if (preview) {
        // The flag is set around the call, so the frame counts a preview as running until
        // PrintPreview returns. A new way out between the two lines would have to clear it as
        // well.
        if (m_frame) m_frame->SetPrintPreviewRunning(true);
        m_printDriver->PrintPreview(job, m_frame.get());
        if (m_frame) m_frame->SetPrintPreviewRunning(false);
        return;
    }
    // The plan is a batch of one job, and EndBatch must close it; the driver is not told otherwise
    // that no further job follows.
    m_printDriver->PrintJob(job);
    m_printDriver->EndBatch();
}

void CKorvoApp::OnPrintReport(int kind)
{
    if (!m_printDriver) return;
    // No plan indexes are given, so the job covers the order as a whole and needs no active plan
    // window.
    m_printDriver->PrintJob(CPrintJob::Of(kind));
    m_printDriver->EndBatch();
}

void CKorvoApp::OnFilePrintSetup()
{
    if (m_printDriver) m_printDriver->PrintSetup(m_frame.get());
}
