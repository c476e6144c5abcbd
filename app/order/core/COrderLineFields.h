#pragma once
// The part-line fields of the article and the order editor: what the fields
// hold, a line shown in them, the fields written into a line and the checks
// an entry passes before it is stored. The two editors differ only in which
// lines a number must be free among and in the caption of their messages.
#include <array>
#include <string>
#include <vector>

#include "Records.h"

// The part fields of the dialog.
struct COrderEditFields {
    std::string number;
    std::string name;
    std::string material;  // text of the material box
    float length = 0;
    float width = 0;
    float thick = 0;
    int quantity = 0;
    int fibre = 0;                           // fibre code 0..3
    std::array<int, 4> edges{-1, -1, -1, -1};  // edging index per side, -1 not edged
};

// Properties a group change takes over (all off by default).
struct COrderEditProps {
    bool length = false;
    bool width = false;
    bool thick = false;
    bool quantity = false;
    bool fibre = false;
    bool material = false;
    bool edges = false;
};

enum class OrderEditField { None, Number, Length, Width, Thick, Quantity, Material };

struct COrderEditOutcome {
    bool changed = false;          // the order's lines changed
    bool newLine = false;          // a line was appended
    bool clearSelection = false;   // the dialog clears the part list's selection
    OrderEditField focus = OrderEditField::None;  // field to focus after a refusal
    std::string nextNumber;        // number field after a new line
};

namespace OrderLineFields {

// The fields showing `line`: a fibre code outside 0..3 shows as 0, a side
// without edging as -1.
COrderEditFields FieldsOf(const COrder& line);

// `line` with the properties `take` from the fields and `material` as its
// material. A side without edging keeps its former edging index.
COrder Fill(COrder line, const COrderEditFields& fields, const COrderEditProps& take, int material);
// `line` with every property, the number, the name cut to its stored size
// and `article` from one entry.
COrder FillAll(COrder line, const COrderEditFields& fields, int material, const std::string& article);

// False, with the message of the first limit the entry breaks shown under
// `caption` and its field in `out.focus`, when it breaks one.
bool CheckLimits(const COrderEditFields& fields, int caption, COrderEditOutcome& out);
// False, with "The element with the specified number already exists."
// shown, when a new line's number, or the number of
// the one selected line, is taken by another of the lines `among` (indices
// into `lines`).
bool CheckNumberFree(const std::vector<COrder>& lines, const std::vector<int>& among,
                     const std::string& number, const std::vector<int>& selected, int caption);
// Asks before selected lines change; false, with the
// selection to be cleared, when the user cancels. True with none selected.
bool ConfirmChange(const std::vector<int>& selected, int caption, COrderEditOutcome& out);
// A line was appended: the number field shows the next number.
void NoteNewLine(COrderEditOutcome& out, const std::string& number);

}  // namespace OrderLineFields
