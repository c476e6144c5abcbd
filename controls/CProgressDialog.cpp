#include "CProgressDialog.h"

#include <QCoreApplication>
#include <QProgressBar>

#include "ui_CProgressDialog.h"

CProgressDialog::CProgressDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_ui(std::make_unique<Ui::CProgressDialog>())
{
    m_ui->setupUi(this);
    m_Progress = m_ui->m_Progress;
    setModal(false);
}

CProgressDialog::~CProgressDialog() = default;

bool CProgressDialog::Create()
{
    UpdateData(false);
    show();
    Paint();
    return isVisible();
}

void CProgressDialog::UpdateData(bool saveAndValidate)
{
    if (saveAndValidate) return;
    m_ui->m_stMessage->setText(QString::fromStdString(m_strMessage));
    m_ui->m_stPercent->setText(QString::fromStdString(m_strPercent));
    Paint();
}

void CProgressDialog::Paint()
{
    if (!isVisible()) return;
    // The owner works on this thread between updates: paint now, and let no
    // user input through (the window has none it could act on).
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CProgressDialog::SetMessage(const std::string& text)
{
    m_strMessage = text;
    UpdateData(false);
}

void CProgressDialog::SetPercent(const std::string& text)
{
    m_strPercent = text;
    UpdateData(false);
}

void CProgressDialog::SetRange(int lower, int upper)
{
    m_Progress->setRange(lower, upper);
    m_Progress->setValue(lower);
}

void CProgressDialog::SetStep(int step) { m_nStep = step; }

void CProgressDialog::StepIt()
{
    // A bar at its end starts again, as the platform's progress bar does.
    int value = m_Progress->value() + m_nStep;
    if (value > m_Progress->maximum()) value = m_Progress->minimum() + (value - m_Progress->maximum());
    m_Progress->setValue(value);
    Paint();
}
