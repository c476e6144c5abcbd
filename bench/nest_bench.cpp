// Nesting benchmark: runs the program's own nesting run (CNestingRun, with a
// user who answers every question silently and a database in a folder of its
// own) on instance files and on generated instances, and prints sheets used,
// the area lower bound, utilisation, the engine's time, the plan building and
// writing times apart, wall time and peak heap. The engine's time is the
// processor time of the group runners (strategies, commits, merges, booking);
// plan building is processor time, writing (with its flushes) wall time; the
// wall time covers the whole run. A summary per family of instances closes
// the output.
//
//   nest_bench [--fast=advice|on|off] [--classes] [--furniture[=parts]] [--digest]
//              [--folder=dir] [file.csv ...]
//
// The database folder is made in /tmp, or in `dir` (on a memory file system
// the flushes cost nothing, which shows the run's own work apart from the disk).
//
// Instance files (one record a line, '#' starts a comment):
//   name,<text>
//   kerf,<k>
//   direct,<0 X | 1 Y | 2 combined>
//   sheet,<length>,<width>,<count>,<top>,<bottom>,<left>,<right>
//   part,<length>,<width>,<count>,<rotate 0|1>
// Trims are those of the first sheet line (the engine cuts one material at a
// time, so all sheets of a group share them).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <unistd.h>
#include <new>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <filesystem>

#include "CDataBase.h"
#include "CNestingRun.h"
#include "INestingRunUser.h"

// ---- heap accounting: current and peak bytes in use ----
namespace {
// Atomic because several threads may allocate at once, and constant-initialised, so allocations
// made by static constructors before main count too. Both hold sizes as malloc_usable_size reports
// them, the allocator's rounding included.
std::atomic<size_t> g_inUse{0}, g_peak{0};
}
void* operator new(size_t n)
{
    // malloc(0) may return null, which the next line would take for a failure, so an empty request
    // asks for one byte.
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    const size_t now = g_inUse += malloc_usable_size(p);
    size_t peak = g_peak.load();
    // A failed exchange reloads peak, so the loop ends when this thread has stored its value or
    // another has stored one at least as high. With now 500 and peak 400, another thread storing
    // 600 ends it without a write.
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {}
    return p;
}
void operator delete(void* p) noexcept
{
    if (!p) return;
    // The size must be asked before free, while the block is still valid. It is the same measure
    // operator new added, so the count balances.
    g_inUse -= malloc_usable_size(p);
    std::free(p);
}
// The size passed in is ignored: the count works with the usable size, which can be larger.
void operator delete(void* p, size_t) noexcept { operator delete(p); }
void* operator new[](size_t n) { return operator new(n); }
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete[](void* p, size_t) noexcept { operator delete(p); }

namespace {

// On sets the quick flag before the run starts. Advice and Off both start with it cleared and
// differ only in how SilentUser answers the advice questions.
enum class FastPolicy { Advice, On, Off };

struct Instance {
    std::string name;
    // Kerf, direction and trims all go into the single material that Nest sets up, so they hold
    // for every sheet of the instance.
    float kerf = 0;
    int direct = 0;
    std::vector<CSheet> sheets;
    float top = 0, bottom = 0, left = 0, right = 0;
    std::vector<COrder> lines;
};

struct Result {
    int parts = 0, placed = 0, sheets = 0, bound = 0;
    double utilisation = 0, ms = 0, engineMs = 0, plansMs = 0, writeMs = 0;
    size_t peakBytes = 0;
    // Digests can be compared between runs only while this start value and the order of the Mix
    // calls stay the same.
    unsigned long long digest = 1469598103934665603ull;  // of every part's plan, place and size
};

// Governs printing only; Nest works out the digest in any case.
bool g_digest = false;

// The step of FNV-1a: XOR a byte in, then multiply, so the order of the bytes counts. It reads the
// raw bytes of the value, so two floats that print alike but differ in their last bit give
// different digests.
void Mix(unsigned long long* h, const void* data, size_t n)
{
    const unsigned char* b = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) *h = (*h ^ b[i]) * 1099511628211ull;
}

