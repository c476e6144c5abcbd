#pragma once
// "Add Part to Order": the number of a new order line made from an existing
// one, whose other properties show read-only. OK closes only for a number
// new among the order's lines of the line's article. Shows CAddPartModel.
#include <QDialog>
#include <memory>
#include <optional>
#include <vector>

#include "CAddPartModel.h"

namespace Ui {
class CAddPartDlg;
}

class CAddPartDlg : public QDialog {
    Q_OBJECT
public:
    // `orderLines`: the lines the number is checked against (the order's).
    CAddPartDlg(const std::vector<COrder>& orderLines, QWidget* parent = nullptr);
    ~CAddPartDlg() override;
    int DoModal();
    CAddPartModel m_model;

public slots:
    void accept() override;

private:
    const std::vector<COrder>& m_lines;
    std::unique_ptr<Ui::CAddPartDlg> m_ui;
};

// A new order line made from `from`, numbered in the dialog; nullopt after
// Cancel. The caller appends it where it belongs.
std::optional<COrder> AskNewPartLine(const COrder& from, const std::vector<COrder>& orderLines,
                                     QWidget* parent = nullptr);
