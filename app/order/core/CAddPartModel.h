#pragma once
// "Add Part to Order" without its window: the part number of a new order line
// whose other properties come from the line it is made from. The number must
// be new among the order's lines of the same article.
#include <string>
#include <vector>

#include "Records.h"
#include "RcrStringIds.h"

class CAddPartModel {
public:
    static constexpr int kMaxNumberChars = 8;
    static constexpr int kMaxTypedChars = 24;
    static constexpr int kMsgEmpty = StrId::MsgEmpty;
    static constexpr int kMsgTaken = StrId::MsgTaken;
    static constexpr int kMsgTooLong = StrId::AddPartModelMsgTooLong;  // "Enter no more than 8 characters."

    std::string m_strArticle;
    std::string m_strNumber;
    float m_fLength = 0;
    float m_fWidth = 0;
    float m_fThick = 0;
    int m_nQuantity = 0;
    std::string m_strFibre;
    std::string m_strMaterial;
    std::string m_strName;

    // The shown properties of `line`, the number left empty.
    static CAddPartModel FromLine(const COrder& line);

    // 0 when the number may be taken; else the id of the refusal
    // (kMsgTooLong, kMsgEmpty, kMsgTaken). Both compared exactly.
    int Check(const std::vector<COrder>& orderLines) const;

    // `from` with the accepted number.
    COrder MakeLine(const COrder& from) const;
};
