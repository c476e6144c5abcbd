// The new order dialog's model: choosing an order by name with the checks of
// its state, marks for deletion, sorting, and what the New Order command does
// with the choice.
#include <gtest/gtest.h>

#include <ctime>

#include "CDataBase.h"
#include "CNewOrderModel.h"
#include "DateText.h"

#include <clocale>
#include "CScriptedPlatform.h"
#include "RcrStringIds.h"

namespace {

class NewOrder : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.m_arName = {"Kitchen", "Office", "Broken", "Gone"};
        model.m_arInfo = {"Smith", "Jones", "-- Access is denied --", "-- Empty --"};
        model.m_arState = {0, 1, 2, 3};
        model.m_arRemain = {1, 0, 0, 0};
        model.m_arDate = {100, 9, 10, 1000};
        pDB->m_arWaste.clear();
    }
    CScriptedPlatform platform;
    CNewOrderModel model;
};

TEST_F(NewOrder, RowPicturesAndTexts)
{
    EXPECT_EQ(model.Image(0), CNewOrderModel::kImageWaiting);
    EXPECT_EQ(model.Image(1), CNewOrderModel::kImageUnavailable);
    EXPECT_EQ(model.Image(2), CNewOrderModel::kImageUnavailable);
    model.m_arRemain[0] = 0;
    EXPECT_EQ(model.Image(0), CNewOrderModel::kImageDone);
    EXPECT_EQ(model.InfoText(1), "-- Opened by another user --");
    EXPECT_EQ(model.InfoText(0), "Smith");
    std::tm noon{};
    noon.tm_hour = 12;
    noon.tm_mday = 5;
    noon.tm_mon = 2;
    noon.tm_year = 124;
    noon.tm_isdst = -1;
    // The locale's date format, the one the printouts use too ("C": month first).
    const std::time_t t = std::mktime(&noon);
    const std::string was = std::setlocale(LC_TIME, nullptr);
    std::setlocale(LC_TIME, "C");
    EXPECT_EQ(CNewOrderModel::DateText(static_cast<uint32_t>(t)), "03/05/24");
    EXPECT_EQ(CNewOrderModel::DateText(static_cast<uint32_t>(t)), LocaleDateText(t));
    EXPECT_EQ(CNewOrderModel::DateText(0), "") << "an unreadable order has no date";
    std::setlocale(LC_TIME, was.c_str());
}

TEST_F(NewOrder, EmptyBlankAndForbiddenNamesAreRefused)
{
    for (const char* name : {"", "   "}) {
        model.m_strName = name;
        platform.ExpectMessage(StrId::MsgNoOrderName);
        EXPECT_FALSE(model.Confirm()) << '"' << name << '"';
    }
    for (const char* name : {"a<b", "a>b", "why?", "go!", "a/b", "a*", "x|y", "say \"hi\""}) {
        model.m_strName = name;
        platform.ExpectMessage(StrId::MsgForbiddenChars);
        EXPECT_FALSE(model.Confirm()) << name;
        EXPECT_EQ(platform.Shown().back().caption, "Select Order");
    }
}

TEST_F(NewOrder, NewNameAndNoOrderAreTakenTrimmed)
{
    model.m_strName = "  Hall  ";
    model.m_strInfo = " for Brown ";
    EXPECT_TRUE(model.Confirm());
    EXPECT_EQ(model.m_strName, "Hall");
    EXPECT_EQ(model.m_strInfo, "for Brown");
    model.m_strName = "No order";
    EXPECT_TRUE(model.Confirm());
    EXPECT_TRUE(platform.Shown().empty());
}

TEST_F(NewOrder, ListedOrderByState)
{
    model.m_strName = "Kitchen";
    EXPECT_TRUE(model.Confirm());
    model.m_strName = "Broken";
    platform.ExpectMessage(StrId::MsgNoAccess);
    EXPECT_FALSE(model.Confirm());
    model.m_strName = "Office";
    model.m_strInfo = "typed";
    platform.ExpectMessage(StrId::MsgOpenedElsewhere, IDNO);
    EXPECT_FALSE(model.Confirm());
    EXPECT_EQ(platform.Shown().back().text, LoadStr(StrId::MsgOpenedElsewhere) + LoadStr(StrId::MsgAllowAccess));
    platform.ExpectMessage(StrId::MsgOpenedElsewhere, IDYES);
    EXPECT_TRUE(model.Confirm());
    EXPECT_EQ(model.m_arState[1], 0);
    EXPECT_EQ(model.m_strInfo, "Jones");
    model.m_strName = "Gone";
    model.m_strInfo = "old";
    EXPECT_TRUE(model.Confirm());
    EXPECT_EQ(model.m_strInfo, "");
}

TEST_F(NewOrder, SelectingFillsTheFieldsOnlyForAChoosableOrder)
{
    EXPECT_TRUE(model.Select(0));
    EXPECT_EQ(model.m_strName, "Kitchen");
    EXPECT_EQ(model.m_strInfo, "Smith");
    EXPECT_FALSE(model.Select(2));
    EXPECT_EQ(model.m_strName, "");
    platform.ExpectMessage(StrId::MsgOpenedElsewhere, IDNO);
    EXPECT_FALSE(model.Select(1));
    EXPECT_EQ(model.m_arState[1], 1);
    platform.ExpectMessage(StrId::MsgOpenedElsewhere, IDYES);
    EXPECT_TRUE(model.Select(1));
    EXPECT_EQ(model.m_arState[1], 0);
    EXPECT_EQ(model.Image(1), CNewOrderModel::kImageDone);
    EXPECT_FALSE(model.Select(-1));
}

