#pragma once
// One group nested through the group runner, and its result in the terms of
// the independent validator.
#include <string>
#include <vector>

#include "CNestBooking.h"
#include "CNestGroupRunner.h"
#include "CNestingEngine.h"
#include "NestValidator.h"

// Records what the runner books; may stop after a number of commits' worth
// of stock bookings and answers the fast-nesting advice.
class CTestBooking : public CNestBooking {
public:
    bool m_bAcceptFast = false;
    int m_nStopAfterChecks = -1;  // StopRequested turns true after this many polls
    std::vector<int> m_advice;    // 1 switch on, 0 switch off
    std::vector<int> m_booked;    // order line of each booked piece
    std::vector<int> m_sheetsTaken;
    std::vector<int> m_restsReserved;
    int m_nPolls = 0;

    bool AdviseFastNesting(bool on) override
    {
        m_advice.push_back(on ? 1 : 0);
        return m_bAcceptFast;
    }
    void BookPart(int line) override { m_booked.push_back(line); }
    void TakeSheet(int sheet) override { m_sheetsTaken.push_back(sheet); }
    void ReserveRest(int rest) override { m_restsReserved.push_back(rest); }
    bool StopRequested() override
    {
        ++m_nPolls;
        return m_nStopAfterChecks >= 0 && m_nPolls > m_nStopAfterChecks;
    }
};

struct NestScenario {
    CNestSettings settings;
    std::vector<COrder> lines;  // one group: all the same thickness, material, fibre class
    std::vector<CSheet> sheets;
    std::vector<CSheetWaste> rests;
};

struct NestOutcome {
    CNestingEngine engine;
    CTestBooking booking;
    bool placed = false;
};

// Runs the group as the nesting run does.
void RunScenario(const NestScenario& s, NestOutcome* out);
// The engine's parts as the validator reads them.
nestcheck::Layout ToLayout(const NestScenario& s, const CNestingEngine& e, bool requireAll);
std::string JoinFaults(const std::vector<std::string>& faults);