// Answers as a user who wants every plan and takes the benchmark's fast-nesting
// policy: the advice is followed only under --fast=advice.
class SilentUser : public INestingRunUser {
public:
    explicit SilentUser(FastPolicy p) : m_policy(p) {}
    void SetMessage(const std::string&) override {}
    void SetResult(const std::string&) override {}
    void StartProgress(int, const std::string&) override {}
    void StepProgress(const std::string&) override {}
    int Ask(const KMessage& m) override
    {
        if (m.stringId == 228 || m.stringId == 229) return m_policy == FastPolicy::Advice ? IDYES : IDNO;
        // Of the other Yes/No questions only 204 gets a Yes; a message with any other set of
        // buttons gets IDOK.
        return m.buttons == MsgButtons::YesNo ? (m.stringId == 204 ? IDYES : IDNO) : IDOK;
    }

private:
    FastPolicy m_policy;
};

// The benchmark's database folder and working directory (the parameter file
// the fast-nesting advice writes lands there), removed at the end.
class BenchFolder {
public:
    explicit BenchFolder(const std::string& parent)
    {
        // mkdtemp writes the folder's name over the six X's, so it needs a buffer of its own that
        // can be changed. On failure it returns null and m_path stays empty, which main tests.
        std::string pattern = parent + "/nest_bench.XXXXXX";
        const char* made = ::mkdtemp(pattern.data());
        if (made) m_path = made;
    }
    ~BenchFolder()
    {
        // The error_code form keeps remove_all from throwing out of the destructor; a folder that
        // cannot be removed is left behind.
        std::error_code ec;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
    }
    // A copy would remove the folder while the other object still used it.
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Points to a local of main and is set there before the first run; Nest uses it without a null
// check.
BenchFolder* g_folder = nullptr;

// Fibre 2 marks a part that may be turned; a part line with rotate 0 gets 0. The thickness equals
// that of the benchmark's sheets.
COrder Line(float length, float width, int fibre, int count)
{
    COrder o;
    o.m_fLength = length;
    o.m_fWidth = width;
    o.m_fThick = 16;
    o.m_byFibre = static_cast<uint8_t>(fibre);
    // Capped so that the cast to 16 bits cannot overflow: a count of 12000 gives 9999 here, while
    // the next line assigns the uncapped count, which Nest uses for its sums.
    o.m_nAmount = static_cast<int16_t>(std::min(count, 9999));
    o.m_nAmRemain = count;
    return o;
}

Result Nest(const Instance& in, FastPolicy policy)
{
    Result r;
    const size_t before = g_inUse.load();
    // The peak starts again from the present use; otherwise the peak of an earlier, larger run
    // would stand. Subtracting `before` at the end leaves only what this run added.
    g_peak.store(before);
    const auto t0 = std::chrono::steady_clock::now();
    {
        // The objects of the run live in this inner block, so their destruction comes before t1
        // and is part of the wall time.
        CDataBase db;
        db.m_strPathDb = g_folder->Path().string() + "/";
        db.m_strOrderName = "bench";
        db.m_arMaterial = {CMaterial("bench", 1.0f, in.top, in.bottom, in.left, in.right, in.kerf, 0, 0,
                                     in.direct, 0, 0, 0)};
        db.m_arSheet = in.sheets;
        db.m_bNestQuick = policy == FastPolicy::On ? 1 : 0;
        // The run gets a copy through a non-const pointer, so in.lines keeps the original counts
        // for the sums below and for the next run of the same instance.
        std::vector<COrder> lines = in.lines;
        std::vector<CCart> plans;
        CRouteList routes;
        CInfo info;
        CNestingRunOrder order;
        order.lines = &lines;
        order.plans = &plans;
        order.routes = &routes;
        order.info = &info;
        SilentUser user(policy);
        std::atomic<uint8_t> state{kNestRunning};
        CNestingRun run(db, order, user, state);
        run.Run();
        for (const COrder& o : in.lines) r.parts += o.m_nAmRemain;
        r.placed = run.PartsPlaced();
        r.engineMs = run.EngineMilliseconds();
        r.plansMs = run.PlansMilliseconds();
        r.writeMs = run.WriteMilliseconds();
        double used = 0, sheetArea = 0;
        for (const CCart& c : plans) {
            // One plan stands for m_nAmount equal sheets, so both areas are multiplied by it as
            // well. A plan for 3 sheets of 2800 x 2070 holding one 1000 x 500 part gives 1,500,000
            // used of 17,388,000, a utilisation of about 0.086. The whole sheet counts here, trims
            // included.
            r.sheets += c.m_nAmount;
            Mix(&r.digest, &c.m_nStock, sizeof c.m_nStock);
            for (int k = 0; k < c.m_nAmDtl; ++k) {
                const CDtl& p = c.m_dtl[static_cast<size_t>(k)];
                // Gathered into a plain float array, so that only these four values enter the
                // digest and no padding or other member does.
                const float f[] = {p.m_fX, p.m_fY, p.m_fLength, p.m_fWidth};
                Mix(&r.digest, &p.m_nId, sizeof p.m_nId);
                Mix(&r.digest, f, sizeof f);
                used += static_cast<double>(p.m_fLength) * p.m_fWidth * c.m_nAmount;
            }
            sheetArea += static_cast<double>(c.m_fLength) * c.m_fWidth * c.m_nAmount;
        }
        r.utilisation = sheetArea > 0 ? used / sheetArea : 0;
    }
    const auto t1 = std::chrono::steady_clock::now();
    r.ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
    r.peakBytes = g_peak.load() - before;

    double partArea = 0, best = 0;
    // The bound divides the area of the parts by the largest usable sheet area, trims taken off.
    // It leaves out kerf and shape, which can only raise the real number. Twenty parts of 1000 x
    // 500 on a 2800 x 2070 sheet with trims of 10 give 10,000,000 / 5,699,000 = 1.75, so 2 sheets.
    for (const COrder& o : in.lines) partArea += static_cast<double>(o.m_fLength) * o.m_fWidth * o.m_nAmRemain;
    for (const CSheet& sh : in.sheets)
        best = std::max(best, static_cast<double>(sh.m_fLength - in.left - in.right) * (sh.m_fWidth - in.top - in.bottom));
    // The small deduction keeps rounding from adding a sheet: a quotient of 2.0000000001 gives 2,
    // not 3.
    r.bound = best > 0 ? static_cast<int>(std::ceil(partArea / best - 1e-9)) : 0;
    return r;
}

// Engine time and peak heap over the instances of one family.
struct Family {
    std::string name;
    int instances = 0;
    long long parts = 0;
    // Sums over the instances, except maxEngineMs, which is the slowest single one.
    double engineMs = 0, maxEngineMs = 0, ms = 0, plansMs = 0, writeMs = 0;
    size_t peakBytes = 0;
};
// Kept in the order in which families first appear, which is also the order of the summary.
std::vector<Family> g_families;

void Count(const std::string& family, const Result& r)
{
    auto it = std::find_if(g_families.begin(), g_families.end(),
                           [&](const Family& f) { return f.name == family; });
    // Family{family} sets the name and leaves the sums at zero. insert returns an iterator to the
    // new element, needed because growing the vector may invalidate the old one.
    if (it == g_families.end()) it = g_families.insert(g_families.end(), Family{family});
    ++it->instances;
    it->parts += r.parts;
    it->engineMs += r.engineMs;
    it->maxEngineMs = std::max(it->maxEngineMs, r.engineMs);
    it->ms += r.ms;
    it->plansMs += r.plansMs;
    it->writeMs += r.writeMs;
    // Each peak is measured from its own start, so the family keeps the largest; a sum would mean
    // nothing.
    it->peakBytes = std::max(it->peakBytes, r.peakBytes);
}

void PrintFamilies()
{
    // Nothing was counted, for instance because no instance file could be read.
    if (g_families.empty()) return;
    std::printf("\nSummary per family (engine: processor time of the group runners; plans: building and\n"
                "merging them, processor time; write: order, plans, stock and parameters with their\n"
                "flushes, wall time; run: the whole run, wall time):\n");
    std::printf("%-22s %5s %8s %11s %11s %10s %10s %10s %9s %10s %9s\n", "family", "inst", "parts",
                "engine sum", "engine max", "us/part", "plans sum", "write sum", "run sum", "run/engine",
                "peak KiB");
    for (const Family& f : g_families) {
        // Microseconds per part come from milliseconds: 12.5 ms over 5000 parts is 2.5. Both
        // quotients print 0 when their divisor is zero.
        std::printf("%-22s %5d %8lld %11.2f %11.3f %10.2f %10.2f %10.2f %9.2f %10.2f %9zu\n", f.name.c_str(),
                    f.instances, f.parts, f.engineMs, f.maxEngineMs,
                    f.parts > 0 ? 1000 * f.engineMs / static_cast<double>(f.parts) : 0.0, f.plansMs, f.writeMs,
                    f.ms, f.engineMs > 0 ? f.ms / f.engineMs : 0.0, f.peakBytes / 1024);
    }
}

void PrintHeader()
{
    // The column widths must match those in Print.
    std::printf("%-34s %6s %6s %6s %6s %7s %9s %9s %9s %9s %9s\n", "instance", "parts", "placed", "sheets",
                "bound", "util%", "engine ms", "plans ms", "write ms", "time ms", "peak KiB");
}

void Print(const std::string& name, const Result& r)
{
    std::printf("%-34s %6d %6d %6d %6d %7.1f %9.2f %9.2f %9.2f %9.2f %9zu", name.c_str(), r.parts, r.placed,
                r.sheets, r.bound, 100 * r.utilisation, r.engineMs, r.plansMs, r.writeMs, r.ms, r.peakBytes / 1024);
    // Follows the last column without a heading, so the table itself is the same with and without
    // --digest.
    if (g_digest) std::printf("  %016llx", r.digest);
    std::printf("\n");
}

bool ReadInstance(const std::string& path, Instance* in)
{
    std::ifstream f(path);
    if (!f) {
        std::fprintf(stderr, "cannot open %s\n", path.c_str());
        return false;
    }
    // The path serves as the name until a name record replaces it.
    in->name = path;
    std::string text;
    int lineNo = 0;
    bool trims = false;
    while (std::getline(f, text)) {
        ++lineNo;
        if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        std::vector<std::string> cells;
        std::stringstream ss(text);
        // Empty cells between commas are kept, so later cells do not move up; they fail only when
        // read as a number.
        for (std::string c; std::getline(ss, c, ',');) cells.push_back(c);
        if (cells.empty() || cells[0].find_first_not_of(" \t\r") == std::string::npos) continue;
        // at() throws on a missing cell and stof on text that is no number or out of range. These
        // end in the same handler as an unknown keyword, so the first bad line is reported and
        // rejects the whole file.
        try {
            auto num = [&](size_t i) { return std::stof(cells.at(i)); };
            const std::string& key = cells[0];
            if (key == "name") {
                in->name = cells.at(1);
            } else if (key == "kerf") {
                in->kerf = num(1);
            } else if (key == "direct") {
                in->direct = static_cast<int>(num(1));
            } else if (key == "sheet") {
                in->sheets.emplace_back(num(1), num(2), 16, 0, 0, static_cast<int>(num(3)));
                // Later sheet lines may stop after the count, since their trims are not read.
                if (!trims) {
                    in->top = num(4);
                    in->bottom = num(5);
                    in->left = num(6);
                    in->right = num(7);
                    trims = true;
                }
            } else if (key == "part") {
                // The count is the third value and rotate the fourth, while Line takes them the
                // other way round: "part,600,400,8,1" becomes Line(600, 400, 2, 8).
                in->lines.push_back(Line(num(1), num(2), num(4) != 0 ? 2 : 0, static_cast<int>(num(3))));
            } else {
                throw std::invalid_argument(key);
            }
        } catch (const std::exception&) {
            std::fprintf(stderr, "%s:%d: not an instance record\n", path.c_str(), lineNo);
            return false;
        }
    }
    if (in->sheets.empty() || in->lines.empty()) {
        std::fprintf(stderr, "%s: needs at least one sheet and one part\n", path.c_str());
        return false;
    }
    return true;
}

// ---- generated instances ----

// The classes of Berkey and Wang (I-VI) and Martello and Vigo (VII-X).
// Integer sizes are scaled so the bin is 1000 to 3000 long: the merges align
// areas within 1 mm, which must stay small beside the sizes.
Instance ClassInstance(int cls, int n, bool rotate, std::mt19937& rng)
{
    // Both limits are included. The standard fixes the numbers of mt19937 but not those of
    // uniform_int_distribution, so another standard library may make other instances from the same
    // seed.
    auto uni = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // Indexed by cls - 1, so cls must be 1 to 10; the second table serves classes 1 to 6 only.
    static const int bins[] = {10, 30, 40, 100, 100, 300, 100, 100, 100, 100};
    static const int his[] = {10, 10, 35, 35, 100, 100};
    const int bin = bins[cls - 1];
    // Bins of 10 and 30 become 1000 and 3000, 40 becomes 2000, 100 and 300 become 1000 and 3000.
    const int scale = bin <= 30 ? 100 : bin == 40 ? 50 : 10;
    Instance in;
    in.name = "class " + std::to_string(cls) + (rotate ? " R" : " O") + " n" + std::to_string(n);
    // One sheet per part is always enough, as no part is drawn larger than the bin. Kerf and trims
    // stay 0.
    in.sheets = {CSheet(static_cast<float>(bin * scale), static_cast<float>(bin * scale), 16, 0, 0, n)};
    for (int i = 0; i < n; ++i) {
        int w, h;
        if (cls <= 6) {
            w = uni(1, his[cls - 1]);
            h = uni(1, his[cls - 1]);
        } else {
            // 70 % of the class's own type, 10 % of each other type.
            int type = cls - 6;
            const int roll = uni(1, 10);
            // Rolls 8, 9 and 10 step to the three other types, wrapping after 4. For class 8 (type
            // 2) they give 1 + 2 % 4 = 3, 1 + 3 % 4 = 4 and 1 + 4 % 4 = 1.
            if (roll > 7) type = 1 + (type + roll - 8) % 4;
            const int W = bin, H = bin;
            switch (type) {
            // Integer division sets the limits: a bin of 100 gives a wide part w from 66 to 100
            // and h from 1 to 50.
            case 1: w = uni(2 * W / 3, W); h = uni(1, H / 2); break;      // wide
            case 2: w = uni(1, W / 2); h = uni(2 * H / 3, H); break;      // tall
            case 3: w = uni(W / 2, W); h = uni(H / 2, H); break;          // large
            default: w = uni(1, W / 2); h = uni(1, H / 2); break;         // small
            }
        }
        in.lines.push_back(Line(static_cast<float>(w * scale), static_cast<float>(h * scale), rotate ? 2 : 0, 1));
    }
    return in;
}

Instance FurnitureInstance(int parts, bool fibre, std::mt19937& rng)
{
    auto uni = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Instance in;
    in.name = "furniture " + std::to_string(parts) + (fibre ? " fibre" : " any");
    in.kerf = 4;
    in.top = in.bottom = in.left = in.right = 10;
    // As many sheets as parts: the largest part, 2000 x 800, fits the usable 2780 x 2050, so one
    // sheet each would do.
    in.sheets = {CSheet(2800, 2070, 16, 0, 0, parts)};
    int left = parts;
    while (left > 0) {
        // Limited to what is left, so the counts add up to exactly `parts`.
        const int count = std::min(left, uni(1, 10));
        left -= count;
        const float length = static_cast<float>(uni(100, 2000));
        // The width never exceeds the length: a length of 300 allows 50 to 300, one of 1500 allows
        // 50 to 800. The shortest length, 100, keeps the range valid.
        const float width = static_cast<float>(uni(50, std::min(800, static_cast<int>(length))));
        in.lines.push_back(Line(length, width, fibre ? uni(0, 1) : 2, count));
    }
    return in;
}

void RunClasses(FastPolicy policy)
{
    std::printf("\nClassic classes (10 instances each; sheets and bound summed):\n");
    std::printf("%-16s %8s %8s %7s %13s %9s\n", "class", "sheets", "bound", "ratio", "avg engine ms", "avg ms");
    // One generator runs through all the loops, so an instance depends on the draws before it.
    // Changing the loops changes the instances that follow; the policy draws nothing, so all
    // policies meet the same ones.
    std::mt19937 rng(4242);
    for (bool rotate : {false, true}) {
        for (int cls = 1; cls <= 10; ++cls) {
            for (int n : {20, 40, 60, 80, 100}) {
                int sheets = 0, bound = 0;
                double ms = 0, engineMs = 0;
                unsigned long long digest = 0;
                const std::string family = std::string(cls <= 6 ? "classes I-VI" : "classes VII-X") +
                                           (rotate ? " R" : " O");
                for (int k = 0; k < 10; ++k) {
                    const Result r = Nest(ClassInstance(cls, n, rotate, rng), policy);
                    sheets += r.sheets;
                    bound += r.bound;
                    ms += r.ms;
                    engineMs += r.engineMs;
                    // Multiplying before adding makes the order of the ten results count; the
                    // unsigned sum simply wraps.
                    digest = digest * 31 + r.digest;
                    Count(family, r);
                }
                // Each instance has a bound of at least 1, so the divisor is never zero. A ratio
                // of 1 cannot be bettered; 42 sheets against a bound of 40 print 1.050.
                std::printf("%-16s %8d %8d %7.3f %13.3f %9.3f\n",
                            ("class " + std::to_string(cls) + (rotate ? " R n" : " O n") + std::to_string(n)).c_str(),
                            sheets, bound, static_cast<double>(sheets) / bound, engineMs / 10, ms / 10);
                if (g_digest) std::printf("  %016llx\n", digest);
            }
        }
    }
}

void RunFurniture(FastPolicy policy, const std::vector<int>& sizes)
{
    std::printf("\nFurniture orders (2800 x 2070, kerf 4, trims 10):\n");
    PrintHeader();
    for (int parts : sizes) {
        for (bool fibre : {true, false}) {
            // Seeded from the order's own size and kind, 201 and 200 for 100 parts, so
            // --furniture=500 nests the same orders as the 500 step of the full list.
            std::mt19937 rng(static_cast<unsigned>(parts * 2 + (fibre ? 1 : 0)));
            const Instance in = FurnitureInstance(parts, fibre, rng);
            Result best;
            // The best of three runs (the engine is deterministic; only the clock varies).
            for (int k = 0; k < 3; ++k) {
                const Result r = Nest(in, policy);
                // Each time keeps its own minimum, worked out before `best` may be overwritten.
                // Engine times 5, 4, 6 with wall times 20, 25, 19 give 4 and 19, so one row can
                // mix figures from different runs.
                const double engineMs = k == 0 ? r.engineMs : std::min(best.engineMs, r.engineMs);
                const double plansMs = k == 0 ? r.plansMs : std::min(best.plansMs, r.plansMs);
                const double writeMs = k == 0 ? r.writeMs : std::min(best.writeMs, r.writeMs);
                if (k == 0 || r.ms < best.ms) best = r;
                best.engineMs = engineMs;
                best.plansMs = plansMs;
                best.writeMs = writeMs;
            }
            Print(in.name, best);
            // Counted once per order, not once per run.
            Count(fibre ? "furniture fibre" : "furniture any", best);
        }
    }
}
}  // namespace

