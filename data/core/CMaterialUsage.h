#pragma once
// Looks for a use of a catalogue material before it may be deleted: the part
// lines of every order and article file of the database folder, the stock
// sheets and the rests.
#include <string>

class CDataBase;

class CMaterialUsage {
public:
    enum Kind {
        kNone,        // not used: the material may be deleted
        kOrderFile,   // a line of order or article file `file` uses it
        kUnreadable,  // file `file` exists but could not be read: a use cannot be ruled out
        kStock,       // a stock sheet or a rest uses it (any quantity)
    };
    struct Result {
        Kind kind = kNone;
        std::string file;  // name without extension, for kOrderFile and kUnreadable
    };

    // Orders (".kvr") first, then articles (".kvi"), then sheets, then rests;
    // stops at the first use.
    static Result Find(CDataBase& db, int material);

    // Shows the refusal for a use (captions "Material"); false when `use` is
    // kNone and nothing was shown.
    static bool ReportUse(const Result& use);
};
