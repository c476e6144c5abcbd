#pragma once
// One nesting run over the current order: groups the part lines that may
// share a sheet, lets the group runner nest each group on the free rests and
// stock sheets, books what was placed (remaining quantities, rests reserved
// for the order, sheets taken from stock), builds one plan per used sheet or
// rest, merges identical consecutive plans when the option asks for it,
// writes the order, the plans and the stock, and asks whether to show the
// plans. It runs on a worker thread; the user is reached only through
// INestingRunUser, and the run state is the one byte the threads share.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CDataBase.h"
#include "CNestBooking.h"
#include "CNestSettings.h"
#include "CNestGroupRunner.h"
#include "CNestingEngine.h"
#include "CVornakApp.h"  // the run state values (NestingState)
#include "INestingRunUser.h"
#include "Records.h"

// The progress text of a share of the parts placed: the percent rounded to
// a whole number, right-aligned in three characters, then "%".
std::string NestPercentText(double percent);

// The current order as the run works on it: the application object's arrays.
struct CNestingRunOrder {
    std::vector<COrder>* lines = nullptr;
    std::vector<CCart>* plans = nullptr;
    CRouteList* routes = nullptr;
    CInfo* info = nullptr;  // the order header: its plan count
    // Writes the current order's header, articles and lines; false when the
    // order file could not be written.
    std::function<bool()> writeOrder;
};

// What the end of a run wrote: 1 written, 0 failed, -1 not tried (a stock
// file the run did not change is not written); for each
// file that could not be written, its path and the system's reason.
struct CNestingRunWrites {
    int order = -1;
    int plans = -1;
    int sheets = -1;
    int rests = -1;
    std::vector<std::string> failures;
};

class CNestingRun : private CNestBooking {
public:
    // Most parts one plan can hold.
    static constexpr int kMaxPlanParts = CCart::kMaxDtl;
    // Most parts one run places: above it the run is refused before it starts.
    static constexpr long long kMaxRunParts = 150000;

    CNestingRun(CDataBase& db, const CNestingRunOrder& order, INestingRunUser& user,
                std::atomic<uint8_t>& state);
    ~CNestingRun() override;
    CNestingRun(const CNestingRun&) = delete;
    CNestingRun& operator=(const CNestingRun&) = delete;

    // The whole run, Nest then Finish; on return the state is kNestFinished
    // or kNestFinishedShowPlans.
    void Run();
    // The nesting itself, on the run's own copies of the order (the one it
    // was given), the stock, the materials and the settings (taken when the
    // run was made): it reads and writes neither the database nor anything
    // a window reads, and may run on a worker thread. The state is final
    // (kNestFinished) on return.
    void Nest();
    // On the thread that made the run, after Nest: the parameter block gets
    // the values of the material worked on last (and a fast-nesting answer),
    // the stock is booked and the order, plans and stock written, and the
    // closing question asked. The state may become kNestFinishedShowPlans.
    void Finish();

    // What the run did, for the benchmark and the tests.
    int GroupsNested() const { return m_nGroups; }
    int PartsPlaced() const { return m_nPartsPlaced; }
    int PlansCreated() const { return m_nPlansCreated; }
    bool Written() const { return m_bWritten; }
    const CNestingRunWrites& WriteResults() const { return m_writes; }
    // Time the group runners took, summed over the groups (CNestGroupRunner::EngineMilliseconds).
    double EngineMilliseconds() const { return m_fEngineMs; }
    // Processor time of building and merging the plans.
    double PlansMilliseconds() const { return m_fPlansMs; }
    // Time of writing the order, plans, stock and parameters, flushes included (wall clock:
    // a flush waits for the disk, not for the processor).
    double WriteMilliseconds() const { return m_fWriteMs; }

