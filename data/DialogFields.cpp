/*
 * Moves numbers between line edits and variables. ReadFloat and ReadInt trim the text, take an
 * empty field as 0, and on bad text show a message, put the focus back and return false.
 * WriteFloat and WriteInt format a value and touch the edit only when its text differs.
 */
#include "DialogFields.h"

#include <QLineEdit>

#include "CMaterialPropsModel.h"
#include "KPlatform.h"
#include "RcrStringIds.h"
#include "StockFormat.h"

namespace {

void Refuse(QLineEdit* edit, int message)
{
    // The message comes first, so that the field has the focus and its whole text selected once
    // the box is closed.
    KMessageBox(message, MsgIcon::Exclamation);
    DialogFields::SelectField(edit, static_cast<int>(edit->text().size()));
}
}  // namespace

namespace DialogFields {
bool ReadFloat(QLineEdit* edit, float* value)
{
    const QString text = edit->text().trimmed();
    if (text.isEmpty()) {
        *value = 0;
        return true;
    }
    bool ok = false;
    // toFloat reads the C locale: "2.5" is accepted, while "2,5" is refused and leaves *value
    // unchanged.
    const float v = text.toFloat(&ok);
    if (!ok) {
        Refuse(edit, StrId::MsgNotNumber);
        return false;
    }
    *value = v;
    return true;
}

bool ReadInt(QLineEdit* edit, int* value)
{
    const QString text = edit->text().trimmed();
    if (text.isEmpty()) {
        *value = 0;
        return true;
    }
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok) {
        Refuse(edit, StrId::MsgNotInteger);
        return false;
    }
    *value = v;
    return true;
}

float Number(QLineEdit* edit) { return CMaterialPropsModel::ReadNumber(edit->text().toUtf8().constData()); }

std::string Format(const char* format, float value) { return StockFormat::Float(format, value); }

void WriteFloat(QLineEdit* edit, const char* format, float value)
{
    const QString text = QString::fromStdString(Format(format, value));
    // setText clears the selection and moves the cursor to the end, so an unchanged text is left
    // alone.
    if (edit->text() != text) edit->setText(text);
}

void WriteInt(QLineEdit* edit, const char* format, int value)
{
    const QString text = QString::fromStdString(StockFormat::Int(format, value));
    if (edit->text() != text) edit->setText(text);
}

void SelectField(QLineEdit* edit, int count)
{
    edit->setFocus();
    edit->setSelection(0, std::min(count, static_cast<int>(edit->text().size())));
}
}  // namespace DialogFields
