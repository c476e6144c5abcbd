#pragma once
// The effect of the import records on the database, shared by the exchange
// file and the workbook reader: the reader state that runs from record to
// record, the checks of each record and what it writes through pDB.
#include <cstdint>
#include <string>
#include <vector>

#include "IExchangeRecord.h"
#include "LineQuantity.h"
#include "Records.h"

class CExchangeImport {
public:
    enum class Source { ExchangeFile, Workbook };

    // The start time of the reading is taken here.
    explicit CExchangeImport(Source source);

    // Applies a record of kind `kind` (ExchangeKind) read at line or row
    // `line`. False ends the import; the refusal has been shown (message 183
    // with the line number).
    bool Apply(int kind, const IExchangeRecord& record, int line);

    // An order block was written under the name of this workstation's
    // current order: the program must read it again.
    bool WroteCurrentOrder() const { return m_bWroteCurrentOrder; }

    // What the import stored, by kind.
    struct CCounts {
        int orders = 0;
        int articles = 0;
        int materialsAdded = 0;
        int materialsChanged = 0;
        int edgesAdded = 0;
        int64_t sheetsAdded = 0;
        int restsAdded = 0;
    };
    const CCounts& Counts() const { return m_counts; }
    // Tells the user what the import added and changed (message 62440).
    void ReportSummary() const;

    // Largest order multiplicity and article count a record may give (those
    // of the order editor): bounded so that the required quantity of a line
    // stays a 32-bit number.
    static constexpr int64_t kMaxMultiplicity = kMaxOrderMultiplicity;
    static constexpr int64_t kMaxArticleCount = kMaxArticleMultiplicity;
    static constexpr int64_t kMaxLineQuantity = kMaxLineCount;
    // Largest number of sheets of one record (that of the sheet dialogs).
    static constexpr int64_t kMaxSheetCount = 9999;

private:
    bool BeginBlock(const IExchangeRecord& record, int line, bool order);
    bool EndArticle(int line);
    bool EndOrder(int line);
    bool BeginMaterial(const IExchangeRecord& record, int line);
    void EndParameters();
    bool PartLine(const IExchangeRecord& record, int line);
    bool InsertArticle(const IExchangeRecord& record, int line);
    bool StockSheet(const IExchangeRecord& record, int line);
    bool Rest(const IExchangeRecord& record, int line);
    void Parameter(int kind, const IExchangeRecord& record);
    // Replacing an existing order: refused while another workstation has it
    // open, asked otherwise; its plans are dropped on Yes. False: keep the
    // old order and skip this block.
    bool MayReplaceOrder(const std::string& name);
    // The catalogue entry of that name, put in when there is none (the
    // file as it is now, under its lock); -1 when the file failed.
    int EnsureMaterial(const CMaterial& material);
    int EnsureEdge(const std::string& name);
    bool StoreStock();

    // The parameter records given since the material block began: only
    // those change an existing material.
    enum Given : unsigned { kTrims = 1, kKerf = 2, kDistCut = 4, kDifSize = 8, kDirect = 16 };
    unsigned m_given = 0;
    CCounts m_counts;
    std::vector<std::pair<std::string, int>> m_edgeIndex;  // edging materials met so far
    // Stock records waiting for "sheet_end".
    std::vector<CSheet> m_arSheets;
    std::vector<CSheetWaste> m_arRests;

    Source m_source;
    uint32_t m_tStart = 0;
    std::string m_strBlockName;
    std::string m_strBlockInfo;
    CInfo m_header;
    std::vector<COrder> m_arLines;
    std::vector<CManufactured> m_arArticles;
    int m_nMaterial = -1;
    CMaterial m_material;
    std::vector<CMaterial> m_arMaterials;
    bool m_bWroteCurrentOrder = false;
};
