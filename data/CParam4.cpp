/*
 * Ties the widgets of the print page to the values in m. DoDataExchange moves values both ways,
 * and OnApply passes them on to the database through m.Apply. Enable greys fields mainly by what m
 * holds, not by what the boxes show, so m has to be current before it runs. SetUnits fits the
 * label size field to the units the sheet holds and has to run before the size is shown. The two
 * sub-dialogs leave this path: their values go to the database as soon as they close with OK.
 */
#include "CParam4.h"

#include <QSignalBlocker>

#include "CDataBase.h"
#include "CFontDlg.h"
#include "CParamDlgModel.h"
#include "CParamStructPrintDlg.h"
#include "DialogFields.h"
#include "KCaptionMessage.h"
#include "korvbzf.h"
#include "RcrStringIds.h"
#include "UnitField.h"
#include "ui_CParam4.h"

CParam4::CParam4(CParamDlgModel& sheet) : ui(new Ui::CParam4), m(sheet.m_pagePrint), m_db(sheet.Db()), m_sheet(sheet)
{
    ui->setupUi(this);
    SetCaption(windowTitle());
    m_symbol = CUnitField(ui->editSymbolHeight, ui->spinSymbolHeight, 10, "%2.1f");
    // Typing a size does not move the arrows.
    m_symbol.Connect(this, [this] { SetModified(true); }, false);
    // Shared by picking from the list and by typing, so the label beside the scale follows the
    // text in both cases.
    const auto scaleChanged = [this] {
        SetModified(true);
        ui->label1to->setEnabled(!CParam4Model::IsMaximumScale(ui->comboScale->currentText().toStdString()));
    };
    connect(ui->comboScale, &QComboBox::activated, this, scaleChanged);
    connect(ui->comboScale, &QComboBox::editTextChanged, this, scaleChanged);
    for (QCheckBox* box : {ui->checkComplectCart, ui->checkComplectMar, ui->checkComplectMark})
        connect(box, &QCheckBox::clicked, this, [this] {
            SetModified(true);
            // Enable looks at m, so the three ticks are copied there first; otherwise the fields
            // would follow the state before the click.
            m.m_bComplectCart = ui->checkComplectCart->isChecked();
            m.m_bComplectMar = ui->checkComplectMar->isChecked();
            m.m_bComplectMark = ui->checkComplectMark->isChecked();
            Enable();
        });
    for (QCheckBox* box : {ui->checkComplectCartRecv, ui->checkComplectSpecCart})
        connect(box, &QCheckBox::clicked, this, [this] { SetModified(true); });
    connect(ui->comboCountCart, &QComboBox::activated, this, [this] { SetModified(true); });
    connect(ui->buttonFontSize, &QPushButton::clicked, this, [this] { OnSymbolSize(); });
    connect(ui->buttonDataOutput, &QPushButton::clicked, this, [this] { OnStructPrint(); });
}

CParam4::~CParam4() = default;

// The modified flag is cleared last, because filling the fields may itself mark the page as
// changed.
bool CParam4::OnInitDialog()
{
    SetUnits();
    const QString scale = QString::fromStdString(m.m_strPrintScale);
    // A scale typed earlier need not be among the listed ones; it is added so that the list also
    // offers the value in use.
    if (ui->comboScale->findText(scale) < 0) ui->comboScale->addItem(scale);
    CPropertyPage::OnInitDialog();
    SetModified(false);
    return true;
}

// The units may have changed on another page since this one was last shown, so the size is
// formatted again. Rewriting the field must not count as an edit, so the flag is saved first and
// put back at the end.
bool CParam4::OnSetActive()
{
    const bool changed = IsModified();
    CPropertyPage::OnSetActive();
    SetUnits();
    m_symbol.Show(m.m_fSymbolHeight);
    SetModified(changed);
    return true;
}

