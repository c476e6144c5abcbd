/*
 * Takes an import one record at a time and turns it into stored orders, articles, materials,
 * edges, sheets and rests. Begin records set up a block, line records fill it, and end records
 * write the gathered data through pDB. BeginMaterial sets m_nMaterial, the catalogue index that
 * later part lines, sheets and rests carry. Refused records return false, while a declined order
 * replacement or an article that is not stored is passed over with true. m_counts gathers the
 * results for ReportSummary.
 */
#include "CExchangeImport.h"

#include <algorithm>
#include <ctime>
#include <limits>

#include "CDataBase.h"
#include "CIKorvo.h"
#include "ExchangeText.h"
#include "KPlatform.h"
#include "LineQuantity.h"
#include "RcrStringIds.h"
#include "StoredText.h"

namespace {

// Limits of the text fields, in stored bytes.
constexpr size_t kNameMax = 32;
constexpr size_t kInfoMax = 50;
constexpr size_t kNumberMax = COrder::kNumberSize - 1;
constexpr size_t kPartNameMax = COrder::kNameSize - 1;

// A text that fits its field: at most `max` bytes in the stored code page and
// every character representable there. Else message 183 for the line.
bool CheckText(const std::string& text, size_t max, int line)
{
    // The length is measured on the converted bytes, because a character can take a different
    // number of bytes in the stored code page than in the incoming text.
    const StoredTextResult stored = ToStored(text, std::numeric_limits<size_t>::max());
    if (stored.representable && stored.bytes.size() <= max) return true;
    CIKorvo::ReportLine(line);
    return false;
}

// An order or article name: not empty, at most 32 bytes, and a file name
// under the rule of the order dialogs.
bool CheckFileStem(const std::string& name, int line)
{
    if (!CIKorvo::CheckMember(name, line) || !CheckText(name, kNameMax, line)) return false;
    if (CDataBase::CheckFileName(name) == 0) return true;
    CIKorvo::ReportLine(line);
    return false;
}

// Limits the value instead of cutting off its high bits: 4294967297 becomes 2147483647, where a
// plain cast would give 1.
int32_t ToInt32(int64_t v)
{
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// True for an order marked as opened and not yet closed, unless it is the one pDB names as its
// current order.
bool OpenedElsewhere(const CInfo& header, const std::string& name)
{
    return header.m_wOpened == 1 && header.m_wClosed == 0 && name != pDB->m_strOrderName;
}
}  // namespace

// The start time is taken once, and BeginBlock puts it into each header, so the blocks of one
// import share one creation time.
CExchangeImport::CExchangeImport(Source source)
    : m_source(source), m_tStart(static_cast<uint32_t>(std::time(nullptr))), m_material("")
{
    // PartLine hands this amount to LineQuantity, so it has to be 1 until an order block sets
    // another.
    m_header.m_nAmount = 1;
}

// Sends one record to its handler by kind and passes on the handler's result. Kinds with no work
// of their own return true, so they do not count as errors.
bool CExchangeImport::Apply(int kind, const IExchangeRecord& record, int line)
{
    switch (kind) {
    case kKindMnfBegin: return BeginBlock(record, line, false);
    case kKindMnfEnd: return EndArticle(line);
    case kKindOrdBegin: return BeginBlock(record, line, true);
    case kKindOrdEnd: return EndOrder(line);
    case kKindMatBegin: return BeginMaterial(record, line);
    case kKindMatEnd:
        if (!CIKorvo::CheckMember(m_material.m_strName, line)) return false;
        // Adds to the list whose names EndParameters goes through at "param_end"; a material that
        // fails the check above does not get there.
        CIKorvo::AddMaterial(m_material, m_arMaterials);
        return true;
    case kKindSheetEnd: return StoreStock();
    case kKindParamEnd: EndParameters(); return true;
    case kKindDtl: return PartLine(record, line);
    case kKindMnf: return InsertArticle(record, line);
    case kKindSht: return StockSheet(record, line);
    case kKindRst: return Rest(record, line);
    case kKindDistBorder:
    case kKindWidthCut:
    case kKindDistCut:
    case kKindDifSize:
    case kKindDirect: Parameter(kind, record); return true;
    default: return true;  // "sheet_begin", "param_begin"
    }
}

// Starts an order or article block. Every check comes before the first member is changed, so a
// refused record leaves the previous block's data as it was. An order's multiplicity below 1
// counts as 1 and one above kMaxMultiplicity is refused; an article has 1.
bool CExchangeImport::BeginBlock(const IExchangeRecord& record, int line, bool order)
{
    const std::string name = record.Text(1);
    const std::string info = record.Text(2);
    if (!CheckText(name, kNameMax, line) || !CheckText(info, kInfoMax, line)) return false;
    int64_t multiplicity = 1;
    if (order) {
        multiplicity = record.Whole(3);
        if (multiplicity < 1) multiplicity = 1;
        if (multiplicity > kMaxMultiplicity) {
            CIKorvo::ReportLine(line);
            return false;
        }
    }
    m_strBlockName = name;
    m_strBlockInfo = info;
    m_arLines.clear();
    m_arArticles.clear();
    m_header = CInfo();
    m_header.m_tCreate = m_tStart;
    m_header.m_nAmount = static_cast<int32_t>(multiplicity);
    // With -1, PartLine puts the lines under the article's own name. An order block keeps the
    // material index set earlier.
    if (!order) m_nMaterial = -1;
    return true;
}

bool CExchangeImport::EndArticle(int line)
{
    // BeginBlock checked only the length and characters of the name. Whether it can serve as a
    // file name is settled here, before anything is written.
    if (!CheckFileStem(m_strBlockName, line)) return false;
    m_header.m_nAmManufactured = static_cast<int32_t>(m_arArticles.size());
    if (pDB->WriteOrderData(m_strBlockName, m_strBlockInfo, m_header, m_arArticles, m_arLines,
                            CDataBase::kModeArticle))
        ++m_counts.articles;
    return true;
}

// Decides whether an order of this name may be written: true at once when none is stored,
// otherwise only after the user says yes and the old plans are deleted. The order of steps
// matters, as the plans must not go before the answer is known.
bool CExchangeImport::MayReplaceOrder(const std::string& name)
{
    if (!DbExists(pDB->DbPath(name + ".kvr"))) return true;
    CInfo header;
    // An order that cannot be read skips the test for being opened elsewhere and goes straight to
    // the question.
    if (pDB->ReadOrderData(name, CDataBase::kModeOrder)) {
        pDB->GetOrderData(&header);
        // Tested before the question, so that the user is not asked about an order that will be
        // refused anyway.
        if (OpenedElsewhere(header, name)) {
            KMessageBox(StrId::MsgImportOrderOpenedElsewhere, MsgIcon::Information, MsgButtons::Ok, 0, name);
            return false;
        }
    }
    if (KMessageBox(StrId::MsgReplaceOrder, MsgIcon::Question, MsgButtons::YesNo, 0,
                    name + "?") != IDYES) return false;
    // The old plans place parts by line position, which the new lines do not
    // keep: they go as when the order is deleted.
    return pDB->DeleteOrderPlans(name) != 0;
}

bool CExchangeImport::EndOrder(int line)
{
    if (!CheckFileStem(m_strBlockName, line)) return false;
    // Declined or refused: the old order stays, the reading goes on.
    if (!MayReplaceOrder(m_strBlockName)) return true;
    m_header.m_nAmManufactured = static_cast<int32_t>(m_arArticles.size());
    if (pDB->WriteOrderData(m_strBlockName, m_strBlockInfo, m_header, m_arArticles, m_arLines,
                            CDataBase::kModeOrder)) {
        ++m_counts.orders;
        // Records that the stored data of pDB's current order has been replaced by this import.
        if (m_strBlockName == pDB->m_strOrderName) m_bWroteCurrentOrder = true;
    }
    return true;
}

bool CExchangeImport::BeginMaterial(const IExchangeRecord& record, int line)
{
    const std::string name = record.Text(1);
    if (!CheckText(name, CMaterial::kNameMax, line)) return false;
    m_material = CMaterial(name.c_str());
    // No parameter has been read for this material yet. Each parameter record sets its own bit,
    // and EndParameters changes only the marked values of an existing entry.
    m_given = 0;
    // An entry of that name keeps its price and cutting values.
    m_nMaterial = EnsureMaterial(m_material);
    return m_nMaterial >= 0;
}

// Returns the catalogue index for the material's name, adding the material if it is missing, or -1
// if the update fails. Parts and sheets refer to materials by index, so no entry is moved: a new
// one takes the first slot with an empty name, else the end. With Oak, an empty slot and Pine,
// looking up Pine gives 2 and a new Ash gets 1.
int CExchangeImport::EnsureMaterial(const CMaterial& material)
{
    int index = -1;
    bool added = false;
    const int written = pDB->UpdateMaterial([&](std::vector<CMaterial>& list) {
        // Set again inside the callback, so that the flag would still be right if the callback ran
        // more than once.
        added = false;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].m_strName == material.m_strName) {
                index = static_cast<int>(i);
                // The entry found is left as it is; if a name occurs twice, the first one counts.
                return;
            }
        added = true;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].m_strName.empty()) {
                list[i] = material;
                index = static_cast<int>(i);
                return;
            }
        list.push_back(material);
        index = static_cast<int>(list.size() - 1);
    });
    if (!written) return -1;
    // Counted only after the update has succeeded.
    m_counts.materialsAdded += added ? 1 : 0;
    return index;
}