    // The text of the closing question: "Parts Nos are not nested: ..." for
    // the lines still waiting for a place, then "Nesting is completed...".
    static std::string FinalQuestionText(const std::vector<COrder>& lines);
    // Merges each plan identical to the one kept before it into that one
    // (quantity added); returns the number of plans removed. `onRemoved`
    // gets the index the removed plan had and the index of the plan kept.
    static int MergePlans(std::vector<CCart>& plans,
                          const std::function<void(int removed, int kept)>& onRemoved = {});
    static bool IdenticalPlans(const CCart& a, const CCart& b);
    // The rests of `order` in `rests` after its plan `removed` merged into
    // plan `kept`: they belong to `kept`, later plans' rests move down one.
    static void MoveRestsOfMergedPlan(std::vector<CSheetWaste>& rests, const std::string& order, int removed,
                                      int kept);
    // Books the sheets taken and the rests reserved (each with its index and
    // the entry as it was then) on the stock as it is now: by identity of
    // the entry, since another workstation may have moved it meanwhile.
    static void BookSheets(std::vector<CSheet>& sheets, const std::vector<std::pair<int, CSheet>>& taken);
    static void BookRests(std::vector<CSheetWaste>& rests,
                          const std::vector<std::pair<int, CSheetWaste>>& reserved, const std::string& order);
    // "Duration of nesting:" with seconds, minutes and seconds, or hours
    // (within the day), minutes and seconds.
    static std::string DurationText(long long seconds);

private:
    enum class PassEnd { Next, EndRun, WriteOnly };

    bool CheckLines();
    bool GetMaterial(int i, CMaterial* out) const;
    PassEnd NestGroup(int leader);
    float FormGroup(int leader);
    bool JoinsGroup(const COrder& leader, const COrder& line) const;
    bool AskNoStock(const COrder& leader);
    void BuildPlans();
    void FillPlanStock(CCart& plan, const CDtl& first) const;
    void AskFinal();
    // Writes the plans, the order and the stock, and the parameters when
    // `writeParam` (the user's answer to the fast-nesting advice).
    void WriteAll(bool writeParam);
    // After a failed write: which files could not be written and why; the
    // results stay in memory to be saved once the folder can be written.
    void ReportFailedWrites();
    int Ask(int id, MsgIcon icon, MsgButtons buttons, bool help, const std::string& text = {});
    void End(uint8_t state);
    std::string PercentText() const;
    // Processor time of the calling thread in milliseconds.
    static double ThreadClock();

    // CNestBooking: what the group runner asks between proposal and commit.
    bool AdviseFastNesting(bool switchOn) override;
    void BookPart(int line) override;
    void TakeSheet(int sheet) override;
    void ReserveRest(int rest) override;
    bool StopRequested() override;

    CDataBase& m_db;  // read when the run is made, written by Finish only
    CNestingRunOrder m_order;
    INestingRunUser& m_user;
    std::atomic<uint8_t>& m_state;
    // The run's own copies, taken when it is made.
    std::vector<CSheet> m_sheets;
    std::vector<CSheetWaste> m_rests;
    std::vector<CMaterial> m_materials;
    std::string m_strOrderName;
    CNestBlock m_block;
    bool m_bPlansRefused = false;
    int m_nLastMaterial = -1;      // whose values the block holds now
    bool m_bFastAnswered = false;  // the user agreed to switch fast nesting
    bool m_bToWrite = false;       // Finish writes the results
    bool m_bAskToView = false;     // and then asks whether to show them
    CNestingEngine m_engine;
    bool m_bPlaced = false;
    bool m_bShowPlans = false;
    double m_fPercent = 0;
    double m_fStep = 0;
    int m_nGroups = 0;
    int m_nPartsPlaced = 0;
    int m_nPlansCreated = 0;
    bool m_bWritten = false;
    CNestingRunWrites m_writes;
    // The run's stock changes, booked on the files at its end.
    std::vector<std::pair<int, CSheet>> m_takenSheets;
    std::vector<std::pair<int, CSheetWaste>> m_reservedRests;
    std::vector<std::pair<int, int>> m_mergedPlans;
    double m_fEngineMs = 0;
    double m_fPlansMs = 0;
    double m_fWriteMs = 0;
    double m_fMergeWallMs = 0;  // the merge within the writing, counted as building plans
};
