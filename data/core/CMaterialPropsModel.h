#pragma once
// The rules of the material properties dialog, free of any window: the range
// checks of OK, the "Equal" trims, the cut direction's hold on the minimum
// distance between saws and "Set as Default". The dialog shows and stores
// the numbers as they are: nothing is converted.
#include "Records.h"
#include "UnitField.h"

class CDataBase;

class CMaterialPropsModel {
public:
    // The edits checked by OK, in the order of the checks.
    enum Field { kTop, kBottom, kLeft, kRight, kWidCut, kCutMax, kWidCutMin, kDifMin, kFieldCount, kNone = -1 };

    struct Range {
        Field field;
        UnitRange range;  // closed
    };
    // The eight checks, in order.
    static const Range kRanges[kFieldCount];
    // The range of one field, for the dialog's field to own.
    static const UnitRange& RangeOf(Field field);

    // The first value outside its range (checked whether or not its box is
    // ticked), or kNone; `messageId` gets the message of the failure. Only
    // the checks up to `last` are made (the options page has the first five).
    static Field CheckRanges(const CMaterial& m, int* messageId = nullptr, Field last = kDifMin);
    static float Value(const CMaterial& m, Field field);

    // The four trims are equal.
    static bool TrimsEqual(const CMaterial& m);
    // "Equal" on and Left changed: every trim takes the left trim.
    static void CopyLeftToAll(CMaterial& m, float left);
    // "Combined" (2) clears the minimum distance between saws, whose box is
    // available only for the other directions.
    static void ApplyDirection(CMaterial& m, int direction);
    static bool WidCutMinAvailable(int direction) { return direction != 2; }

    // Copies the thirteen cutting values (not the price) into the parameter
    // block and writes the parameter file. No range check.
    static void SetDefault(const CMaterial& m, CDataBase& db);
};