// Finds or adds an edge by name, with the same slot rule as EnsureMaterial. Names already resolved
// are kept in m_edgeIndex, so an edge used on many part lines goes through the catalogue update
// once. A failed update returns -1 and is not kept, so a later call tries again.
int CExchangeImport::EnsureEdge(const std::string& name)
{
    for (const auto& [known, index] : m_edgeIndex)
        if (known == name) return index;
    int index = -1;
    bool added = false;
    const int written = pDB->UpdateEdge([&](std::vector<CEdge>& list) {
        added = false;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].m_strName == name) {
                index = static_cast<int>(i);
                return;
            }
        added = true;
        // The import gives only a name for an edge, so its other two values start at zero.
        const CEdge entry(name.c_str(), 0, 0);
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].m_strName.empty()) {
                list[i] = entry;
                index = static_cast<int>(i);
                return;
            }
        list.push_back(entry);
        index = static_cast<int>(list.size() - 1);
    });
    if (!written) return -1;
    m_counts.edgesAdded += added ? 1 : 0;
    m_edgeIndex.emplace_back(name, index);
    return index;
}

// Writes the parameter values just read to the materials gathered in m_arMaterials. They are
// looked up by name in the list the update hands over, so an entry that has moved or gone is
// handled correctly. With no material gathered, nothing is written.
void CExchangeImport::EndParameters()
{
    if (m_arMaterials.empty()) return;
    const CMaterial values = m_material;
    const unsigned given = m_given;
    int changed = 0;
    const int written = pDB->UpdateMaterial([&](std::vector<CMaterial>& list) {
        // Starts from zero on each run of the callback, so that a repeated run would not count a
        // material twice.
        changed = 0;
        for (const CMaterial& listed : m_arMaterials) {
            auto it = std::find_if(list.begin(), list.end(),
                                   [&](const CMaterial& m) { return m.m_strName == listed.m_strName; });
            if (it == list.end()) {
                // Removed elsewhere meanwhile: it comes back as the file gives it.
                CMaterial entry = values;
                // The values belong to the material read last, so the name has to be exchanged for
                // the one being restored.
                entry.m_strName = listed.m_strName;
                list.push_back(entry);
                // A restored entry is not counted as changed.
                continue;
            }
            // Only what the file gives; price and the rest stay.
            const CMaterial before = *it;
            if (given & kTrims) {
                it->m_fDistBorderTop = values.m_fDistBorderTop;
                it->m_fDistBorderBottom = values.m_fDistBorderBottom;
                it->m_fDistBorderLeft = values.m_fDistBorderLeft;
                it->m_fDistBorderRight = values.m_fDistBorderRight;
            }
            if (given & kKerf) it->m_fWidCut = values.m_fWidCut;
            if (given & kDistCut) {
                // The value and its flag are copied together; one without the other would leave a
                // limit that does not match its switch.
                it->m_fWidCutMin = values.m_fWidCutMin;
                it->m_bWidCutMin = values.m_bWidCutMin;
            }
            if (given & kDifSize) {
                it->m_fDifMin = values.m_fDifMin;
                it->m_bDifMin = values.m_bDifMin;
            }
            if (given & kDirect) it->m_nNestDirect = values.m_nNestDirect;
            // Compares the fields this loop can write. A material whose stored values already
            // equal those of the file is not reported as changed. Exact comparison of floats works
            // here because the values are copied, not calculated.
            const bool same = before.m_fDistBorderTop == it->m_fDistBorderTop &&
                              before.m_fDistBorderBottom == it->m_fDistBorderBottom &&
                              before.m_fDistBorderLeft == it->m_fDistBorderLeft &&
                              before.m_fDistBorderRight == it->m_fDistBorderRight &&
                              before.m_fWidCut == it->m_fWidCut && before.m_fWidCutMin == it->m_fWidCutMin &&
                              before.m_bWidCutMin == it->m_bWidCutMin && before.m_fDifMin == it->m_fDifMin &&
                              before.m_bDifMin == it->m_bDifMin && before.m_nNestDirect == it->m_nNestDirect;
            changed += same ? 0 : 1;
        }
    });
    if (written) m_counts.materialsChanged += changed;
}

