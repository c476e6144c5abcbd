#pragma once
// The print job driver: prints a print job (a CPrintJob value: print kind,
// items, plans per page, invoice figures) on the printer of the batch or
// into a PDF print file, shows it in the print preview, and runs the printer
// set-up. The Print dialog comes once a batch; the rest of the batch prints
// on the printer chosen there, each job to its own file when the first went
// to a file. Pages are laid out in the core (CPrintDocument) and painted by
// the one painter back-end.
#include <QPrinter>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "CPrintDocument.h"
#include "CPrintJob.h"
#include "KDrawPainter.h"

class CVornakApp;
class CVornakDocAppStore;
class QWidget;

class CPrintDriver {
public:
    // The dialogs, replaceable (tests answer them without windows).
    struct Dialogs {
        // The Print dialog on the batch's printer: true on OK.
        std::function<bool(QPrinter&, QWidget*)> print;
        // The save dialog of a print file: the path, or empty when cancelled.
        // `proposed` is the kind's file name in the folder last used.
        std::function<QString(const QString& proposed, const QString& title, QWidget*)> saveFile;
        // Print Setup on the printer as it is set for plans.
        std::function<void(QPrinter&, QWidget*)> pageSetup;
        // The progress of a job of `pages` pages, told before each page;
        // false when the user cancelled it. Made once a job.
        std::function<std::function<bool(int page, int pages)>(int pages, QWidget*)> progress;
    };

    // The folder print files were last saved in ("Print"/"Folder"), or the
    // working folder.
    static QString LastPrintFolder();
    // Hides the Print dialog's own output file: the save dialog names each
    // print file of a batch.
    static void HideOutputFile(QWidget* printDialog);

    CPrintDriver(CVornakApp& app, QWidget* mainWindow);
    ~CPrintDriver();

    // Prints a job, on the batch's printer once one is chosen. False when
    // the user cancelled a dialog or the job failed (the user has been told,
    // and the batch starts again with the Print dialog).
    bool PrintJob(const CPrintJob& job);
    // Ends a batch: the next job shows the Print dialog again.
    void EndBatch();
    bool PrinterChosen() const { return m_bPrinterChosen; }
    // The print list's batch: the chosen plans as the print set of the
    // options asks (plans, cutting plans, labels); ends the batch.
    bool PrintPlanList(const std::vector<int>& plans);
    // The print preview of a job.
    void PrintPreview(const CPrintJob& job, QWidget* parent);
    // Print Setup: the orientation of plans, cutting plans and labels.
    void PrintSetup(QWidget* parent);

    QPrinter& Printer() { return *m_printer; }
    Dialogs& GetDialogs() { return m_dialogs; }
    // A job laid out on `printer`'s page.
    std::unique_ptr<CPrintDocument> MakeDocument(const QPrinter& printer, const CPrintJob& job);
    // Paints every page of a document on a printer that has been started;
    // false when the printer refused a page.
    // `progress`, when given, is told of each page and may stop the job.
    bool PaintDocument(QPainter& painter, QPrinter& printer, const CPrintDocument& document, int from = 0, int to = 0,
                       const std::function<bool(int, int)>& progress = {});

private:
    void SetOrientation(int printKind);
    // Of `plans`, those whose cutting route is empty.
    std::vector<int> PlansWithoutRoute(const std::vector<int>& plans) const;

    CVornakApp& m_app;
    QWidget* m_mainWindow;
    std::unique_ptr<QPrinter> m_printer;
    bool m_bPrinterChosen = false;  // the batch's printer is chosen: no Print dialog
    bool m_bToFile = false;  // the batch's Print dialog chose a file
    bool m_bCancelled = false;  // the user stopped the job
    Dialogs m_dialogs;
    KDrawFonts m_fonts;
    std::unique_ptr<CVornakDocAppStore> m_store;
    CPrintSource m_source;
};
