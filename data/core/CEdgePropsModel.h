#pragma once
// The rules of the edging material properties dialog, free of any window:
// the ranges checked on OK, the arrows' span of the allowance and "Set as
// Default". The numbers are shown and stored as typed, nothing is converted.
#include "RcrStringIds.h"
#include "UnitField.h"

class CDataBase;

class CEdgePropsModel {
public:
    enum Field { kAllowance, kCost, kNone = -1 };

    // The arrows run over allowances 0 to 100 in steps of 0.01.
    static constexpr float kAllowanceScale = 100.0f;
    static constexpr int kSpinMax = 10000;

    // The ranges the dialog's fields own. A negative allowance or price would
    // shorten the edging or the cost of an order, and an allowance past the
    // arrows' range is a typing slip: allowance 0 to 100, price 0 to
    // 99999999 (the field's 8 digits).
    static constexpr UnitRange kAllowanceRange{0.0f, 100.0f, false, StrId::MsgBadAllowance};
    static constexpr UnitRange kCostRange{0.0f, 99999999.0f, false, StrId::MsgBadPrice};
    // The first value outside its range, or kNone; `messageId` gets its message.
    static Field CheckRanges(float allowance, float cost, int* messageId = nullptr);

    // "Set as Default": the allowance becomes the default of new edging
    // materials and the parameter file is written at once. False, with
    // nothing changed, when the allowance is outside its range.
    static bool SetDefault(float allowance, CDataBase& db, int* messageId = nullptr);
};
