#pragma once
// The order editor without its window: the working copy of the order's
// articles and multiplicity, the rows of the article and part lists, the
// checks of an entered part line, adding and changing lines (also several at
// once), deleting lines or a whole article with the line references of the
// plans lowered, and what Edit Order does with the result: required and
// remaining quantities after OK, everything as before after Cancel.
//
// Article names are compared in one way everywhere (SameArticle, the
// system's SameArticleName): without regard to letter case.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ArticleName.h"
#include "COrderEditHost.h"
#include "COrderLineFields.h"
#include "LengthText.h"
#include "RcrStringIds.h"
#include "Records.h"

class COrderEditModel {
public:
    // Message caption of the dialog's boxes.
    static constexpr int kCaption = StrId::EditingOrder;
    // Limits of the part fields.
    static constexpr float kMinSize = 0.001f;
    static constexpr float kMaxSize = 12000.0f;
    static constexpr float kMaxThick = 60.0f;
    static constexpr int kMaxQuantity = 9999;
    static constexpr int kMaxNumberChars = 12;
    static constexpr size_t kMaxNameBytes = 32;

    explicit COrderEditModel(IOrderEditHost& host);

    // Working copy of the articles and the order multiplicity.
    std::vector<CManufactured> m_arArticles;
    int m_nOrderAmount = 0;

    // Asked in a group change which properties to take over; false: cancelled.
    std::function<bool(COrderEditProps&)> m_askProperties;

    IOrderEditHost& Host() { return m_host; }
    const std::vector<COrder>& Lines() const { return m_host.OrderParts(); }
    bool HasPlans() const { return !m_host.Plans().empty(); }

    // ---- names and rows ----
    static bool SameArticle(const std::string& a, const std::string& b) { return SameArticleName(a, b); }
    static std::string LooseArticle();  // "- not in article -"
    // Row 0 the loose parts, then each distinct article name of the lines in
    // the order of first occurrence.
    std::vector<std::string> ArticleRows() const;
    // True when some line belongs to an article.
    bool HasArticleLines() const;
    // The article record of that name, nullptr when there is none.
    CManufactured* Article(const std::string& name);
    // Multiplicity shown for an article row: its record's, or 1 for a name
    // without record (such a row's multiplicity cannot be edited).
    int ArticleAmount(const std::string& name) const;
    bool SetArticleAmount(const std::string& name, int amount);
    // Lines of an article in line order.
    std::vector<int> LinesOf(const std::string& article) const;
    // Gives material 0 to every line whose material is outside the catalogue;
    // true when one was found (the caller tells the user once).
    bool RepairMaterials();

    // Row texts of a line: No, length, width, quantity, thickness, fibre, material.
    static std::vector<std::string> RowTexts(const COrder& line, const KUnitSettings& units);
    static std::string FormatAmount(int value);  // "%5d"
    // A part name cut to its stored size, whole characters only.
    static std::string CutName(const std::string& name);
    // The stable order of rows for a text sort (letter case ignored).
    static std::vector<int> TextOrder(const std::vector<std::string>& texts, bool descending);

    // ---- checks ----
    // The message (186..190) and field of the first limit an entry breaks; 0
    // when it keeps them all.
    static std::pair<int, OrderEditField> LimitMessage(const COrderEditFields& fields);
    // Refuses (message 213) when a placed part of a plan, or of a plan window,
    // comes from one of the lines.
    bool CheckNotNested(const std::vector<int>& lines) const;
    // Refuses an order multiplicity below 1 while it can be edited.
    bool CheckOrderAmount() const;

    // ---- editing ----
    // Add (no line selected: a new line of `article`) or change the selected
    // lines, after the checks and questions.
    COrderEditOutcome Apply(const COrderEditFields& fields, const std::vector<int>& selected,
                            const std::string& article);
    // Delete the selected lines (questions 213, 221).
    COrderEditOutcome DeleteLines(std::vector<int> selected);
    // Delete the article of that row and its lines, or with the loose row all
    // loose lines (questions 225, 213).
    COrderEditOutcome DeleteArticle(const std::string& article);

    // ---- the Edit Order command ----
    // Remembers the order as it is, for Cancel and for the quantities after OK.
    void Begin();
    // Cancel: the lines, plans, plan-window copies and clipboard as at Begin.
    void Restore();
    // OK: articles, multiplicity and line total into the header and the
    // articles; required quantities of every line; remaining quantities of
    // the lines that need them. True when the plans were renumbered and must
    // be stored again.
    bool ApplyResult(CInfo& header, std::vector<CManufactured>& articles);
    // The first line whose total quantity the order file cannot store, or -1.
    int OverStoredQuantity() const;
    // Number of parts of line i on the plans, each plan counted as often as
    // it is cut.
    int PlacedCount(int line) const;

private:
    void SyncOrigins();
    void RemoveLine(int index);
    bool AskProperties(COrderEditProps& props) const;

    IOrderEditHost& m_host;
    // Index of each line in the lines at Begin, -1 for a line added since.
    std::vector<int> m_origin;
    std::vector<COrder> m_savedLines;
    std::vector<CCart> m_savedPlans;
    std::vector<std::pair<CCart*, CCart>> m_savedOpenPlans;
    RClip m_savedClip;
    bool m_bPlansRenumbered = false;
};