TEST_F(NewOrder, DeletingAnOrderOpenedElsewhereAsksFirst)
{
    platform.ExpectMessage(StrId::MsgOpenedElsewhere, IDNO);
    EXPECT_EQ(model.CheckDelete(1), CNewOrderModel::DeleteStep::Skip);
    platform.ExpectMessage(StrId::MsgOpenedElsewhere, IDYES);
    EXPECT_EQ(model.CheckDelete(1), CNewOrderModel::DeleteStep::Mark);
    EXPECT_EQ(model.CheckDelete(0), CNewOrderModel::DeleteStep::Mark);
}

TEST_F(NewOrder, DeletingAnOrderOnRestsOfAnotherOrderAsksOnce)
{
    CSheetWaste rest;
    rest.m_nNumber = 1;
    rest.m_szOrder = "Hall";
    rest.m_szOrderUse = "Kitchen";
    pDB->m_arWaste = {rest, rest};
    platform.ExpectMessage(StrId::MsgRestsOfOrder, IDOK);
    EXPECT_EQ(model.CheckDelete(0), CNewOrderModel::DeleteStep::Mark);
    EXPECT_EQ(platform.Shown().back().text, LoadStr(StrId::MsgRestsOfOrder) + "Hall" + LoadStr(StrId::MsgRestsOfOrderEnd));
    platform.ExpectMessage(StrId::MsgRestsOfOrder, IDCANCEL);
    EXPECT_EQ(model.CheckDelete(0), CNewOrderModel::DeleteStep::Stop);
    pDB->m_arWaste.clear();
}

TEST_F(NewOrder, MarkingRemovesTheOrderFromEveryArray)
{
    model.MarkDeleted(1);
    model.MarkDeleted(0);
    EXPECT_EQ(model.m_arDelete, (std::vector<std::string>{"Office", "Kitchen"}));
    EXPECT_EQ(model.m_arName, (std::vector<std::string>{"Broken", "Gone"}));
    EXPECT_EQ(model.m_arDate, (std::vector<uint32_t>{10, 1000}));
    EXPECT_TRUE(model.Consistent());
}

TEST_F(NewOrder, DatesSortAsDatesAndTheDirectionAlternates)
{
    model.SortOrders(3);
    EXPECT_EQ(model.m_arDate, (std::vector<uint32_t>{9, 10, 100, 1000}));
    EXPECT_EQ(model.m_arName, (std::vector<std::string>{"Office", "Broken", "Kitchen", "Gone"}));
    EXPECT_EQ(model.m_arState, (std::vector<uint8_t>{1, 2, 0, 3}));
    model.SortOrders(3);
    EXPECT_EQ(model.m_arDate, (std::vector<uint32_t>{1000, 100, 10, 9}));
}

TEST_F(NewOrder, NamesSortIgnoringCase)
{
    model.m_arName = {"beta", "Alpha", "alpha2", "Gamma"};
    model.SortOrders(1);
    EXPECT_EQ(model.m_arName, (std::vector<std::string>{"Alpha", "alpha2", "beta", "Gamma"}));
    EXPECT_EQ(model.m_arInfo[0], "Jones");
    model.SortOrders(2);  // descending by information now
    EXPECT_EQ(model.m_arInfo.front(), "Smith");
}

struct FakeHost : INewOrderHost {
    std::vector<std::string> calls;
    bool readable = true;
    void MarkClosed(const std::string& name) override { calls.push_back("close " + name); }
    void DeleteOrder(const std::string& name) override { calls.push_back("delete " + name); }
    void ClearCurrentOrder() override { calls.push_back("none"); }
    bool OpenOrder(const std::string& name, const std::string& info) override
    {
        calls.push_back("open " + name + " " + info);
        return readable;
    }
};

TEST(NewOrderChoice, PreviousClosedOnlyWhenAnotherIsChosenThenDeletionsThenOpen)
{
    CScriptedPlatform platform;
    FakeHost host;
    EXPECT_EQ(ApplyNewOrderChoice(host, "Kitchen", "Office", "Jones", {"A", "B"}), NewOrderResult::Opened);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"close Kitchen", "delete A", "delete B", "open Office Jones"}));
    host.calls.clear();
    EXPECT_EQ(ApplyNewOrderChoice(host, "Kitchen", "Kitchen", "x", {}), NewOrderResult::Opened);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"open Kitchen x"}));
    host.calls.clear();
    host.readable = false;
    EXPECT_EQ(ApplyNewOrderChoice(host, "No order", "Hall", "", {}), NewOrderResult::NewOrder);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"open Hall "}));
    host.calls.clear();
    EXPECT_EQ(ApplyNewOrderChoice(host, "Hall", "No order", "", {"Hall"}), NewOrderResult::NoOrder);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"close Hall", "delete Hall", "none"}));
}

TEST(NewOrderChoice, AChosenOrderThatWasDeletedOrNoNameLeavesNoOrder)
{
    CScriptedPlatform platform;
    FakeHost host;
    EXPECT_EQ(ApplyNewOrderChoice(host, "Kitchen", "Hall", "info", {"Hall"}), NewOrderResult::NoOrder);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"close Kitchen", "delete Hall", "none"}));
    host.calls.clear();
    EXPECT_EQ(ApplyNewOrderChoice(host, "", "", "", {}), NewOrderResult::NoOrder);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"none"}));
}

}  // namespace
