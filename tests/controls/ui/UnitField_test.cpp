// The Qt half of the number fields: the window-free reading agrees with
// Qt's own, and a bound field shows its unit, keeps its width, refuses a
// text or a value with the message and selects itself again.
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>

#include "CScriptedPlatform.h"
#include "CUnitField.h"
#include "UnitField.h"
#include "RcrStringIds.h"

namespace {
const char* const kTexts[] = {
    "",     "1",      "+1",     "-1",      "+-1",   "1.",       ".",     ".5",    "+.5",  "1e3",  "1e+3",
    "1e",   "e3",     "inf",    "-inf",    "+inf",  "INF",      "Inf",   "infinity", "nan", "NaN", "nan(1)",
    "1e39", "-1e39",  "1e-50",  "1e-400",  "1e400", "1e-45",    "3.4028235e38", "0x10", "1,5", "1 000",
    " 2 ",  "\t3\n",  "-",      "+",       "1.2.3", "0012",     "12abc", "2147483647", "2147483648",
    "-2147483648", "-2147483649", "1.0", "0x1",
};
}  // namespace

// The dialogs read their fields through UnitField, no longer through
// QString; both must take and refuse the same texts.
TEST(UnitFieldQt, ReadsWhatQtReads)
{
    for (const char* text : kTexts) {
        const QString q = QString::fromLatin1(text).trimmed();
        bool qtOk = false;
        const float qtFloat = q.isEmpty() ? 0.0f : q.toFloat(&qtOk);
        float value = 0;
        EXPECT_EQ(UnitField::ParseFloat(q.toStdString(), &value), q.isEmpty() || qtOk) << '"' << text << '"';
        if (qtOk && !std::isnan(qtFloat)) {
            EXPECT_EQ(value, qtFloat) << '"' << text << '"';
        }
        const int qtInt = q.isEmpty() ? 0 : q.toInt(&qtOk);
        int whole = 0;
        EXPECT_EQ(UnitField::ParseInt(q.toStdString(), &whole), q.isEmpty() || qtOk) << '"' << text << '"';
        if (qtOk) {
            EXPECT_EQ(whole, qtInt) << '"' << text << '"';
        }
    }
}

TEST(CUnitField, BindsTheUnitCaptionAndTheWidth)
{
    CScriptedPlatform platform;
    QWidget form;
    auto* label = new QLabel("Length", &form);
    auto* edit = new QLineEdit(&form);
    auto* thickLabel = new QLabel("Thickness", &form);
    auto* thickEdit = new QLineEdit(&form);
    const KUnitSettings units{0, 0, 0, 2, 0, 1, 2};
    const CUnitField length(label, edit, units, UnitKind::Size);
    const CUnitField thick(thickLabel, thickEdit, units, UnitKind::Thick, ":");
    EXPECT_EQ(label->text(), "Length, mm");
    EXPECT_EQ(edit->maxLength(), 7);
    EXPECT_EQ(thickLabel->text(), "Thickness, mm:");
    EXPECT_EQ(thickEdit->maxLength(), 5);

    // A field that keeps its form's width.
    edit->setMaxLength(5);
    const CUnitField kept(edit, 0);
    EXPECT_EQ(edit->maxLength(), 5);
}

TEST(CUnitField, RefusesATextOrARangeAndSelectsTheField)
{
    CScriptedPlatform platform;
    QWidget form;
    auto* edit = new QLineEdit(&form);
    form.show();
    const KUnitSettings units{0, 0, 0, 2, 0, 1, 2};
    const CUnitField field(nullptr, edit, units, UnitKind::Size);

    edit->setText("12,5");
    float value = 3;
    platform.ExpectMessage(StrId::MsgNotNumber);  // "Enter a number."
    EXPECT_FALSE(field.Read(&value));
    EXPECT_TRUE(platform.AllExpectedShown());
    EXPECT_EQ(value, 3);
    EXPECT_EQ(edit->selectedText(), "12,5");

    edit->setText(" 40 ");
    EXPECT_TRUE(field.Read(&value));
    EXPECT_EQ(value, 40);
    int whole = 0;
    edit->setText("4.5");
    platform.ExpectMessage(StrId::MsgNotInteger);  // "Enter an integer."
    EXPECT_FALSE(field.ReadInt(&whole));
    EXPECT_TRUE(platform.AllExpectedShown());

    // Out of its range: the range's message under the caption, and the
    // field selected again.
    platform.ClearShown();
    edit->setText("20000");
    edit->deselect();
    const UnitRange range{0.001f, 12000.0f, true, 187};
    EXPECT_TRUE(field.Check(500, range, 59026));
    EXPECT_TRUE(platform.Shown().empty());
    platform.ExpectMessage(StrId::MsgBadLength);
    EXPECT_FALSE(field.Check(20000, range, 59026));
    ASSERT_EQ(platform.Shown().size(), 1u);
    EXPECT_EQ(platform.Shown()[0].caption, "Sheets");
    EXPECT_EQ(edit->selectedText(), "20000");
}

// A field with arrows: the arrows follow the value times the scale, move the
// text in the field's format, follow what is typed, and a text that still
// shows the held value keeps it exact.
TEST(CUnitField, ArrowsFollowTheFieldAndTheFieldTheArrows)
{
    CScriptedPlatform platform;
    QWidget form;
    auto* edit = new QLineEdit(&form);
    auto* spin = new QSpinBox(&form);
    spin->setRange(0, 100000);
    CUnitField field(edit, spin, 100, "%2.2f");
    int changes = 0;
    field.Connect(&form, [&changes] { ++changes; });

    field.Show(3.14159f);
    EXPECT_EQ(edit->text(), "3.14");
    EXPECT_EQ(spin->value(), 314);
    EXPECT_EQ(changes, 0);  // showing a value is no change by the user

    float held = 3.14159f;
    EXPECT_TRUE(field.Read(&held));
    EXPECT_EQ(held, 3.14159f);

    spin->setValue(250);
    EXPECT_EQ(edit->text(), "2.50");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(field.Read(&held));
    EXPECT_FLOAT_EQ(held, 2.5f);

    edit->setText("7.126");
    emit edit->textEdited(edit->text());
    EXPECT_EQ(spin->value(), 713);
    EXPECT_EQ(edit->text(), "7.126");  // typing is not rewritten
    EXPECT_EQ(changes, 2);

    // Another system of units: another scale and format.
    field.SetScale(1, "%2.0f");
    field.SetSpinRange(0, 12000);
    field.Show(40);
    EXPECT_EQ(edit->text(), "40");
    EXPECT_EQ(spin->value(), 40);

    field.SetEnabled(false);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(spin->isEnabled());
}
