#pragma once
// One page of a property sheet (CPropertySheetDlg). The page object exists
// for the sheet's whole life, but counts as created only when it is first
// shown: then its OnInitDialog runs, and from then on it takes part in the
// sheet's OK, Apply and Cancel. A page that was never shown is left alone, so
// the values its owner put into it pass through unchanged.
//
// A page builds its widgets in its constructor (or in OnInitDialog, once) and
// moves its values between members and widgets in DoDataExchange.
#include <QString>
#include <QWidget>

class CPropertySheetDlg;

class CPropertyPage : public QWidget {
    Q_OBJECT
public:
    explicit CPropertyPage(const QString& caption = {}, QWidget* parent = nullptr);
    ~CPropertyPage() override;

    QString GetCaption() const { return m_strCaption; }
    void SetCaption(const QString& caption);

    // Marks the page changed (the sheet's Apply button becomes available) or
    // unchanged.
    void SetModified(bool changed = true);
    bool IsModified() const { return m_bModified; }
    // The page has been shown during this run of its sheet.
    bool IsCreated() const { return m_bCreated; }
    CPropertySheetDlg* GetSheet() const { return m_pSheet; }

    // Runs DoDataExchange: true moves the widgets' values into the members
    // and validates them; false shows the members in the widgets.
    bool UpdateData(bool saveAndValidate = true);

    // First showing: shows the members in the widgets. Return value kept for
    // the style of dialog initialisation; it is not used.
    virtual bool OnInitDialog();
    // Each time the page becomes the one on show; false keeps the previous page.
    virtual bool OnSetActive();
    // Leaving the page (another page, OK, Apply): reads and validates the
    // widgets; false keeps the sheet on this page.
    virtual bool OnKillActive();
    // OK and Apply of a created page: calls OnOK; false stops the applying
    // and keeps the sheet open.
    virtual bool OnApply();
    virtual void OnOK();
    // Cancel of a created page.
    virtual void OnCancel();
    // Asked of the page on show before Cancel; false keeps the sheet open.
    virtual bool OnQueryCancel();

protected:
    virtual bool DoDataExchange(bool saveAndValidate);

private:
    friend class CPropertySheetDlg;
    void Attach(CPropertySheetDlg* sheet) { m_pSheet = sheet; }
    void ResetForRun();
    void Create();

    QString m_strCaption;
    CPropertySheetDlg* m_pSheet = nullptr;
    bool m_bCreated = false;
    bool m_bFirstSetActive = true;
    bool m_bModified = false;
};
