#pragma once
// The application object without its windows: the current order in memory
// (header, lines, articles, plans, routes), the part clipboard, the state of
// a nesting run and of print jobs, the drawing objects that plan windows and
// printed pages share, and the services that dialogs and the plan editor call
// on the order. Other parts of the program read and write its members
// directly; it is reached through pApp. The windowed program derives from it.
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CDataBase.h"
#include "CommandTable.h"
#include "KDrawStyle.h"
#include "KGeometry.h"
#include "RClip.h"
#include "Records.h"
#include "ISessionObserver.h"

class CVornakDocData;

// States of a nesting run, shared with its worker without a lock.
enum NestingState : uint8_t {
    kNestRunning = 0,
    kNestStopRequested = 1,
    kNestFinished = 2,
    kNestFinishedShowPlans = 3,
};

// Kinds of print job.
enum PrintKind : int {
    kPrintPlans = 0,
    kPrintPlanSpec = 1,
    kPrintLabels = 2,
    kPrintOrderSpec = 3,
    kPrintEdgeSpec = 4,
    kPrintInvoice = 5,
    kPrintMaterials = 7,
    kPrintCuttingPlans = 10,
};

class CVornakApp {
public:
    // Cursors of the plan view, by resource id.
    static constexpr int kCursorMoveX = 186;
    static constexpr int kCursorMoveY = 185;
    static constexpr int kCursorSelect = 203;
    static constexpr int kCursorMoveParts = 248;
    // Brush patterns of the resource library.
    static constexpr int kBitmapNoFibre = 902;
    static constexpr int kBitmapSelNoFibre = 903;

    // Becomes pApp; the object that was pApp before comes back when this one
    // ends, so objects must end in reverse order of creation.
    CVornakApp();
    virtual ~CVornakApp();
    CVornakApp(const CVornakApp&) = delete;
    CVornakApp& operator=(const CVornakApp&) = delete;

    // The plan document of the plan window activated last (set by the plan
    // windows): the plan that File, Print and the print preview print.
    CVornakDocData* m_pActivePlanDoc = nullptr;

    // ---- The current order ----
    std::string m_strOrderName;  // file stem; "No order" (51000) when none; empty before start-up
    std::string m_strOrderInfo;  // its "Additional information" text
    std::vector<COrder> m_orderParts;
    std::vector<COrder> m_articleParts;  // lines of the article chosen for adding
    std::vector<uint16_t> m_openPlans;   // plans open in plan windows
    int m_nPlanToOpen = 0;               // plan that the next plan window opens
    std::vector<CCart> m_plans;
    CRouteList m_routes;                 // one route per plan, same index as m_plans
    CInfo m_orderInfo;
    uint8_t m_bShiftAlongAxes = 0;       // "Shift Along Axes" mode of the plan view

    // ---- Nesting run ----
    std::atomic<uint8_t> m_nNestingState{kNestFinished};

    RClip m_clip;  // parts taken off plans: order-line indexes
    // Numbers a new order line made from `from` (the add-part dialog of the
    // order windows, installed by the program); nullopt on Cancel. Empty
    // while nothing installed it.
    std::function<std::optional<COrder>(const COrder& from, const std::vector<COrder>& lines)> m_askNewPartLine;

    // ---- Drawing objects (valid between CreateDrawingObjects and FreeDrawingObjects) ----
    KPen m_penEdging[5];  // dot, dash-dot-dot, dash-dot, dash, dot
    KPen m_penOutline;
    KPen m_penPart;
    KPen m_penSelected;
    KPen m_penNull;
    KPen m_penRoute;
    KBrush m_brushSheet;
    KBrush m_brushFibreLength;
    KBrush m_brushFibreWidth;
    KBrush m_brushNoFibre;
    KBrush m_brushFibreAny;
    KBrush m_brushSelFibreLength;
    KBrush m_brushSelNoFibre;
    KBrush m_brushSelFibreAny;
    KBrush m_brushRest;
    KColour m_clrSheet{};
    KColour m_clrRest{};
    KColour m_clrWhite{};

    std::vector<CManufactured> m_articles;

    // ---- Printing ----
    // A print job is a value (CPrintJob) handed to the print driver; the
    // application keeps only what outlasts a job.
    uint8_t m_bPrintPreview = 0;      // a preview runs: the main window does not close
    int m_nPlanOrientation = 1;       // 1 portrait, 2 landscape
    uint8_t m_bStarted = 0;           // the main window exists and is shown

