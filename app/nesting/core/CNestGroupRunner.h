#pragma once
// Drives the engine through one group of order lines the way the nesting run
// does: the offered stock (trims less half a kerf), the rests-first phase,
// the sheets phase with its fixed order of strategies, booking between
// proposal and commit, and the tidy-up merges after each commit. The nesting
// run adds the grouping, the plans and the database writes around it.
#include <string>
#include <utility>
#include <vector>

#include "CNestBooking.h"
#include "CNestSettings.h"
#include "CNestingEngine.h"
#include "CStockItem.h"
#include "Records.h"

// What a group shares: thickness, material and fibre class of its leader.
struct CNestGroupKey {
    float fThick = 0;
    int nMaterial = 0;
    int nFibre = 0;  // the leader's fibre code (3: without fibre)
};

class CNestGroupRunner {
public:
    CNestGroupRunner(CNestingEngine& engine, CNestBooking& booking);

    // One stock item per sheet an entry counts, for the entries that match
    // the group; *lastArea = untrimmed area of the last matching entry (0 none).
    static std::vector<CStockItem> OfferSheets(const std::vector<CSheet>& sheets,
                                               const CNestGroupKey& key,
                                               const CNestSettings& s, float* lastArea);
    // The free rests that match the group; rests reserved by any order, made
    // by the current order, or blanked are not offered.
    static std::vector<CStockItem> OfferRests(const std::vector<CSheetWaste>& rests,
                                              const CNestGroupKey& key, const CNestSettings& s,
                                              const std::string& orderName);
    static bool FibreMatches(int leaderFibre, int stockFibre);
    // truncate(1.1 x group area / J) + 1; with no matching sheet (J 0) no
    // fresh sheet may be begun at all.
    static int SheetBudget(float groupArea, float lastSheetArea);

    // Starts a group: resets the engine and loads the given order lines (index
    // and line); returns the group area, sum of length x width x quantity on
    // the line.
    static float LoadGroup(CNestingEngine& engine, const std::vector<std::pair<int, COrder>>& lines);

    // Nests the parts already loaded into the engine (Reset, AddOrderLine).
    // `groupArea` is the sum of length x width x line quantity. Returns true
    // when anything was placed. The settings may change by the fast-nesting
    // advice; Settings() gives them back.
    bool Run(const CNestSettings& settings, const std::vector<CStockItem>& rests,
             const std::vector<CStockItem>& sheets, float groupArea, float lastSheetArea);

    const CNestSettings& Settings() const { return m_settings; }
    // The group area after the rests phase took its parts off.
    float GroupArea() const { return m_fGroupArea; }
    // Processor time of the last Run from the end of the fast-nesting advice
    // (a question to the user) on: the engine with its commits, merges and
    // the booking between them. For the benchmark only; no result depends on it.
    double EngineMilliseconds() const { return m_fEngineMs; }

private:
    int Propose(bool sheetsPhase, int* area, bool* stop);
    void Book();
    void AdviseFast();

    CNestingEngine& m_engine;
    CNestBooking& m_booking;
    CNestSettings m_settings;
    float m_fGroupArea = 0;
    int m_nRemaining = 0;
    bool m_bFast = false;
    bool m_bPlaced = false;
    bool m_bRestsPhase = false;
    double m_fEngineMs = 0;
};
