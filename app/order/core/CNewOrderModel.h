#pragma once
// The new order dialog without its window: the orders of the database folder
// with their states, the choice of an order (a listed one, a new name or no
// order), the marks for deletion and the sort by a column. It changes no
// file; ApplyNewOrderChoice does what the New Order command does after OK.
#include <cstdint>
#include <string>
#include <vector>

#include "RcrStringIds.h"

class CNewOrderModel {
public:
    static constexpr int kCaption = StrId::SelectOrder;  // "Select Order"
    static constexpr size_t kMaxName = 32;
    static constexpr size_t kMaxInfo = 50;
    // Access states of a listed order.
    static constexpr uint8_t kFree = 0;
    static constexpr uint8_t kOpenedElsewhere = 1;
    static constexpr uint8_t kDenied = 2;
    static constexpr uint8_t kVanished = 3;
    // Pictures of the rows.
    static constexpr int kImageUnavailable = 0;
    static constexpr int kImageDone = 1;
    static constexpr int kImageWaiting = 2;

    // Parallel arrays, one element per listed order.
    std::vector<std::string> m_arName;
    std::vector<std::string> m_arInfo;
    std::vector<uint8_t> m_arState;
    std::vector<uint8_t> m_arRemain;
    std::vector<uint32_t> m_arDate;

    std::string m_strName;  // the name field: current order on entry, chosen order after OK
    std::string m_strInfo;  // the information field
    std::vector<std::string> m_arDelete;  // orders marked for deletion, in marking order
    bool m_bSortDesc = false;

    int Count() const { return static_cast<int>(m_arName.size()); }
    // False when the arrays are not of one length (then nothing is listed).
    bool Consistent() const;
    int Image(int k) const;
    // Column 2 of a row: string 270 for an order opened elsewhere.
    std::string InfoText(int k) const;
    // Day/month/year in local time, no leading zeros.
    static std::string DateText(uint32_t time);
    // Index of the order of that name (exact), -1 when it is not listed.
    int FindOrder(const std::string& name) const;

    // The user selected order k (-1: none). An order opened elsewhere is
    // freed in the list only when the user allows it. True when the order can
    // be chosen: the fields then show it; otherwise they are emptied.
    bool Select(int k);
    // OK: true when the dialog closes with the fields as the choice.
    bool Confirm();

    // Delete: the first question (241).
    static bool ConfirmDelete();
    enum class DeleteStep { Mark, Skip, Stop };
    // Questions before marking order k: an order opened elsewhere (271, 299;
    // No leaves it), an order nested on rests that another order produced
    // (242, 243; Cancel ends the deletion).
    DeleteStep CheckDelete(int k);
    // Appends the name to the deletion list and removes element k.
    void MarkDeleted(int k);

    // Sort by column 1 (name), 2 (information) or 3 (creation date); the
    // direction alternates.
    void SortOrders(int column);

private:
    bool AskOpenedElsewhere() const;
    void EraseAt(int k);
};

// What the New Order command does with the choice after OK, through the
// application object and the database.
class INewOrderHost {
public:
    virtual ~INewOrderHost() = default;
    // Marks this workstation's previous order closed in its file.
    virtual void MarkClosed(const std::string& name) = 0;
    virtual void DeleteOrder(const std::string& name) = 0;
    // Makes no order current: name "No order", nothing loaded.
    virtual void ClearCurrentOrder() = 0;
    // Makes the order current with that information text, reads it, marks it
    // opened and loads it; false (lines, plans, articles and routes emptied)
    // when it cannot be read, which is a new order.
    virtual bool OpenOrder(const std::string& name, const std::string& info) = 0;
};

enum class NewOrderResult { NoOrder, Opened, NewOrder };

// Closes the previous order's mark when another is chosen, deletes the
// marked orders, then makes the chosen order current. A new order goes on
// to the order editor (the caller's part).
NewOrderResult ApplyNewOrderChoice(INewOrderHost& host, const std::string& previous,
                                   const std::string& chosen, const std::string& info,
                                   const std::vector<std::string>& toDelete);
