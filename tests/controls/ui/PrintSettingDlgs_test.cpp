// "Font Size" and "Data output" on the offscreen platform.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include "CFontDlg.h"
#include "CParamStructPrintDlg.h"
#include "CScriptedPlatform.h"
#include "ModalDriver.h"
#include "RcrStringIds.h"

namespace {

// findChild matches type and name together, so a widget of the right name but another class also
// counts as missing.
template <class T>
T* Child(QWidget* w, const char* name)
{
    T* child = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

void PressOk(QWidget* dialog)
{
    dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
}

}  // namespace

// With unit 0 the arrows count tenths, so 3.5 stands at 35 and one step writes "3.6". Typing moves
// the arrows but leaves the text alone, which lets the text hold a value that the arrows cannot
// reach.
TEST(CFontDlg, ArrowsFollowTheTextAndOkChecksInScreenOrder)
{
    CScriptedPlatform platform;
    CFontDlg dialog;
    dialog.m_nUnit = 0;
    dialog.m_fSymbDetNumb = 3.5f;
    dialog.m_fSymbCartHeader = 4.0f;
    // The fields not under test sit exactly on the lower limit, so they pass and only the edited
    // ones can be refused.
    dialog.m_fSymbDetSizes = dialog.m_fSymbDocHeader = dialog.m_fSymbDocText = dialog.m_fSymbTableHeader = 3.0f;
    ModalDriver driver([&platform](QWidget* modal) {
        auto* number = Child<QLineEdit>(modal, "editDetNumb");
        auto* spin = Child<QSpinBox>(modal, "spinDetNumb");
        EXPECT_EQ(number->text(), "3.5");
        EXPECT_EQ(spin->value(), 35);
        spin->stepUp();
        EXPECT_EQ(number->text(), "3.6");
        QTest::keyClicks(number, "0");  // "3.60"
        number->setText("");
        QTest::keyClicks(number, "2");
        // 2 would be position 20, below the lowest position 30 for 3.00, so the arrows stop at 30
        // while the text still says 2.
        EXPECT_EQ(spin->value(), 30) << "typing moves the arrows (kept in their range)";
        // Now two fields are wrong, 2 being too low and 25 too high. Just one message is expected,
        // and the focus tells which field was checked first.
        Child<QLineEdit>(modal, "editCartHeader")->setText("25");
        platform.ExpectMessage(StrId::MsgValueRange);
        PressOk(modal);
        EXPECT_TRUE(platform.AllExpectedShown());
        EXPECT_EQ(modal->focusWidget(), number) << "part number comes first in the checks";
        // 20 and 3 are the two ends of the range; OK succeeds, so both ends are allowed.
        number->setText("20");
        Child<QLineEdit>(modal, "editCartHeader")->setText("3");
        PressOk(modal);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_TRUE(driver.Done());
    EXPECT_EQ(platform.Shown()[0].text, "Enter value between 3.00 and 20.00.");
    EXPECT_EQ(platform.Shown()[0].caption, "Options");
    EXPECT_FLOAT_EQ(dialog.m_fSymbDetNumb, 20.0f);
    EXPECT_FLOAT_EQ(dialog.m_fSymbCartHeader, 3.0f);
}

// With unit 1 the arrows count hundredths: 0.25 stands at 25, and the range 0 to 1 becomes 0 to
// 100.
TEST(CFontDlg, InchesStopAtZeroAndOne)
{
    CScriptedPlatform platform;
    CFontDlg dialog;
    dialog.m_nUnit = 1;
    dialog.m_fSymbDetNumb = 0.25f;
    dialog.m_fSymbCartHeader = dialog.m_fSymbDetSizes = dialog.m_fSymbDocHeader = dialog.m_fSymbDocText =
        dialog.m_fSymbTableHeader = 0.01f;
    ModalDriver driver([](QWidget* modal) {
        EXPECT_EQ(Child<QLineEdit>(modal, "editDetNumb")->text(), "0.25");
        auto* spin = Child<QSpinBox>(modal, "spinDetNumb");
        EXPECT_EQ(spin->value(), 25);
        EXPECT_EQ(spin->minimum(), 0);
        EXPECT_EQ(spin->maximum(), 100);
        EXPECT_EQ(Child<QLabel>(modal, "unitDetNumb")->text(), "in");
        PressOk(modal);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_TRUE(driver.Done());
    EXPECT_TRUE(platform.Shown().empty()) << "0.01 in is accepted";
}

TEST(CParamStructPrintDlg, PlacesAndTicksComeBackAsSet)
{
    CParamStructPrintDlg dialog;
    // Three different places, so a mix-up between the combo boxes would show, both in the texts
    // and in the values returned.
    dialog.m_nNumberPos = 1;
    dialog.m_nNamePos = 3;
    dialog.m_nSizePos = 2;
    dialog.m_bRests = 1;
    ModalDriver driver([](QWidget* modal) {
        EXPECT_EQ(Child<QComboBox>(modal, "comboNumber")->currentText(), "at upper right corner");
        EXPECT_EQ(Child<QComboBox>(modal, "comboName")->currentText(), "at lower right corner");
        EXPECT_EQ(Child<QComboBox>(modal, "comboSizes")->currentText(), "along the edges at lower left");
        EXPECT_TRUE(Child<QCheckBox>(modal, "checkRests")->isChecked());
        // Turns on a box that starts unticked; m_bEdges is not touched and must come back as 0.
        Child<QCheckBox>(modal, "checkScale")->click();
        PressOk(modal);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_TRUE(driver.Done());
    EXPECT_EQ(dialog.m_nNumberPos, 1);
    EXPECT_EQ(dialog.m_nNamePos, 3);
    EXPECT_EQ(dialog.m_nSizePos, 2);
    EXPECT_EQ(dialog.m_bScale, 1);
    EXPECT_EQ(dialog.m_bEdges, 0);
}