// Writes the gathered sheets first and then the rests, skipping a list that is empty. Each list is
// copied and cleared before its update, so a second "sheet_end" does not add the same records
// again. If the sheet update fails, the function returns before it reaches the rests.
bool CExchangeImport::StoreStock()
{
    if (!m_arSheets.empty()) {
        const std::vector<CSheet> sheets = m_arSheets;
        m_arSheets.clear();
        // Added to the stock as the file holds it now.
        const int written = pDB->UpdateSheet([&sheets](std::vector<CSheet>& list) {
            for (const CSheet& sheet : sheets) {
                // The search also covers entries added earlier in this loop, so equal sheets
                // within one import are merged too.
                auto it = std::find(list.begin(), list.end(), sheet);
                if (it == list.end()) {
                    list.push_back(sheet);
                    continue;
                }
                // Added in 64 bits, since the sum of two 32-bit counts can overflow: 2147483000
                // and 1000 make 2147484000, which is stored as 2147483647.
                const int64_t amount = int64_t{it->m_nAmount} + sheet.m_nAmount;
                it->m_nAmount = static_cast<int32_t>(std::min<int64_t>(amount, std::numeric_limits<int32_t>::max()));
            }
        });
        if (!written) return false;
        // Counts sheets, not records: one record with 40 sheets adds 40. Rests below are counted
        // one per record.
        for (const CSheet& sheet : sheets) m_counts.sheetsAdded += sheet.m_nAmount;
    }
    if (!m_arRests.empty()) {
        const std::vector<CSheetWaste> rests = m_arRests;
        m_arRests.clear();
        const int written = pDB->UpdateWaste([&rests](std::vector<CSheetWaste>& list) {
            for (CSheetWaste rest : rests) {
                // Each rest joins the list before the next number is asked for, so FreeRestNumber
                // sees the numbers just given out and two rests do not get the same one.
                rest.m_nNumber = CDataBase::FreeRestNumber(list);
                list.push_back(rest);
            }
        });
        if (!written) return false;
        m_counts.restsAdded += static_cast<int>(rests.size());
    }
    return true;
}

