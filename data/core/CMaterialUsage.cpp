/*
 * Searches the order and article files, and then the stock in memory, for a line or sheet that
 * refers to a catalogue entry by its index. FindInOrders does the file scan for whatever test the
 * caller passes in, and Find supplies the test for a material and adds the stock. ReportUse turns
 * the result into a message and tells the caller whether to refuse.
 */
#include "CMaterialUsage.h"

#include <filesystem>
#include <vector>

#include "CDataBase.h"
#include "KCaptionMessage.h"
#include "RcrStringIds.h"

namespace {

struct FileKind {
    const char* extension;
    unsigned mode;
};
// Each extension is paired with the mode its files are read in. The order of the rows decides
// which use is reported when both kinds of file have one.
constexpr FileKind kKinds[] = {{"kvr", CDataBase::kModeOrder}, {"kvi", CDataBase::kModeArticle}};

// Compares indexes, not names. Each loop ends when GetData finds no entry at `i`.
bool StockUses(const CDataBase& db, int material)
{
    CSheet sheet;
    for (int i = 0; db.GetData(i, &sheet); ++i)
        if (sheet.m_nMaterial == material) return true;
    CSheetWaste rest;
    for (int i = 0; db.GetData(i, &rest); ++i)
        if (rest.m_nMaterial == material) return true;
    return false;
}
}  // namespace

CMaterialUsage::Result CMaterialUsage::FindInOrders(CDataBase& db, const LineUses& uses, bool skipUnreadable)
{
    Result result;
    for (const FileKind& kind : kKinds) {
        std::vector<std::string> names;
        db.GetFileList(kind.extension, names);
        for (const std::string& name : names) {
            if (!db.ReadOrderData(name, kind.mode)) {
                // A file that vanished since the listing uses nothing; one that
                // is there but cannot be read might, so deleting is refused
                // rather than leaving its lines pointing at a blank entry.
                std::error_code ec;
                // The listed names carry no extension, so the full path is put together here for
                // the test on disk.
                const std::string path = db.m_strPathDb + name + "." + kind.extension;
                if (skipUnreadable || !std::filesystem::exists(path, ec)) continue;
                result.kind = kUnreadable;
                result.file = name;
                return result;
            }
            // ReadOrderData loads the file into `db`, and its lines are then fetched from there.
            std::vector<COrder> lines;
            db.GetOrderData(lines);
            for (const COrder& line : lines) {
                if (!uses(line)) continue;
                result.kind = kOrderFile;
                result.file = name;
                return result;
            }
        }
    }
    return result;
}

CMaterialUsage::Result CMaterialUsage::Find(CDataBase& db, int material)
{
    // The stock is searched only when the files gave kNone. A kUnreadable result is kept as it is,
    // since it already forbids the deletion.
    Result result = FindInOrders(db, [material](const COrder& line) { return line.m_nMaterial == material; });
    if (result.kind == kNone && StockUses(db, material)) result.kind = kStock;
    return result;
}

// A true result means a message was shown and the caller must stop, as the material page does
// before it asks for confirmation.
bool CMaterialUsage::ReportUse(const Result& use)
{
    switch (use.kind) {
    case kOrderFile:
        KMessageBoxCaption(StrId::MsgMaterialUsedInOrder, StrId::Material, MsgIcon::Information,
                           MsgButtons::Ok, 0, use.file);
        return true;
    case kUnreadable:
        KMessageBoxCaption(StrId::MsgMaterialOrderUnreadable, StrId::Material, MsgIcon::Information,
                           MsgButtons::Ok, 0, use.file);
        return true;
    case kStock:
        KMessageBoxCaption(StrId::MsgMaterialUsedInStock, StrId::Material, MsgIcon::Information);
        return true;
    default: return false;
    }
}
