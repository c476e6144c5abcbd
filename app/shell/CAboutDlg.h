#pragma once
// "About Korvo Q-Plan": the product's name and version, a notice and the
// maker's web address and mail addresses as links.
#include <QDialog>
#include <memory>

class CHyperLink;
namespace Ui {
class CAboutDlg;
}

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kInfoMail = "info@vettamo.example";
    static constexpr const char* kSupportMail = "support@vettamo.example";

    explicit CAboutDlg(QWidget* parent = nullptr);
    ~CAboutDlg() override;

    int DoModal();

    CHyperLink* m_linkWeb = nullptr;
    CHyperLink* m_linkInfo = nullptr;
    CHyperLink* m_linkSupport = nullptr;

private:
    std::unique_ptr<Ui::CAboutDlg> ui;
};
