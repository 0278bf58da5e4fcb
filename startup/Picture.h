#pragma once
#include <QImage>
#include <QString>
#include <QWidget>

#ifndef HB_ART_WITHOUT_SVG
class QSvgRenderer;
#endif

namespace hb {

// An image control: an SVG picture stretched to the control and drawn at the
// screen's pixel density, so it stays sharp at any scale. Built without Qt
// Svg, it draws the picture the build rendered nearest that size
// (toolkit/SvgArt.h). Reports clicks and
// double-clicks the way the windows use them: a double-click reports one
// click (its first) and then the double-click, never a second click.
class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(const QString& resource, QWidget* parent = nullptr);
    void setResource(const QString& resource);
    QString resource() const { return resource_; }
    // A thin dark line around the picture.
    void setBordered(bool bordered);

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString resource_;
#ifdef HB_ART_WITHOUT_SVG
    // The artwork at the size last drawn, in pixels.
    QImage drawn_;
#else
    QSvgRenderer* renderer_;
#endif
    bool bordered_ = false;
    bool pressed_ = false;
    bool releaseEndsDoubleClick_ = false;
};

} // namespace hb
