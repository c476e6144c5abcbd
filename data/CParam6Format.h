#pragma once
// "Data Format": for lengths, thickness, areas and lengths of cuts the unit
// shown and the decimals. The caller sets m_values before DoModal and reads
// them after IDOK.
#include <QDialog>
#include <memory>

#include "CParam6Model.h"

namespace Ui {
class CParam6Format;
}

class CParam6Format : public QDialog {
    Q_OBJECT
public:
    explicit CParam6Format(QWidget* parent = nullptr);
    ~CParam6Format() override;

    CParam6FormatModel m_values;

    int DoModal();

private:
    void OnInitDialog();
    void OnItemchangedDataType();
    void OnSelChangeUnits(int pos);
    void OnChangeDigitEdit();
    void ShowRow(int row);

    std::unique_ptr<Ui::CParam6Format> ui;
    bool m_bListReady = false;
};