int main(int argc, char** argv)
{
    FastPolicy policy = FastPolicy::Advice;
    bool classes = false, furniture = false;
    std::vector<int> sizes = {100, 250, 500, 1000, 2000, 4000};
    // Held as absolute paths, because the working directory changes before they are read.
    std::vector<std::string> files;
    std::string parent = "/tmp";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--fast=advice") policy = FastPolicy::Advice;
        else if (a == "--fast=on") policy = FastPolicy::On;
        else if (a == "--fast=off") policy = FastPolicy::Off;
        else if (a == "--classes") classes = true;
        else if (a == "--digest") g_digest = true;
        else if (a.rfind("--folder=", 0) == 0) parent = a.substr(9);
        else if (a == "--furniture") furniture = true;
        else if (a.rfind("--furniture=", 0) == 0) {
            furniture = true;
            // 12 is the length of "--furniture=". The one size replaces the whole default list.
            sizes = {std::atoi(a.c_str() + 12)};
        }
        else if (a.rfind("--", 0) == 0) {
            std::fprintf(stderr,
                         "usage: %s [--fast=advice|on|off] [--classes] [--furniture[=parts]] [--digest] "
                         "[--folder=dir] [file.csv ...]\n",
                         argv[0]);
            return 2;
        } else files.push_back(std::filesystem::absolute(a).string());
    }
    if (files.empty() && !classes && !furniture) classes = furniture = true;
    // Made after the arguments are checked, so a usage error leaves no folder behind. As a local
    // of main it outlives every run.
    BenchFolder folder(parent);
    if (folder.Path().empty()) {
        std::fprintf(stderr, "cannot make a folder for the benchmark's database\n");
        return 1;
    }
    g_folder = &folder;
    std::filesystem::current_path(folder.Path());
    int status = 0;
    if (!files.empty()) {
        PrintHeader();
        for (const std::string& f : files) {
            // A fresh instance for each file, since ReadInstance appends to the sheets and lines.
            // A file that fails sets the exit status, but the others still run.
            Instance in;
            if (!ReadInstance(f, &in)) {
                status = 1;
                continue;
            }
            const Result r = Nest(in, policy);
            Print(in.name, r);
            Count("instance files", r);
        }
    }
    if (furniture) RunFurniture(policy, sizes);
    if (classes) RunClasses(policy);
    PrintFamilies();
    return status;
}
