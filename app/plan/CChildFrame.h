#pragma once
// The window of one nesting plan in the main frame's plan area: its document
// and view, both scroll bars, the title with the plan number and the number
// of sheets, the view-only opening of a plan whose rests another order took,
// the closing dialogue, and the Show Route command.
#include <QList>
#include <QMdiSubWindow>
#include <memory>
#include <vector>

#include "ICommandTarget.h"

class IMainWindow;
class CPlanGeometry;
class CVornakDoc;
class CVornakView;
class IVornakDocStore;
class QMdiArea;

class CChildFrame : public QMdiSubWindow, public ICommandTarget {
    Q_OBJECT
public:
    // Opens plan `plan` of the store's order in a new plan window of the main
    // frame, sized to its sheet.
    static CChildFrame* OpenPlan(IMainWindow* mainFrame, IVornakDocStore& store, int plan);
    // The same with a store that the window owns.
    static CChildFrame* OpenPlan(IMainWindow* mainFrame, std::unique_ptr<IVornakDocStore> store, int plan);
    // The program's plan windows: plan CVornakApp::m_nPlanToOpen of the
    // application object's order (the factory the start-up registers).
    static CChildFrame* OpenAppPlan(IMainWindow* mainFrame);
    ~CChildFrame() override;

    CVornakDoc* Document() const { return m_doc.get(); }
    CVornakView* View() const { return m_view; }

    // The plan windows of an MDI area, the active one first, then the others
    // in the order they were opened after it.
    static QList<CChildFrame*> PlanFrames(QMdiArea* area);
    // Closes the plan windows of the area in one step: first each window that
    // would ask a question on closing asks it (the active one first, in
    // window order), then every window that agreed closes at once, and the
    // common scale of those left is settled once. Closing them one by one
    // makes the area activate each next window and draw all titles again,
    // which with hundreds of plans takes seconds. Refused when one window
    // would not close (those before it in the order are closed); NotPlans,
    // closing nothing, when the area holds a window that is no plan window.
    enum class CloseAllResult { Closed, Refused, NotPlans };
    static CloseAllResult CloseAll(QMdiArea* area);
    // Activates the window that shows plan `plan`; false when none does.
    static bool ActivatePlan(QMdiArea* area, int plan);
    // The window title: string 59087 with the plan number and its sheets.
    static QString PlanTitle(int plan, int sheets);

    // Sizes the window so that its view shows the whole sheet; a window being
    // opened stands cascaded from the plan windows already open.
    void FitToSheet();
    // Places the window in `box` of the area, sized to show the whole sheet.
    void FitToSheetIn(const QRect& box);
    // The box of window `index` of `count` cascaded plan windows.
    static QRect CascadeBoxOf(QMdiArea* area, int index, int count);
    // The Scale Factoring command: back to a normal window fitted to the sheet.
    void ScaleFactoring();

    bool HandlesCommand(int id) const override;
    bool IsCommandEnabled(int id) const override;
    bool IsCommandChecked(int id) const override;
    void OnCommand(int id) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CChildFrame(IMainWindow* mainFrame, IVornakDocStore& store, int plan,
                std::unique_ptr<IVornakDocStore> owned = nullptr);
    static CChildFrame* Show(CChildFrame* frame);
    void CheckRests();
    void OnActivated(QMdiSubWindow* active);
    void RemoveTargets();
    QSize Decoration() const;
    QSize Available() const;
    static std::vector<CPlanGeometry*> Geometries(const QList<CChildFrame*>& frames);

    IMainWindow* m_pMain;
    std::unique_ptr<IVornakDocStore> m_ownedStore;  // outlives the document
    std::unique_ptr<CVornakDoc> m_doc;
    CVornakView* m_view = nullptr;
    QMetaObject::Connection m_activation;  // the area's activation signal to this window
};
