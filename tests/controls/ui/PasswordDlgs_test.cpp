/*
 * Runs the password entry and password setting dialogs as a user would, typing and pressing
 * buttons while DoModal waits. ModalDriver gets its script before DoModal is called and runs it on
 * the open window. Therefore each script has to end with a button that really closes the dialog,
 * or the call would not return. Results are read from the dialog's members or from Ask afterwards.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "CPasswordDlg.h"
#include "CScriptedPlatform.h"
#include "CSetPasswordDlg.h"
#include "ModalDriver.h"
#include "RcrStringIds.h"

namespace {

// EXPECT_NE is used because gtest's fatal assertions need a function returning void; the name in
// the message tells which field is absent.
QLineEdit* Edit(QWidget* dialog, const char* name)
{
    auto* edit = dialog->findChild<QLineEdit*>(name);
    EXPECT_NE(edit, nullptr) << name;
    return edit;
}

void Press(QWidget* dialog, QDialogButtonBox::StandardButton which)
{
    dialog->findChild<QDialogButtonBox*>("buttonBox")->button(which)->click();
}

// Ten characters over the limit of 50, so the tests see the surplus keystrokes dropped.
const QString kLong = QString(60, QLatin1Char('k'));

}  // namespace

TEST(CPasswordDlg, MaskedLimitedAndReturnsTheEntry)
{
    CScriptedPlatform platform;
    CPasswordDlg dialog;
    ModalDriver driver([](QWidget* modal) {
        QLineEdit* edit = Edit(modal, "editPassword");
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        EXPECT_EQ(modal->focusWidget(), edit);
        QTest::keyClicks(edit, kLong);
        EXPECT_EQ(edit->text().size(), 50);
        Press(modal, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(dialog.m_strPassword, std::string(50, 'k'));
}

// An empty password and no answer are different results: OK on an empty field gives an empty
// string, while Cancel gives nullopt even after something was typed.
TEST(CPasswordDlg, EmptyEntryPassesAndCancelGivesNothing)
{
    CScriptedPlatform platform;
    {
        ModalDriver driver([](QWidget* modal) { Press(modal, QDialogButtonBox::Ok); });
        EXPECT_EQ(CPasswordDlg::Ask(nullptr), std::optional<std::string>(""));
    }
    ModalDriver driver([](QWidget* modal) {
        QTest::keyClicks(Edit(modal, "editPassword"), "typed");
        Press(modal, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(CPasswordDlg::Ask(nullptr), std::nullopt);
}

TEST(CSetPasswordDlg, BothFieldsMaskedAndLimited)
{
    CScriptedPlatform platform;
    CSetPasswordDlg dialog;
    ModalDriver driver([](QWidget* modal) {
        for (const char* name : {"editPasswordFirst", "editPasswordSecond"}) {
            QLineEdit* edit = Edit(modal, name);
            EXPECT_EQ(edit->echoMode(), QLineEdit::Password) << name;
            QTest::keyClicks(edit, kLong);
            EXPECT_EQ(edit->text().size(), 50) << name;
        }
        Press(modal, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strPasswordFirst, std::string(50, 'k'));
}

TEST(CSetPasswordDlg, EntriesDifferingInCaseAreRefused)
{
    CScriptedPlatform platform;
    CSetPasswordDlg dialog;
    ModalDriver driver([&](QWidget* modal) {
        QLineEdit* first = Edit(modal, "editPasswordFirst");
        QTest::keyClicks(first, "Board42");
        QTest::keyClicks(Edit(modal, "editPasswordSecond"), "board42");
        // Moves the focus off the first field, so finding it there after the refusal proves that
        // the dialog put it back.
        Edit(modal, "editPasswordSecond")->setFocus();
        // Announced before the press, because the click runs the dialog's check, message included,
        // before it returns.
        platform.ExpectMessage(StrId::MsgPasswordMismatch);
        Press(modal, QDialogButtonBox::Ok);
        QApplication::processEvents();
        EXPECT_TRUE(modal->isVisible());
        EXPECT_EQ(modal->focusWidget(), first);
        EXPECT_EQ(first->selectedText(), QStringLiteral("Board42"));
        // The refused OK left the dialog open, so the script has to close it itself.
        Press(modal, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(platform.ShownIds(), std::vector<int>{StrId::MsgPasswordMismatch});
}

TEST(CSetPasswordDlg, TwoEmptyEntriesMeanNoPassword)
{
    CScriptedPlatform platform;
    CSetPasswordDlg dialog;
    // A value left from earlier must neither appear in the field nor survive OK.
    dialog.m_strPasswordFirst = "left over";
    ModalDriver driver([](QWidget* modal) {
        EXPECT_TRUE(Edit(modal, "editPasswordFirst")->text().isEmpty());
        Press(modal, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strPasswordFirst, "");
    EXPECT_EQ(dialog.m_strPasswordSecond, "");
}
