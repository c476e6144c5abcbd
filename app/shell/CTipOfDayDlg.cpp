/*
 * Shows one tip at a time and carries the start-up choice between the check box and m_tips, which
 * holds the lasting state. UpdateData copies from m_tips to the widgets only; the two button
 * handlers take the box's state back themselves before they call into m_tips.
 */
#include "CTipOfDayDlg.h"
#include "RcrStringIds.h"

#include <QIcon>
#include <QPushButton>

#include "KPlatform.h"
#include "ui_CTipOfDayDlg.h"


CTipOfDayDlg::CTipOfDayDlg(QWidget* parent, const std::string& tipsFile)
    : QDialog(parent), m_tips(tipsFile), ui(new Ui::CTipOfDayDlg)
{
    ui->setupUi(this);
    setWindowTitle(QString::fromStdString(LoadStr(StrId::TipOfDayTitle)));
    ui->heading->setText(QString::fromStdString(LoadStr(StrId::TipHeading)));
    QFont heading = ui->heading->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    ui->heading->setFont(heading);
    ui->picture->setPixmap(QIcon(QStringLiteral(":/icons/bitmap341.svg")).pixmap(40, 40));
    // The tip stands on white, as on a page.
    QPalette white = ui->frameTip->palette();
    white.setColor(QPalette::Window, Qt::white);
    ui->frameTip->setPalette(white);
    ui->buttonNext->setEnabled(m_tips.HasFile());
    connect(ui->buttonNext, &QPushButton::clicked, this, &CTipOfDayDlg::OnNextTip);
    connect(ui->buttonClose, &QPushButton::clicked, this, &CTipOfDayDlg::OnOK);
    UpdateData();
}

CTipOfDayDlg::~CTipOfDayDlg() = default;

// Esc ends the dialog through reject(), so it comes back as IDCANCEL.
int CTipOfDayDlg::DoModal() { return exec() == QDialog::Accepted ? IDOK : IDCANCEL; }

void CTipOfDayDlg::UpdateData()
{
    ui->checkStartup->setChecked(m_tips.m_bStartup);
    ui->tip->setText(QString::fromStdString(m_tips.m_strTip));
}

void CTipOfDayDlg::OnNextTip()
{
    // Taken over first, since UpdateData below sets the box from m_tips and would otherwise undo a
    // tick the user has just made.
    m_tips.m_bStartup = ui->checkStartup->isChecked();
    m_tips.OnNextTip();
    UpdateData();
}

// Only "Close" stores the start-up choice; Esc leaves it as it was.
void CTipOfDayDlg::OnOK()
{
    m_tips.m_bStartup = ui->checkStartup->isChecked();
    m_tips.OnOK();
    accept();
}