    // ---- Services on the current order ----
    // Writes the order file from the members; false when the write failed
    // (the database has reported it) or the order file could not be read
    // (the members are then not its lines).
    bool WriteOrder();
    // False while the order file is there but its read failed: WriteOrder
    // then refuses, and so does every copy of the order written elsewhere.
    bool MayWriteOrder() const { return !m_bOrderUnread; }
    // Index -1 appends the line; another index stores it there, growing the
    // lines when needed. A negative index other than -1 changes nothing.
    void SetOrderPart(int index, COrder line);
    // Removes line `index` (nothing when out of range); the new number of lines.
    int RemoveOrderPart(int index);
    int GetOrderPartCount() const { return static_cast<int>(m_orderParts.size()); }
    // Edging totals of the order into the edging catalogue (not written).
    void CalcEdgeConsumption();

    // True when m_strOrderName names an order (not empty, not "No order").
    bool IsOrderCurrent() const;
    // Loads what the database has just read for the current order (header,
    // lines, articles), marks the order opened, reads its plans and routes.
    void LoadOrder();
    // The current order's plan file was refused when it was read: the order
    // holds no plans in memory, and neither nesting nor any plan write may
    // go over that file until the user decides.
    bool PlansRefused() const;
    // Before a nesting run: true when the run may start. For an order whose
    // plan file was refused the user is asked first; Yes keeps the damaged
    // file aside and starts the plans afresh (the parts of the lost plans
    // wait for a place again, the sheets they took go back to the stock and
    // the rests they reserved are free again); No leaves everything as it is.
    bool ConfirmPlansAfresh();
    // Reads the current order again; false (nothing loaded) when it cannot be read.
    bool ReadCurrentOrder();
    // Empties lines, articles, plans and routes and the header's counts.
    void EmptyOrder();
    // Takes the database's current order as this program's and loads it.
    void LoadStartOrder();
    // Marks the current order closed in its file, when this program marked it
    // opened (an order it could not read is left as it is).
    void MarkOrderClosed();
    bool IsOrderMarkedOpened() const { return m_bOrderMarkedOpened; }
    // The order's opened mark was set by another step of this program (the
    // order editor storing a new order): shut-down clears it again.
    void NoteOrderMarkedOpened() { m_bOrderMarkedOpened = true; }
    // What the enabling rules of the commands look at, as far as the order
    // and the run decide (a plan window counts as open while m_openPlans names one).
    CommandFacts GetCommandFacts() const;
    // The Password command's effect: the salted hash of the text stored and
    // the parameter file written; an empty text removes the password.
    bool SetDatabasePassword(const std::string& text);

    // ---- Change notices ----
    // The windows that show the session subscribe; an observer is told of
    // every change after it is made, on the window thread, until it
    // unsubscribes (it must before it goes).
    void Subscribe(ISessionObserver* observer);
    void Unsubscribe(ISessionObserver* observer);
    void NotifySession(unsigned changes);
    // What a command of the application may have changed (SessionChange
    // bits), told to the observers once it has run.
    static unsigned ChangesOfCommand(int id);

    // After the options (CDataBase::EditParam's result): outlines per page
    // taken over; after a change of database folder (2) the current order of
    // the new folder loaded as at start-up (the database has marked the old
    // one closed).
    void TakeOptionsResult(int result);

    // ---- Start-up and shut-down ----
    // Loads the most-recently-used list from the settings store.
    // Settings taken from the parameter block once the database is read.
    void TakeDatabaseSettings();
    void CreateDrawingObjects();
    void FreeDrawingObjects();
    bool HasDrawingObjects() const { return m_bDrawingObjects; }
    // Shut-down: the order marked closed, drawing objects and routes freed.
    // Safe to call after a failed start and more than once.
    virtual int ExitInstance();

private:
    CVornakApp* m_pPrevious = nullptr;
    std::vector<ISessionObserver*> m_observers;
    bool m_bOrderMarkedOpened = false;  // this program set the order's opened mark
    bool m_bOrderUnread = false;        // the current order's file is there but its read failed
    bool m_bDrawingObjects = false;
};

// The application object, or nullptr before one exists.
extern CVornakApp* pApp;
