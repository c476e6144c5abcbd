#pragma once
// Support of the start-up and application-object tests: a scripted user for
// the start's windows, a database folder and a working directory of their
// own, and order files written through the database object's own writers.
#include <algorithm>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CDataBase.h"
#include "CScriptedPlatform.h"
#include "CStartUp.h"
#include "CVornakApp.h"
#include "TempDir.h"

// The start's windows, scripted: what was asked, in order, and the answers
// to the password questions (nothing = Cancel).
class CScriptedStartUi : public IStartUpUi {
public:
    void ShowSplash() override { m_calls.push_back("splash"); }
    void RegisterPlanWindowType() override { m_calls.push_back("plan window type"); }
    bool CreateMainFrame() override
    {
        m_calls.push_back("main frame");
        return m_frameCreated;
    }
    void ShowMainFrame() override { m_calls.push_back("show main frame"); }
    std::optional<std::string> AskPassword() override
    {
        m_calls.push_back("password");
        if (m_passwords.empty()) {
            ADD_FAILURE() << "unexpected password question";
            return std::nullopt;
        }
        std::optional<std::string> entry = m_passwords.front();
        m_passwords.pop_front();
        return entry;
    }

    std::vector<std::string> m_calls;
    std::deque<std::optional<std::string>> m_passwords;
    bool m_frameCreated = true;
};

// Changes into a folder for the life of the object (the parameter file lives
// in the working directory).
class CWorkingFolder {
public:
    explicit CWorkingFolder(const std::filesystem::path& dir) : m_old(std::filesystem::current_path())
    {
        std::filesystem::current_path(dir);
    }
    ~CWorkingFolder() { std::filesystem::current_path(m_old); }
    CWorkingFolder(const CWorkingFolder&) = delete;
    CWorkingFolder& operator=(const CWorkingFolder&) = delete;

private:
    std::filesystem::path m_old;
};

inline COrder MakeLine(const std::string& article, const std::string& number, float length, float width,
                       int amount)
{
    COrder line;
    line.m_szManufactured = article;
    line.m_szNumber = number;
    line.m_szName = "Side";
    line.m_fLength = length;
    line.m_fWidth = width;
    line.m_fThick = 18;
    line.m_nAmount = static_cast<int16_t>(amount);
    line.m_nAmRemain = amount;
    line.m_nAmAll = amount;
    return line;
}

class StartUpTest : public ::testing::Test {
protected:
    StartUpTest() : m_cwd(m_work.Path()) {}

    // The database folder set up as this workstation's.
    void UseFolder() { m_platform.SetSetting("Settings", "PathDataBase", m_dir.Folder()); }

    // Writes an order of `lines` lines and `plans` plans with a database
    // object of its own, as another run of the program would have left it.
    void WriteOrder(const std::string& name, int lines, int plans, bool openedElsewhere = false)
    {
        CDataBase writer;
        writer.m_strPathDb = m_dir.Folder();
        CInfo header;
        header.m_nAmount = 1;
        header.m_nAmCart = plans;
        header.m_wOpened = openedElsewhere ? 1 : 0;
        std::vector<COrder> orderLines;
        for (int i = 0; i < lines; ++i) orderLines.push_back(MakeLine("Desk", std::to_string(i + 1), 600, 300, 2));
        std::vector<CManufactured> articles(1);
        articles[0].m_szName = "Desk";
        articles[0].m_nAmount = 1;
        ASSERT_EQ(writer.WriteOrderData(name, "Info " + name, header, articles, orderLines,
                                        CDataBase::kModeOrder),
                  1);
        if (plans > 0) {
            writer.m_strOrderName = name;
            std::vector<CCart> carts(static_cast<size_t>(plans));
            for (int i = 0; i < plans; ++i) carts[static_cast<size_t>(i)].m_nAmount = i + 1;
            ASSERT_EQ(writer.WriteCart(carts), 1);
        }
    }

    // Stores the parameter file with a password (hashed form) in the working directory.
    void WritePassword(const std::string& text)
    {
        CDataBase writer;
        writer.SetParamDefaults();
        ASSERT_TRUE(writer.SetPassword(text));
        ASSERT_EQ(writer.WriteParam(), 1);
    }

    CInfo HeaderOf(const std::string& name) const
    {
        const std::string bytes = ReadFileBytes(m_dir.Path() / (name + ".kvr"));
        CInfo info;
        if (bytes.size() >= CInfo::kImageSize) info.FromImage(reinterpret_cast<const uint8_t*>(bytes.data()));
        return info;
    }
    std::string OrderBytes(const std::string& name) const { return ReadFileBytes(m_dir.Path() / (name + ".kvr")); }

    // Runs the start with a database object and an application object of the test's own.
    bool Start()
    {
        m_app.reset();
        m_db.reset();
        m_db = std::make_unique<CDataBase>();
        m_db->m_fnSetTitle = [this](const std::string& title) { m_title = title; };
        m_app = std::make_unique<CVornakApp>();
        CStartUp startUp(*m_app, m_ui);
        return startUp.Run();
    }

    // Folder entries (names), to see that nothing was written.
    static std::vector<std::string> Entries(const std::filesystem::path& dir)
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    CScriptedPlatform m_platform;
    TempDir m_dir;   // the database folder
    TempDir m_work;  // the working directory
    CWorkingFolder m_cwd;
    CScriptedStartUi m_ui;
    std::string m_title;
    std::unique_ptr<CDataBase> m_db;
    std::unique_ptr<CVornakApp> m_app;  // ends before m_db (reverse order of members)
};
