#pragma once
// A page of the "Options" sheet. Besides the property page's steps it can
// check the values it holds without applying them: the sheet checks every
// page before any page applies, so that OK either applies all pages or none.
#include <QString>

#include "CPropertyPage.h"
#include "CUnitField.h"
#include "KPlatform.h"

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
