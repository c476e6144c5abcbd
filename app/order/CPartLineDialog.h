#pragma once
// What the article and the order editor share around their part lines: the
// commands of the buttons and the part list (the form names them alike), the
// part fields, what happens after an entry was applied, and the question
// which properties a group change takes over.
#include <QDialog>
#include <memory>

#include "CPartLineFields.h"

class CPartLineDialog : public QDialog {
    Q_OBJECT
public:
    ~CPartLineDialog() override;

protected:
    explicit CPartLineDialog(QWidget* parent);

    // After the form is set up: finds the part fields and connects OK,
    // Cancel, Help (`helpId`), Add, Delete (also the Delete key in the part
    // list), the edges and catalogue buttons and the part list's signals.
    // Enter adds or changes, whichever field has the focus.
    void SetUpPartLines(int helpId);

    virtual void OnAdd() = 0;
    virtual void OnDelete() = 0;
    virtual void OnEdges() = 0;
    virtual void OnItemchangedParts() = 0;
    virtual void OnColumnclickParts(int column) = 0;
    virtual void EditCatalogue(int page) = 0;

    // An entry applied: a refused field focused, the selection cleared when
    // asked; true when the lines changed (fill the list, then ReadyForNext).
    bool TakeOutcome(const COrderEditOutcome& out);
    // The last row shown and the number field ready for the next line, its
    // first `numberChars` characters selected (all for -1).
    void ReadyForNext(const COrderEditOutcome& out, int numberChars = -1);
    // The property dialog of a group change; false when cancelled.
    bool AskTakeOver(COrderEditProps& take);

    std::unique_ptr<CPartLineFields> m_fields;
    CListCtrlSort* m_parts = nullptr;
    bool m_bFilling = false;  // the dialog itself is changing the lists
};