// Shows the counters in one message, a line for each, including those that are zero.
void CExchangeImport::ReportSummary() const
{
    const std::pair<int, int64_t> lines[] = {
        {StrId::ImportSummaryOrders, m_counts.orders},
        {StrId::ImportSummaryArticles, m_counts.articles},
        {StrId::ImportSummaryMaterialsAdded, m_counts.materialsAdded},
        {StrId::ImportSummaryMaterialsChanged, m_counts.materialsChanged},
        {StrId::ImportSummaryEdgesAdded, m_counts.edgesAdded},
        {StrId::ImportSummarySheetsAdded, m_counts.sheetsAdded},
        {StrId::ImportSummaryRestsAdded, m_counts.restsAdded},
    };
    std::string text;
    for (const auto& [id, count] : lines) text += "\n" + LoadStr(id) + std::to_string(count);
    KMessageBox(StrId::MsgImportSummary, MsgIcon::Information, MsgButtons::Ok, 0, text);
}

// Builds one part from a record: number in field 1, sizes in 2 to 4, fibre in 5, quantity in 6,
// edging names in 7 to 10 and the part name in 11. The part joins m_arLines only at the very end,
// so a refused record leaves no half-filled line behind.
bool CExchangeImport::PartLine(const IExchangeRecord& record, int line)
{
    COrder part;
    part.m_szManufactured = m_nMaterial == -1 ? m_strBlockName : LooseArticleName();
    part.m_szNumber = record.PartNumber(1);
    part.m_szName = record.Text(11);
    if (!CheckText(part.m_szNumber, kNumberMax, line) || !CheckText(part.m_szName, kPartNameMax, line))
        return false;
    part.m_fLength = static_cast<float>(record.Decimal(2));
    part.m_fWidth = static_cast<float>(record.Decimal(3));
    part.m_fThick = static_cast<float>(record.Decimal(4));
    const int64_t fibre = record.Whole(5);
    const int64_t quantity = record.Whole(6);
    // The ranges are checked on the 64-bit values, before the casts below can change them: a fibre
    // of 256 would become 0 in eight bits and look valid.
    if (fibre < 0 || fibre > 3 || quantity < 1 || quantity > kMaxLineQuantity) {
        CIKorvo::ReportLine(line);
        return false;
    }
    part.m_byFibre = static_cast<uint8_t>(fibre);
    part.m_nAmount = static_cast<int16_t>(quantity);
    // At most 32767 x 99: a 32-bit number.
    part.m_nAmAll = static_cast<int32_t>(LineQuantity(part, {}, m_header.m_nAmount));
    part.m_nAmRemain = part.m_nAmAll;
    part.m_nMaterial = static_cast<int16_t>(m_nMaterial);
    if (!CIKorvo::CheckMember(part, line)) return false;
    // Edging names are checked before any goes into the catalogue.
    std::string edging[4];
    for (int side = 0; side < 4; ++side) {
        edging[side] = record.Text(7 + side);
        if (!CheckText(edging[side], CEdge::kNameMax, line)) return false;
    }
    for (int side = 0; side < 4; ++side) {
        // No edging name means no edging on that side, so its flag and index keep their initial
        // values and the catalogue is not touched.
        if (edging[side].empty()) continue;
        const int edge = EnsureEdge(edging[side]);
        if (edge < 0) return false;
        part.m_abEdge[static_cast<size_t>(side)] = 1;
        part.m_anEdge[static_cast<size_t>(side)] = edge;
    }
    m_arLines.push_back(part);
    return true;
}

