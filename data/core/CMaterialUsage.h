#pragma once
// Looks for a use of a catalogue entry before it may be deleted: the part
// lines of every order and article file of the database folder and, for a
// material, the stock sheets and the rests.
#include <functional>
#include <string>

#include "Records.h"

class CDataBase;

class CMaterialUsage {
public:
    enum Kind {
        kNone,        // not used: the entry may be deleted
        kOrderFile,   // a line of order or article file `file` uses it
        kUnreadable,  // file `file` exists but could not be read: a use cannot be ruled out
        kStock,       // a stock sheet or a rest uses it (any quantity)
    };
    struct Result {
        Kind kind = kNone;
        std::string file;  // name without extension, for kOrderFile and kUnreadable
    };
    using LineUses = std::function<bool(const COrder& line)>;

    // Orders (".kvr") first, then articles (".kvi"), then sheets, then rests;
    // stops at the first use.
    static Result Find(CDataBase& db, int material);

    // The part lines of the order files, then of the article files, until a
    // line for which `uses` holds. A file that exists but cannot be read
    // stops the scan as kUnreadable, unless `skipUnreadable`.
    static Result FindInOrders(CDataBase& db, const LineUses& uses, bool skipUnreadable = false);

    // Shows the refusal for a use of a material (captions "Material"); false
    // when `use` is kNone and nothing was shown.
    static bool ReportUse(const Result& use);
};
