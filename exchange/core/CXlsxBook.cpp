/*
 * Reads cell values out of an .xlsx, which is a zip archive of XML parts, using libzip and
 * pugixml. Open must succeed first: it follows the package's relationships to the workbook part,
 * then fills the lists of sheet names, sheet parts and shared strings. ReadSheet uses those lists
 * to parse one worksheet into a sparse CXlsxSheet, where a missing cell reads as empty. Elements
 * and attributes are matched without their namespace prefix, since programs differ in the prefixes
 * they write. Optional parts fall back to the usual names, while contradictory data ends in
 * Damaged.
 */
#include "CXlsxBook.h"

#include <zip.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>

#include <pugixml.hpp>

namespace {
// No part of a workbook we read is larger: a damaged or hostile archive
// cannot make us unpack more than this into memory.
constexpr zip_uint64_t kMaxPart = 256u << 20;

// "x:row" gives "row"; the result points into `name` and lives as long as it does.
const char* LocalName(const char* name)
{
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

bool Is(const pugi::xml_node& node, const char* local) { return std::strcmp(LocalName(node.name()), local) == 0; }

// Returns a null node when there is no match. pugixml lets a null node be searched and read like
// an empty one, so calls can be chained without checks in between.
pugi::xml_node Child(const pugi::xml_node& node, const char* local)
{
    for (pugi::xml_node child : node.children())
        if (Is(child, local)) return child;
    return {};
}

// An attribute by its name without namespace prefix ("r:id" is found as "id").
pugi::xml_attribute Attribute(const pugi::xml_node& node, const char* local)
{
    for (pugi::xml_attribute a : node.attributes())
        if (std::strcmp(LocalName(a.name()), local) == 0) return a;
    return {};
}

// Text of a string item: its <t>, or the <t> of every run, phonetic runs left out.
std::string ItemText(const pugi::xml_node& item)
{
    std::string text;
    for (pugi::xml_node child : item.children()) {
        if (Is(child, "t"))
            text += child.text().get();
        else if (Is(child, "r"))
            text += Child(child, "t").text().get();
    }
    return text;
}

// A folder-relative target of a relationship as an entry of the archive.
std::string ResolveTarget(const std::string& folder, const std::string& target)
{
    // A leading slash means the archive's root, and entry names carry no such slash.
    if (!target.empty() && target[0] == '/') return target.substr(1);
    std::string path = folder + target;
    // Resolve "../" steps.
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part == "..") {
            // "xl/" with "../data/a.xml" becomes "data/a.xml". A ".." at the root has nothing to
            // drop and is passed over.
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string joined;
    for (const std::string& p : parts) joined += (joined.empty() ? "" : "/") + p;
    return joined;
}

bool ParseNumber(const char* text, double& value)
{
    const char* end = text + std::strlen(text);
    while (text < end && *text == ' ') ++text;
    // std::from_chars takes neither leading spaces nor a plus sign, so both are skipped by hand.
    // It ignores the locale, so the decimal sign is a point on every system.
    if (text < end && *text == '+') ++text;
    const auto result = std::from_chars(text, end, value);
    // from_chars also reads "inf" and "nan", which are refused here.
    return result.ec == std::errc() && std::isfinite(value);
}

// "AB12" -> column 28, row 12; false when the reference is not of that form.
bool ParseReference(const std::string& ref, int& row, int& column)
{
    size_t i = 0;
    while (i < ref.size() && ((ref[i] >= 'A' && ref[i] <= 'Z') || (ref[i] >= 'a' && ref[i] <= 'z'))) ++i;
    // One to three letters, with something left after them for the row.
    if (i == 0 || i > 3 || i == ref.size()) return false;
    column = CXlsxBook::ColumnNumber(ref.substr(0, i));
    int r = 0;
    const auto result = std::from_chars(ref.data() + i, ref.data() + ref.size(), r);
    // The digits must reach the end of the reference, so "A1B" fails. `row` is set only after this
    // check, `column` already before it.
    if (result.ec != std::errc() || result.ptr != ref.data() + ref.size() || r < 1 || r > CXlsxBook::kMaxRow)
        return false;
    row = r;
    return column > 0;
}
}  // namespace

// Owns the open archive. Being defined here, it keeps the zip library out of the header.
struct CXlsxBook::Zip {
    zip_t* archive = nullptr;
    ~Zip()
    {
        // Closes the archive without writing anything back.
        if (archive) zip_discard(archive);
    }
    // The entry's bytes; false when missing, too large or unreadable.
    bool Read(const std::string& name, std::string& out) const
    {
        zip_stat_t st;
        zip_stat_init(&st);
        // The size must be known and within the limit before the buffer is allocated from it.
        if (zip_stat(archive, name.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || st.size > kMaxPart)
            return false;
        zip_file_t* file = zip_fopen(archive, name.c_str(), 0);
        if (!file) return false;
        out.assign(static_cast<size_t>(st.size), '\0');
        // An empty entry counts as read. A failed read returns -1 and a short one fewer bytes, and
        // both fail the comparison with the stated size.
        const zip_int64_t n = out.empty() ? 0 : zip_fread(file, out.data(), st.size);
        zip_fclose(file);
        return n == static_cast<zip_int64_t>(st.size);
    }
    bool Parse(const std::string& name, pugi::xml_document& doc) const
    {
        std::string bytes;
        if (!Read(name, bytes)) return false;
        // The whitespace option keeps a text of blanks only when it is the sole content of its
        // element, so a string item that is just a space survives. load_buffer makes its own copy,
        // so `bytes` may go.
        return doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    }
};

// Both are defined here because unique_ptr needs the complete Zip type to destroy it.
CXlsxBook::CXlsxBook() = default;
CXlsxBook::~CXlsxBook() = default;

int CXlsxBook::ColumnNumber(const std::string& letters)
{
    // Three letters at most keep the result small, 18278 for "ZZZ".
    if (letters.empty() || letters.size() > 3) return 0;
    int n = 0;
    for (char c : letters) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        if (c < 'A' || c > 'Z') return 0;
        // Base 26 with digits 1 to 26 and no zero: for "AB", A gives 1, then 1 * 26 + 2 = 28.
        n = n * 26 + (c - 'A' + 1);
    }
    return n;
}

const CXlsxCell& CXlsxSheet::Cell(int row, int column) const
{
    // Static, so the reference handed out for a missing cell stays valid after the return.
    static const CXlsxCell kEmpty;
    const auto r = m_cells.find(row);
    if (r == m_cells.end()) return kEmpty;
    const auto c = r->second.find(column);
    return c == r->second.end() ? kEmpty : c->second;
}

CXlsxBook::Status CXlsxBook::Open(const std::string& path)
{
    // Drops all state of an earlier workbook first, so a failed Open leaves nothing of it behind.
    m_zip.reset();
    m_names.clear();
    m_parts.clear();
    m_shared.clear();
    {
        std::ifstream probe(path, std::ios::binary);
        if (!probe) return Status::CannotOpen;
        unsigned char head[8] = {};
        probe.read(reinterpret_cast<char*>(head), sizeof head);
        static const unsigned char kCompound[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
        // Tested before zip_open, which would report such a file merely as no archive. A file
        // shorter than 8 bytes skips the test and is left to zip_open.
        if (probe.gcount() == 8 && std::memcmp(head, kCompound, 8) == 0) return Status::OldBinary;
    }
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    // Tells a file that is absent or can't be opened from one whose content is no readable
    // archive.
    if (!archive) return error == ZIP_ER_OPEN || error == ZIP_ER_NOENT ? Status::CannotOpen : Status::Damaged;
    m_zip = std::make_unique<Zip>();
    // From here m_zip closes the archive, so the returns below need no cleanup.
    m_zip->archive = archive;

    // The workbook part, as the package's relationships name it.
    std::string workbook = "xl/workbook.xml";
    pugi::xml_document rels;
    if (m_zip->Parse("_rels/.rels", rels)) {
        for (pugi::xml_node r : Child(rels, "Relationships").children()) {
            const std::string type = Attribute(r, "Type").value();
            // Only the end of the type is compared, because the address before it differs between
            // variants of the format.
            if (type.size() >= 14 && type.compare(type.size() - 14, 14, "officeDocument") == 0)
                workbook = ResolveTarget("", Attribute(r, "Target").value());
        }
    }
    const size_t slash = workbook.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : workbook.substr(0, slash + 1);
    // "xl/workbook.xml" gives the folder "xl/" and the name "xl/_rels/workbook.xml.rels".
    const std::string relsName = folder + "_rels/" + workbook.substr(slash == std::string::npos ? 0 : slash + 1) + ".rels";

    pugi::xml_document book;
    if (!m_zip->Parse(workbook, book)) return Status::Damaged;
    std::map<std::string, std::string> targets;
    std::string sharedPart = folder + "sharedStrings.xml";
    pugi::xml_document bookRels;
    // Without this part `targets` stays empty, and the default names for the shared strings and
    // worksheets are used.
    if (m_zip->Parse(relsName, bookRels)) {
        for (pugi::xml_node r : Child(bookRels, "Relationships").children()) {
            const std::string target = ResolveTarget(folder, Attribute(r, "Target").value());
            targets[Attribute(r, "Id").value()] = target;
            const std::string type = Attribute(r, "Type").value();
            if (type.size() >= 13 && type.compare(type.size() - 13, 13, "sharedStrings") == 0) sharedPart = target;
        }
    }
    for (pugi::xml_node sheet : Child(Child(book, "workbook"), "sheets").children()) {
        if (!Is(sheet, "sheet")) continue;
        m_names.emplace_back(Attribute(sheet, "name").value());
        const auto t = targets.find(Attribute(sheet, "id").value());
        // Names and parts grow together, so an index into SheetNames() fits ReadSheet too. The
        // fallback numbers by position: the first worksheet is "sheet1.xml".
        m_parts.push_back(t == targets.end() ? folder + "worksheets/sheet" + std::to_string(m_parts.size() + 1) + ".xml"
                                             : t->second);
    }
    if (m_names.empty()) return Status::Damaged;

    pugi::xml_document shared;
    // A workbook without shared strings is valid. Every <si> is stored, even an empty one, because
    // cells refer to the strings by position.
    if (m_zip->Parse(sharedPart, shared))
        for (pugi::xml_node item : Child(shared, "sst").children())
            if (Is(item, "si")) m_shared.push_back(ItemText(item));
    return Status::Ok;
}

CXlsxBook::Status CXlsxBook::ReadSheet(size_t index, CXlsxSheet& sheet) const
{
    // The old content goes first. After Damaged the sheet may hold the cells read up to that
    // point.
    sheet = CXlsxSheet();
    if (!m_zip || index >= m_parts.size()) return Status::Damaged;
    pugi::xml_document doc;
    if (!m_zip->Parse(m_parts[index], doc)) return Status::Damaged;
    const pugi::xml_node worksheet = Child(doc, "worksheet");
    if (!worksheet) return Status::Damaged;
    int rowNumber = 0;
    for (pugi::xml_node row : Child(worksheet, "sheetData").children()) {
        if (!Is(row, "row")) continue;
        // A row or cell without its reference follows the one before it.
        const pugi::xml_attribute r = Attribute(row, "r");
        // A worksheet has at most kMaxRow rows: a number past it is damage
        // (and would overflow the count of the next row).
        const long long number = r ? r.as_llong() : static_cast<long long>(rowNumber) + 1;
        if (number < 1 || number > kMaxRow) return Status::Damaged;
        rowNumber = static_cast<int>(number);
        int columnNumber = 0;
        for (pugi::xml_node c : row.children()) {
            if (!Is(c, "c")) continue;
            // A cell's own reference places that cell alone and leaves rowNumber as it is. Its
            // column does carry on: after "B3", a cell without reference goes to column C.
            int cellRow = rowNumber;
            const pugi::xml_attribute ref = Attribute(c, "r");
            if (ref) {
                if (!ParseReference(ref.value(), cellRow, columnNumber)) return Status::Damaged;
            } else {
                ++columnNumber;
            }
            const std::string type = Attribute(c, "t").value();
            const pugi::xml_node v = Child(c, "v");
            CXlsxCell cell;
            if (type == "s") {
                // The value is an index into m_shared. A missing or unreadable one becomes -1 and
                // is refused like one past the end.
                const int i = v.text().as_int(-1);
                if (i < 0 || static_cast<size_t>(i) >= m_shared.size()) return Status::Damaged;
                cell.kind = CXlsxCell::Kind::Text;
                cell.text = m_shared[static_cast<size_t>(i)];
            } else if (type == "inlineStr") {
                cell.kind = CXlsxCell::Kind::Text;
                cell.text = ItemText(Child(c, "is"));
            } else if (type == "str" || type == "d") {
                cell.kind = CXlsxCell::Kind::Text;
                cell.text = v.text().get();
            } else if (type == "e") {
                // Stored without a text, so the cell still counts for LastRow().
                cell.kind = CXlsxCell::Kind::Error;
            } else if (v) {
                // "n", "b" or no type: a number.
                if (!ParseNumber(v.text().get(), cell.number)) return Status::Damaged;
                cell.kind = CXlsxCell::Kind::Number;
            }
            if (cell.kind == CXlsxCell::Kind::Text && cell.text.empty()) cell.kind = CXlsxCell::Kind::Empty;
            // Empty cells are not stored, so rows that carry only formatting don't extend
            // LastRow().
            if (cell.kind != CXlsxCell::Kind::Empty) sheet.Put(cellRow, columnNumber, std::move(cell));
        }
    }
    return Status::Ok;
}