// Puts a stored article into the current block: one entry in m_arArticles and a copy of its lines
// with material and quantities set for this block. A count below 1 is taken as 1, and one above
// kMaxArticleCount is refused.
bool CExchangeImport::InsertArticle(const IExchangeRecord& record, int line)
{
    const std::string name = record.Text(1);
    if (!CheckFileStem(name, line)) return false;
    int64_t count = record.Whole(2);
    if (count < 1) count = 1;
    if (count > kMaxArticleCount) {
        CIKorvo::ReportLine(line);
        return false;
    }
    if (!pDB->ReadOrderData(name, CDataBase::kModeArticle)) return true;  // not stored: skipped
    std::vector<COrder> lines;
    pDB->GetOrderData(lines);
    int material = m_nMaterial;
    if (m_source == Source::Workbook) {
        // A workbook's article takes the current material record into the
        // catalogue; with no material block read yet there is none to take.
        if (m_material.m_strName.empty()) {
            CIKorvo::ReportLine(line);
            return false;
        }
        // Only the local index changes; m_nMaterial stays as it was for the records that follow.
        material = EnsureMaterial(m_material);
        if (material < 0) return false;
    }
    CManufactured article;
    article.m_szName = name;
    article.m_nAmount = static_cast<int32_t>(count);
    // Works on the local copy of the lines, so a quantity refused halfway leaves m_arArticles and
    // m_arLines unchanged.
    for (COrder& part : lines) {
        // The article's lines carry its name.
        const int64_t required = LineQuantity(part, {article}, m_header.m_nAmount);
        // Tested on the 64-bit result, before the cast to 32 bits could turn a too large quantity
        // into a wrong one.
        if (!FitsStoredQuantity(required)) {
            CIKorvo::ReportLine(line);
            return false;
        }
        part.m_nMaterial = static_cast<int16_t>(material);
        part.m_nAmAll = static_cast<int32_t>(required);
        part.m_nAmRemain = part.m_nAmAll;
    }
    m_arArticles.push_back(article);
    m_arLines.insert(m_arLines.end(), lines.begin(), lines.end());
    return true;
}

