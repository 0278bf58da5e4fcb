#pragma once
#include <QColor>
#include <QWidget>

namespace hb {

// A straight line between two points given in twips within its parent.
// The widget covers the line's extent (at least one pixel wide) and paints it.
class LineWidget : public QWidget {
    Q_OBJECT
public:
    explicit LineWidget(QWidget* parent = nullptr);
    void setLine(int x1, int y1, int x2, int y2);
    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }
    void setColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    QColor colour_ = Qt::black;
};

} // namespace hb
