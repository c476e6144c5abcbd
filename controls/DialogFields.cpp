/*
 * Reads, writes and selects the number in a single QLineEdit. Reading trims the text and has
 * UnitField parse it; a text that fails gets a message and is selected whole, ready to be typed
 * over. Writing formats first and touches the field only when the text would change.
 */
#include "DialogFields.h"

#include <QLineEdit>
#include <algorithm>

#include "KPlatform.h"
#include "RcrStringIds.h"
#include "UnitField.h"

namespace {
void Refuse(QLineEdit* edit, int message)
{
    KMessageBox(message, MsgIcon::Exclamation);
    DialogFields::SelectField(edit, static_cast<int>(edit->text().size()));
}

// Qt's blanks, Unicode ones included, are taken off before reading.
std::string Trimmed(const QLineEdit* edit) { return edit->text().trimmed().toStdString(); }
}  // namespace

namespace DialogFields {
bool ReadFloat(QLineEdit* edit, float* value)
{
    // Parsed into a local, so a refused text leaves the caller's variable as it was.
    float v = 0;
    if (!UnitField::ParseFloat(Trimmed(edit), &v)) {
        Refuse(edit, StrId::MsgNotNumber);
        return false;
    }
    *value = v;
    return true;
}

bool ReadInt(QLineEdit* edit, int* value)
{
    int v = 0;
    if (!UnitField::ParseInt(Trimmed(edit), &v)) {
        Refuse(edit, StrId::MsgNotInteger);
        return false;
    }
    *value = v;
    return true;
}

float Number(QLineEdit* edit) { return UnitField::LeadingNumber(edit->text().toUtf8().constData()); }

std::string Format(const char* format, float value) { return UnitField::Format(format, value); }

void WriteFloat(QLineEdit* edit, const char* format, float value)
{
    const QString text = QString::fromStdString(Format(format, value));
    // Besides firing textChanged, setText would move the cursor to the end and drop the selection
    // and the undo history.
    if (edit->text() != text) edit->setText(text);
}

void WriteInt(QLineEdit* edit, const char* format, int value)
{
    const QString text = QString::fromStdString(UnitField::FormatInt(format, value));
    if (edit->text() != text) edit->setText(text);
}

void SelectField(QLineEdit* edit, int count)
{
    edit->setFocus();
    edit->setSelection(0, std::min(count, static_cast<int>(edit->text().size())));
}
}  // namespace DialogFields
