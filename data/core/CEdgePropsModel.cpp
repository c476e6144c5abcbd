/*
 * Checks an edging material's allowance and cost against their ranges and stores an allowance that
 * passes as the default in the parameter file.
 */
#include "CEdgePropsModel.h"

#include "CDataBase.h"

CEdgePropsModel::Field CEdgePropsModel::CheckRanges(float allowance, float cost, int* messageId)
{
    Field failed = kNone;
    int id = 0;
    // The allowance goes first: when both values are out of range, only its message is given.
    if (!kAllowanceRange.Holds(allowance))
        failed = kAllowance, id = kAllowanceRange.messageId;
    else if (!kCostRange.Holds(cost))
        failed = kCost, id = kCostRange.messageId;
    if (messageId) *messageId = id;
    return failed;
}

bool CEdgePropsModel::SetDefault(float allowance, CDataBase& db, int* messageId)
{
    if (CheckRanges(allowance, 0, messageId) != kNone) return false;
    db.m_fEdgeAllowance = allowance;
    db.WriteParam();
    return true;
}