void CParam4::SetUnits()
{
    KUnitSettings held;
    held.system = m_sheet.HeldUnits();
    held.sizeUnit = m_sheet.HeldUnitSize();
    ui->labelSymbolHeight->setText(QString::fromStdString(
        UnitField::Caption(LoadStr(StrId::FontSize), UnitField::UnitName(held, UnitKind::Size))));
    // The size is held in tenths of a millimetre in one byte: the arrows stop
    // at 25.5 mm, or 1.00 in.
    const bool inch = m_sheet.HeldUnits() == kUnitsInch;
    const float scale = inch ? 100 : 10;
    m_symbol.SetScale(scale, inch ? "%2.2f" : "%2.1f");
    const float max = CParam4Model::SymbolHeightMax(m_sheet.HeldUnits());
    // Arrow positions are the size times the scale: 25.5 mm gives 25.5 * 10 + 0.5 = 255.5, cut to
    // 255. The added half keeps a product just below a whole number from losing a step. In
    // millimetres the arrows start at 30, which is 3.0 mm.
    m_symbol.SetSpinRange(inch ? 0 : 30, static_cast<int>(max * scale + 0.5f));
    m_symbol.Edit()->setMaxLength(5);
}

bool CParam4::DoDataExchange(bool save)
{
    if (save) {
        m.m_strPrintScale = ui->comboScale->currentText().toStdString();
        m.m_bComplectCart = ui->checkComplectCart->isChecked();
        m.m_bComplectMar = ui->checkComplectMar->isChecked();
        m.m_bComplectMark = ui->checkComplectMark->isChecked();
        m.m_bComplectSpecCart = ui->checkComplectSpecCart->isChecked();
        m.m_bComplectCartRecv = ui->checkComplectCartRecv->isChecked();
        m.m_nCountCartIndex = ui->comboCountCart->currentIndex();
        // Read gets the held size as its starting value, and works on a copy so that a failed read
        // leaves the size in m as it was.
        float size = m.m_fSymbolHeight;
        if (!m_symbol.Read(&size)) return false;
        m.m_fSymbolHeight = size;
        // CheckValues tests the size in m, so it can only run after the new size is stored there.
        if (!CheckValues(true)) return false;
        return true;
    }
    SetUnits();
    {
        // setCurrentText emits editTextChanged, which would mark the page as modified while it is
        // only being filled.
        const QSignalBlocker block(ui->comboScale);
        ui->comboScale->setCurrentText(QString::fromStdString(m.m_strPrintScale));
    }
    ui->checkComplectCart->setChecked(m.m_bComplectCart);
    ui->checkComplectMar->setChecked(m.m_bComplectMar);
    ui->checkComplectMark->setChecked(m.m_bComplectMark);
    ui->checkComplectSpecCart->setChecked(m.m_bComplectSpecCart);
    ui->checkComplectCartRecv->setChecked(m.m_bComplectCartRecv);
    ui->comboCountCart->setCurrentIndex(m.m_nCountCartIndex);
    m_symbol.Show(m.m_fSymbolHeight);
    Enable();
    return true;
}

void CParam4::Enable()
{
    ui->label1to->setEnabled(!CParam4Model::IsMaximumScale(ui->comboScale->currentText().toStdString()));
    const bool outlines = m.OutlinesAvailable();
    ui->labelCountCart->setEnabled(outlines);
    ui->comboCountCart->setEnabled(outlines);
    ui->checkComplectCartRecv->setEnabled(outlines);
    ui->labelSymbolHeight->setEnabled(m.m_bComplectMark);
    m_symbol.SetEnabled(m.m_bComplectMark);
}

// Tests the value held in m, not the text of the field. Without report it has no visible effect,
// so the sheet can use it to look for a page that refuses.
bool CParam4::CheckValues(bool report)
{
    if (m.SymbolHeightInRange(m_sheet.HeldUnits())) return true;
    if (report) {
        KRangeMessageCaption(StrId::MsgValueRange, StrId::Options, 0.0,
                             CParam4Model::SymbolHeightMax(m_sheet.HeldUnits()),
                             MsgIcon::Exclamation);
        // Enable leaves the field disabled when m_bComplectMark is off, and a disabled widget
        // cannot take the focus.
        m_symbol.Edit()->setEnabled(true);
        m_symbol.Select();
    }
    return false;
}

