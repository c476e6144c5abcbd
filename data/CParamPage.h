#pragma once
// A page of the "Options" sheet. Besides the property page's steps it can
// check the values it holds without applying them: the sheet checks every
// page before any page applies, so that OK either applies all pages or none.
#include <QString>

#include "CPropertyPage.h"
#include "KPlatform.h"

class QLineEdit;
class QSpinBox;

class CParamPage : public CPropertyPage {
    Q_OBJECT
public:
    using CPropertyPage::CPropertyPage;

    // True when the values pass the page's checks. With `report` the refusal
    // is shown and the refused field focused (the sheet shows the page first).
    virtual bool CheckValues(bool report)
    {
        (void)report;
        return true;
    }
    // Shows the held values again (after the sheet converted them).
    void Refresh()
    {
        if (IsCreated()) UpdateData(false);
    }
};

// An edit with its arrows: the arrows' position is the value times a scale;
// moving them writes position / scale into the edit in the field's format,
// typing moves them to the typed value.
struct CSpinField {
    QLineEdit* edit = nullptr;
    QSpinBox* spin = nullptr;
    float scale = 1;
    const char* format = "%2.2f";

    // Connects the two; `changed` runs on every change the user makes. The
    // field must stay where it is (a member of its dialog).
    template <class Owner, class Fn>
    void Connect(Owner* owner, Fn changed, bool typingMovesSpin = true);
    // Writes the value into the edit and places the arrows.
    void Show(float value) const;
    // Reads the edit; a text that still shows the held value keeps it exact
    // (a value converted between units is not cut to the shown decimals).
    // False, after "Enter a number.", when the text is no number.
    bool Read(float* value) const;
    void SpinFromText() const;
    void OnArrow(int pos) const;
    void SetEnabled(bool on) const;
};

#include <QLineEdit>
#include <QSpinBox>

template <class Owner, class Fn>
void CSpinField::Connect(Owner* owner, Fn changed, bool typingMovesSpin)
{
    const CSpinField* self = this;
    QObject::connect(spin, &QSpinBox::valueChanged, owner, [self, changed](int pos) {
        self->OnArrow(pos);
        changed();
    });
    QObject::connect(edit, &QLineEdit::textEdited, owner, [self, changed, typingMovesSpin] {
        if (typingMovesSpin) self->SpinFromText();
        changed();
    });
}
