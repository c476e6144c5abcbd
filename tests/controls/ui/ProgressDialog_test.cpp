// The progress window: shown modeless without buttons, it shows what its
// owner sets, and only the owner ends it.
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <gtest/gtest.h>

#include "CProgressDialog.h"

namespace {

QString Label(const CProgressDialog& dialog, const char* name)
{
    return dialog.findChild<QLabel*>(name)->text();
}

TEST(ProgressDialog, ShowsTheOwnersTextsAndBar)
{
    CProgressDialog dialog;
    EXPECT_TRUE(dialog.m_strMessage.empty());
    EXPECT_TRUE(dialog.m_strPercent.empty());
    ASSERT_TRUE(dialog.Create());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.isModal());
    // The form's placeholder text gives way to the (empty) message at once.
    EXPECT_EQ(Label(dialog, "m_stMessage"), "");

    dialog.m_strMessage = "Data import is in progress. Please wait!";
    dialog.m_strPercent = PercentText(0);
    dialog.UpdateData(false);
    EXPECT_EQ(Label(dialog, "m_stMessage"), "Data import is in progress. Please wait!");
    EXPECT_EQ(Label(dialog, "m_stPercent"), "  0 %");

    IProgressView& view = dialog;
    view.SetRange(0, 4);
    view.SetStep(1);
    for (int i = 0; i < 3; ++i) view.StepIt();
    view.SetPercent(PercentText(75));
    EXPECT_EQ(dialog.m_Progress->value(), 3);
    EXPECT_EQ(Label(dialog, "m_stPercent"), " 75 %");

    // Esc does not end it; its owner does.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
}

}  // namespace
