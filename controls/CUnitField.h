#pragma once
// One number field of a dialog bound to its label: the label shows the unit
// from the unit settings, the field takes the characters its kind allows,
// and reading, writing, refusing a value outside its range and selecting it
// again go through here, so a dialog never parses or formats a length, or
// counts its characters, by hand. A field may have arrows beside it (a spin
// box): their position is the value times a scale, moving them writes
// position / scale into the field in the field's format, typing moves them
// to the typed value (SpinForm says how the arrows and the text hold the
// value). A field may own its range and the message that refuses a value
// outside it.
#include <string>

#include "UnitField.h"

class QLabel;
class QString;
class QLineEdit;
class QSpinBox;

class CUnitField {
public:
    // What refusing a value does besides the message: select the field, or
    // first enable it (a field its switch has disabled is checked all the
    // same, and the user is taken to it).
    enum class Refusal { Select, EnableAndSelect };

    CUnitField() = default;
    // Binds the field: the label's text gets ", <unit><after>" and the field
    // the length limit of its kind (none for an area). The label may be null.
    CUnitField(QLabel* label, QLineEdit* edit, const KUnitSettings& units, UnitKind kind,
               const std::string& after = {});
    // A field with no unit caption and `chars` characters (0: the field keeps
    // the limit its form gives).
    CUnitField(QLineEdit* edit, int chars);
    // A field with arrows; the field keeps the limit its form gives.
    CUnitField(QLineEdit* edit, QSpinBox* spin, float scale, const char* format,
               SpinForm form = SpinForm::KeepsHeld);
    // Only the caption: the label's text gets ", <unit><after>".
    static void ShowUnit(QLabel* label, const KUnitSettings& units, UnitKind kind, const std::string& after = {});

    // The range the field's value must keep, and the caption its message is
    // shown under; given once, when the field is bound.
    void SetRange(const UnitRange& range, int captionId, Refusal refusal = Refusal::Select);
    // The characters the field takes, and selects when refused (0: any).
    void SetChars(int chars);

    QLineEdit* Edit() const { return m_edit; }
    QSpinBox* Spin() const { return m_spin; }
    int Chars() const { return m_nChars; }

    // The text as a number; false, with "Enter a number." (or "Enter an
    // integer.") shown and the text selected, when it is not one. A field
    // that keeps its held value (SpinForm::KeepsHeld) and whose text still
    // shows it keeps it exact.
    bool Read(float* value) const;
    bool ReadInt(int* value) const;
    // The text as a number with no message, for figures that follow typing.
    bool Parse(float* value) const;
    // The number the text starts with, for arrows that follow the field.
    float Number() const;
    void Write(const char* format, float value) const;
    void WriteInt(const char* format, int value) const;

    // ---- With arrows ----
    // The arrows' scale and the field's format (they follow the system of units).
    void SetScale(float scale, const char* format);
    // The arrows' range, in positions; moves no value.
    void SetSpinRange(int low, int high) const;
    // Connects the field and its arrows; `changed` runs on every change the
    // user makes. The field must stay where it is (a member of its dialog).
    template <class Owner, class Fn>
    void Connect(Owner* owner, Fn changed, bool typingMovesSpin = true);
    // Writes the value in the field's format, or for a field bound to the
    // unit settings as LengthText gives it (no padding), and places the
    // arrows. The text is set only when it differs.
    void Show(double value) const;
    // As LengthText gives it, padded to its kind's width.
    void ShowPadded(double value) const;
    void SpinFromText() const;
    void OnArrow(int pos) const;
    // The field and its arrows.
    void SetEnabled(bool on) const;

    // Focuses the field and selects the characters it takes (all of its text
    // when it has no limit).
    void Select() const;
    // True when the value keeps the field's range (or it has none);
    // otherwise shows the range's message under its caption and selects the
    // field (enabled first, if its refusal says so).
    bool Check(float value) const;

private:
    void SetText(const QString& text) const;

    QLineEdit* m_edit = nullptr;
    QSpinBox* m_spin = nullptr;
    int m_nChars = 0;
    KUnitSettings m_units;
    UnitKind m_kind = UnitKind::Size;
    bool m_bUnits = false;  // bound to the unit settings
    float m_fScale = 1;
    const char* m_format = nullptr;
    SpinForm m_form = SpinForm::KeepsHeld;
    UnitRange m_range;
    int m_captionId = 0;
    bool m_bRange = false;
    Refusal m_refusal = Refusal::Select;
};

#include <QLineEdit>
#include <QSpinBox>

template <class Owner, class Fn>
void CUnitField::Connect(Owner* owner, Fn changed, bool typingMovesSpin)
{
    const CUnitField* self = this;
    QObject::connect(m_spin, &QSpinBox::valueChanged, owner, [self, changed](int pos) {
        self->OnArrow(pos);
        changed();
    });
    if (m_form == SpinForm::FollowsText) {
        QObject::connect(m_edit, &QLineEdit::textChanged, owner, [self] { self->SpinFromText(); });
        QObject::connect(m_edit, &QLineEdit::textEdited, owner, [changed] { changed(); });
        return;
    }
    QObject::connect(m_edit, &QLineEdit::textEdited, owner, [self, changed, typingMovesSpin] {
        if (typingMovesSpin) self->SpinFromText();
        changed();
    });
}
