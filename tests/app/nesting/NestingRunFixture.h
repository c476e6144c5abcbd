#pragma once
// A small workshop for nesting-run tests: a database folder with two
// materials, sheets and a rest in stock, the current order "Kitchen" with its
// lines, plans, routes and header, and a user whose questions go to the
// scripted platform (so tests expect them by string id).
#include <atomic>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CDataBase.h"
#include "CNestingRun.h"
#include "CScriptedPlatform.h"
#include "INestingRunUser.h"
#include "TempDir.h"

// Answers through the platform; records the progress; may act on each step.
class CScriptedRunUser : public INestingRunUser {
public:
    void SetMessage(const std::string& text) override { messages.push_back(text); }
    void SetResult(const std::string& text) override { results.push_back(text); }
    void StartProgress(int parts, const std::string& percent) override
    {
        ranges.push_back(parts);
        lastPercent = percent;
        position = 0;
    }
    void StepProgress(const std::string& percent) override
    {
        ++position;
        ++steps;
        lastPercent = percent;
        if (onStep) onStep(steps);
    }
    int Ask(const KMessage& message) override { return Platform().ShowMessage(message); }

    std::vector<std::string> messages, results;
    std::vector<int> ranges;
    std::string lastPercent;
    int position = 0;
    int steps = 0;
    std::function<void(int)> onStep;
};

class NestingRunTest : public ::testing::Test {
protected:
    static constexpr int kOak = 0;
    static constexpr int kPine = 1;

    NestingRunTest() : m_old(std::filesystem::current_path())
    {
        std::filesystem::current_path(m_work.Path());
        m_platform.SetSetting("Settings", "PathDataBase", m_dir.Folder());
        EXPECT_TRUE(m_db.IsAccess());
        m_db.m_strOrderName = "Kitchen";
        m_db.m_nUnits = 0;
        m_db.m_nUnitSize = 0;
        m_db.m_nUnitSquare = 0;
        m_db.m_arMaterial = {Material("Oak"), Material("Pine")};
        m_db.m_bWasteNest = 1;
        m_db.m_bWasteNestPrior = 1;
        m_info.m_nAmount = 1;
        m_info.m_nVersion = 410;
    }
    ~NestingRunTest() override { std::filesystem::current_path(m_old); }

    static CMaterial Material(const char* name)
    {
        // Trims 10, kerf 4, cuts in X first.
        return CMaterial(name, 1.0f, 10, 10, 10, 10, 4, 0, 0, 0, 0, 0, 0);
    }
    static COrder Line(const char* number, const char* article, float length, float width,
                       float thick, int material, int amount, int fibre = 0)
    {
        COrder o;
        o.m_szNumber = number;
        o.m_szName = number;
        o.m_szManufactured = article;
        o.m_fLength = length;
        o.m_fWidth = width;
        o.m_fThick = thick;
        o.m_nMaterial = static_cast<int16_t>(material);
        o.m_nAmount = static_cast<int16_t>(amount);
        o.m_nAmRemain = amount;
        o.m_nAmAll = amount;
        o.m_byFibre = static_cast<uint8_t>(fibre);
        return o;
    }
    static CSheetWaste Rest(int number, float length, float width, float thick, int material)
    {
        CSheetWaste w;
        w.m_fLength = length;
        w.m_fWidth = width;
        w.m_fThick = thick;
        w.m_nMaterial = material;
        w.m_nAmount = 1;
        w.m_nNumber = number;
        return w;
    }

    CNestingRunOrder Order()
    {
        CNestingRunOrder o;
        o.lines = &m_lines;
        o.plans = &m_plans;
        o.routes = &m_routes;
        o.info = &m_info;
        o.writeOrder = [this] {
            m_info.m_nAmDtl = 0;
            for (const COrder& l : m_lines) m_info.m_nAmDtl += l.m_nAmount;
            return m_db.WriteOrderData(m_db.m_strOrderName, m_info.m_szInfo, m_info, m_articles, m_lines,
                                       CDataBase::kModeOrder) == 1;
        };
        return o;
    }
    // Runs to the end; returns the final state.
    int RunNesting()
    {
        // The stock in memory is what its files hold, as after reading them:
        // the run books its stock on the files as they are.
        EXPECT_EQ(m_db.WriteSheet(), 1);
        EXPECT_EQ(m_db.WriteWaste(), 1);
        return RunNestingOnStoredStock();
    }
    // Runs to the end on the stock files as they are; returns the final state.
    int RunNestingOnStoredStock()
    {
        CNestingRun run(m_db, Order(), m_user, m_state);
        run.Run();
        m_groups = run.GroupsNested();
        m_written = run.Written();
        return m_state.load();
    }
    std::filesystem::path File(const std::string& name) const { return m_dir.Path() / name; }
    int PartsOnPlans() const
    {
        int n = 0;
        for (const CCart& c : m_plans) n += c.m_nAmDtl * c.m_nAmount;
        return n;
    }
    static std::string Image(const CCart& c)
    {
        std::string s(CCart::kImageSize, '\0');
        c.ToImage(reinterpret_cast<uint8_t*>(s.data()));
        return s;
    }

    std::filesystem::path m_old;
    CScriptedPlatform m_platform;
    TempDir m_dir;
    TempDir m_work;
    CDataBase m_db;
    std::vector<COrder> m_lines;
    std::vector<CManufactured> m_articles;
    std::vector<CCart> m_plans;
    CRouteList m_routes;
    CInfo m_info;
    std::atomic<uint8_t> m_state{kNestRunning};
    CScriptedRunUser m_user;
    int m_groups = 0;
    bool m_written = false;
};