bool CExchangeImport::StockSheet(const IExchangeRecord& record, int line)
{
    // ToInt32 limits the whole numbers instead of wrapping them, so a huge count stays huge and is
    // caught by the kMaxSheetCount test below.
    CSheet sheet(static_cast<float>(record.Decimal(1)), static_cast<float>(record.Decimal(2)),
                 static_cast<float>(record.Decimal(3)), ToInt32(record.Whole(4)), m_nMaterial,
                 ToInt32(record.Whole(5)));
    if (!CIKorvo::CheckMember(sheet, line)) return false;
    // One record brings at most as many sheets as the sheet dialogs take, and
    // an entry never grows past a 32-bit count.
    if (sheet.m_nAmount > kMaxSheetCount) {
        CIKorvo::ReportLine(line);
        return false;
    }
    // Added to the stock file at "sheet_end" (a count that would pass a
    // 32-bit number stays at the largest).
    m_arSheets.push_back(sheet);
    return true;
}

bool CExchangeImport::Rest(const IExchangeRecord& record, int line)
{
    CSheetWaste rest;
    rest.m_fLength = static_cast<float>(record.Decimal(1));
    rest.m_fWidth = static_cast<float>(record.Decimal(2));
    rest.m_fThick = static_cast<float>(record.Decimal(3));
    rest.m_nFibre = ToInt32(record.Whole(4));
    rest.m_nMaterial = m_nMaterial;
    // A rest record has no count field; each one stands for a single piece.
    rest.m_nAmount = 1;
    // Stands in until StoreStock assigns the real number.
    rest.m_nNumber = 0;
    if (!CIKorvo::CheckMember(rest, line)) return false;
    // It gets the smallest free number of the rest file at "sheet_end".
    m_arRests.push_back(rest);
    return true;
}

// Stores one parameter record in m_material and marks its group in m_given. Only memory changes
// here; the catalogue is updated by EndParameters. The mark is needed because a value of zero in
// the file could not otherwise be told from a parameter that was not given.
void CExchangeImport::Parameter(int kind, const IExchangeRecord& record)
{
    auto value = [&](int field) { return static_cast<float>(record.Decimal(field)); };
    switch (kind) {
    case kKindDistBorder:
        m_given |= kTrims;
        m_material.m_fDistBorderTop = value(1);
        m_material.m_fDistBorderBottom = value(2);
        m_material.m_fDistBorderLeft = value(3);
        m_material.m_fDistBorderRight = value(4);
        break;
    case kKindWidthCut:
        m_given |= kKerf;
        m_material.m_fWidCut = value(1);
        break;
    case kKindDistCut:
        m_given |= kDistCut;
        m_material.m_fWidCutMin = value(1);
        // The switch follows from the value: 2.5 turns the limit on, while 0 or a negative number
        // turns it off.
        m_material.m_bWidCutMin = m_material.m_fWidCutMin > 0 ? 1 : 0;
        break;
    case kKindDifSize:
        m_given |= kDifSize;
        m_material.m_fDifMin = value(1);
        // Same rule as for the cut distance: only a value above zero switches it on.
        m_material.m_bDifMin = m_material.m_fDifMin > 0 ? 1 : 0;
        break;
    case kKindDirect:
        m_given |= kDirect;
        m_material.m_nNestDirect = ToInt32(record.Whole(1));
        break;
    default: break;
    }
}
