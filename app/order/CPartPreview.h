#pragma once
// The white drawing area of the article editor and the edges of parts
// dialog: one part in proportion, 5 pixels off the left and bottom edges,
// filled with its fibre's brush, edged sides as lines 5 pixels inside.
#include <QFrame>
#include <array>

class CVornakApp;

class CPartPreview : public QFrame {
    Q_OBJECT
public:
    explicit CPartPreview(QWidget* parent = nullptr);
    // The pens and brushes of the application; without them plain lines.
    void SetApp(const CVornakApp* app) { m_app = app; }
    void SetPart(float length, float width, int fibre, std::array<bool, 4> edged);
    void Clear();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const CVornakApp* m_app = nullptr;
    bool m_bPart = false;
    float m_fLength = 0;
    float m_fWidth = 0;
    int m_nFibre = 0;
    std::array<bool, 4> m_edged{};
};