// Edits six sizes that are not part of m. Cancel changes nothing; OK stores them and calls
// WriteParam at once, without waiting for OnApply.
void CParam4::OnSymbolSize()
{
    CFontDlg dlg;
    dlg.m_nUnit = m_db.m_nUnits;
    const std::array<float, 6> sizes = CParam4Model::FontSizes(m_db);
    // The pointers pair the dialog's fields with the array by position, so their order has to
    // match that of FontSizes and StoreFontSizes.
    float* members[6] = {&dlg.m_fSymbCartHeader, &dlg.m_fSymbDetNumb, &dlg.m_fSymbDetSizes,
                         &dlg.m_fSymbDocHeader, &dlg.m_fSymbDocText, &dlg.m_fSymbTableHeader};
    for (size_t i = 0; i < 6; ++i) *members[i] = sizes[i];
    if (dlg.DoModal() != IDOK) return;
    std::array<float, 6> chosen{};
    for (size_t i = 0; i < 6; ++i) chosen[i] = *members[i];
    CParam4Model::StoreFontSizes(chosen, m_db);
    m_db.WriteParam();
    SetModified(true);
}

// Spreads the stored item bits over the dialog's ticks and, after OK, packs them again. Like the
// font sizes, the result goes to the database at once.
void CParam4::OnStructPrint()
{
    CParamStructPrintDlg dlg;
    const CPrintSettings s = CPrintSettings::FromParams(m_db);
    dlg.m_nNumberPos = static_cast<uint8_t>(s.places.number);
    dlg.m_nNamePos = static_cast<uint8_t>(s.places.name);
    dlg.m_nSizePos = static_cast<uint8_t>(s.places.sizes);
    dlg.m_bNumbers = s.Shows(kItemNumbers);
    dlg.m_bSizes = s.Shows(kItemSizes);
    dlg.m_bNames = s.Shows(kItemNames);
    dlg.m_bEdges = s.Shows(kItemEdges);
    dlg.m_bMaterial = s.Shows(kItemMaterial);
    dlg.m_bFiber = s.Shows(kItemFiber);
    dlg.m_bScale = s.Shows(kItemScale);
    dlg.m_bSheetSizes = s.Shows(kItemSheetSizes);
    dlg.m_bRests = s.Shows(kItemRests);
    if (dlg.DoModal() != IDOK) return;
    // The mask is built from zero, so an item without a tick loses its bit. With only numbers and
    // names ticked it ends as kItemNumbers | kItemNames.
    uint16_t items = 0;
    const std::pair<int, PrintItem> ticks[] = {
        {dlg.m_bNumbers, kItemNumbers},   {dlg.m_bSizes, kItemSizes}, {dlg.m_bNames, kItemNames},
        {dlg.m_bEdges, kItemEdges},       {dlg.m_bMaterial, kItemMaterial}, {dlg.m_bFiber, kItemFiber},
        {dlg.m_bScale, kItemScale},       {dlg.m_bSheetSizes, kItemSheetSizes}, {dlg.m_bRests, kItemRests},
    };
    for (const auto& [on, bit] : ticks)
        if (on) items = static_cast<uint16_t>(items | bit);
    CPrintPlaces places;
    places.number = dlg.m_nNumberPos;
    places.name = dlg.m_nNamePos;
    places.sizes = dlg.m_nSizePos;
    CParam4Model::StoreDataOutput(items, places, m_db);
    m_db.WriteParam();
    SetModified(true);
}

// A field that cannot be read or a value out of range stops here, before m.Apply has touched the
// database.
bool CParam4::OnApply()
{
    if (!UpdateData(true) || !m.Apply(m_db)) return false;
    return CPropertyPage::OnApply();
}
