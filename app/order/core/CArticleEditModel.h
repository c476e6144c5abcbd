#pragma once
// The article editor without its window: the lines of one article, adding
// and changing them (also several at once), deleting, copying lines in from
// other articles with numbers that are free in this one, reordering by a
// text column, and the preview of a part. Every line written here carries
// the article's name and no material (-1): the material is given when the
// article is added to an order.
#include <functional>
#include <string>
#include <vector>

#include "COrderEditModel.h"
#include "RcrStringIds.h"
#include "Records.h"

struct CPreviewRect {
    bool empty = true;
    int left = 0, top = 0, right = 0, bottom = 0;
};

class CArticleEditModel {
public:
    static constexpr int kCaption = StrId::ArticleEditModelCaption;  // "Editing Article"

    CArticleEditModel(std::string article, std::vector<COrder> lines);

    std::string m_strArticle;
    std::vector<COrder> m_lines;
    // Asked in a group change which properties to take over; false: cancelled.
    std::function<bool(COrderEditProps&)> m_askProperties;

    // Add (no line selected) or change the selected lines, after the checks
    // and questions of the order editor.
    COrderEditOutcome Apply(const COrderEditFields& fields, const std::vector<int>& selected);
    // Deletes the selected lines after question 221; false when cancelled.
    bool DeleteLines(std::vector<int> selected);
    // Appends copies of `lines`, each numbered with the first number counted
    // on from "1" that no line of the article has.
    void AddFrom(const std::vector<COrder>& lines);
    bool IsNumberFree(const std::string& number) const;
    // Reorders the lines by the text of column 0 (No) or 5 (fibre), letter
    // case ignored; `descending` toggles after each call.
    void SortLines(int column);
    bool m_bSortPartsDesc = false;

    static std::vector<std::string> RowTexts(const COrder& line, const KUnitSettings& units);

    // The part rectangle in a drawing area of `width` x `height` pixels:
    // 5 pixels off the left and bottom edges, scaled to the smaller room;
    // empty for a length or width that is not above 0.
    static CPreviewRect Preview(float length, float partWidth, int width, int height);
};
