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

// A length field bound to metric settings with two decimals, on show.
class CUnitFieldBound : public ::testing::Test {
protected:
    CUnitFieldBound() { form.show(); }

    CScriptedPlatform platform;
    QWidget form;
    QLineEdit* edit = new QLineEdit(&form);
    const KUnitSettings units{0, 0, 0, 2, 0, 1, 2};
    CUnitField field{nullptr, edit, units, UnitKind::Size};
};

TEST_F(CUnitFieldBound, RefusesATextAndSelectsTheField)
{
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

    // No range given: every number passes.
    platform.ClearShown();
    EXPECT_TRUE(field.Check(-5));
    EXPECT_TRUE(platform.Shown().empty());
}

// A field owns its range and the caption of its message: reading refuses a
// text that is no number, checking a value outside the range, and either
// selects the field again.
TEST_F(CUnitFieldBound, OwnsItsRangeAndItsMessage)
{
    field.SetRange({0.001f, 12000.0f, true, StrId::MsgBadLength}, StrId::Sheets);

    struct Case {
        const char* text;
        int message;  // 0: taken
    };
    const Case cases[] = {
        {"500", 0},
        {"12000", 0},
        {"0.001", StrId::MsgBadLength},  // open at the low end
        {"0", StrId::MsgBadLength},
        {"-3", StrId::MsgBadLength},
        {"12000.5", StrId::MsgBadLength},
        {"nan", StrId::MsgBadLength},
        {"12,5", StrId::MsgNotNumber},
    };
    for (const Case& c : cases) {
        platform.ClearShown();
        edit->setText(c.text);
        edit->deselect();
        float held = 0;
        if (c.message) platform.ExpectMessage(c.message);
        EXPECT_EQ(field.Read(&held) && field.Check(held), c.message == 0) << c.text;
        EXPECT_TRUE(platform.AllExpectedShown()) << c.text;
        if (c.message == 0) {
            EXPECT_TRUE(platform.Shown().empty()) << c.text;
            continue;
        }
        ASSERT_EQ(platform.Shown().size(), 1u) << c.text;
        if (c.message == StrId::MsgBadLength) {
            EXPECT_EQ(platform.Shown()[0].caption, "Sheets") << c.text;
        }
        EXPECT_EQ(edit->selectedText(), c.text) << "the field is selected again";
    }
}

// A disabled field refused by its range stays disabled, unless its refusal
// enables it to take the user to it.
TEST_F(CUnitFieldBound, ARefusalMayEnableTheField)
{
    for (const auto refusal : {CUnitField::Refusal::Select, CUnitField::Refusal::EnableAndSelect}) {
        field.SetRange({0.0f, 30.0f, false, StrId::MsgBadEdgeDistance}, StrId::Options, refusal);
        edit->setEnabled(false);
        edit->setText("31.00");
        platform.ExpectMessage(StrId::MsgBadEdgeDistance);
        EXPECT_FALSE(field.Check(31));
        EXPECT_TRUE(platform.AllExpectedShown());
        EXPECT_EQ(edit->isEnabled(), refusal == CUnitField::Refusal::EnableAndSelect);
    }
    EXPECT_EQ(edit->selectedText(), "31.00");
}

// A field with arrows: the arrows follow the value times the scale, move the
// text in the field's format, follow what is typed, and a text that still
// shows the held value keeps it exact.
class CUnitFieldArrows : public ::testing::Test {
protected:
    CUnitFieldArrows() { spin->setRange(0, 100000); }
    // Binds the field and counts the changes the user makes.
    void Bind(float scale, const char* format, SpinForm spinForm)
    {
        field = CUnitField(edit, spin, scale, format, spinForm);
        field.Connect(&form, [this] { ++changes; });
    }

    CScriptedPlatform platform;
    QWidget form;
    QLineEdit* edit = new QLineEdit(&form);
    QSpinBox* spin = new QSpinBox(&form);
    CUnitField field;
    int changes = 0;
};

TEST_F(CUnitFieldArrows, FollowTheFieldAndTheFieldTheArrows)
{
    Bind(100, "%2.2f", SpinForm::KeepsHeld);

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

// A field whose text is its value: the arrows follow every change of the
// text, the program's own writing included, at the 16-bit rounded position;
// reading gives the number shown, not the value last shown.
TEST_F(CUnitFieldArrows, FollowTheTextInAFieldWhoseTextIsItsValue)
{
    Bind(0.1f, "%5.0f", SpinForm::FollowsText);

    field.Show(3505);
    EXPECT_EQ(edit->text(), " 3505");
    EXPECT_EQ(spin->value(), 351) << "rounded, where a held field cuts to 350";
    float value = 3505.4f;
    EXPECT_TRUE(field.Read(&value));
    EXPECT_EQ(value, 3505.0f) << "the number shown";

    edit->setText("12");  // the program's writing moves the arrows too
    EXPECT_EQ(spin->value(), 1);
    EXPECT_EQ(changes, 0);
    spin->setValue(40);
    EXPECT_EQ(edit->text(), "  400");
    EXPECT_EQ(changes, 1);

    field.SetScale(100, "%2.2f");
    edit->setText("700");
    EXPECT_EQ(spin->value(), 70000 & 0xFFFF);

    // The same arrows with the number shown read back.
    CUnitField shown(edit, spin, 1, "%2.0f", SpinForm::ReadsShown);
    shown.Show(250.4f);
    EXPECT_EQ(edit->text(), "250");
    EXPECT_EQ(spin->value(), 250);
    value = 250.4f;
    EXPECT_TRUE(shown.Read(&value));
    EXPECT_EQ(value, 250.0f);
}
