/*
 * Draws SVG files into transparent pixmaps through one helper, which takes a parsed renderer so
 * that several sizes share one parse. A file that fails to load gives a null pixmap or an empty
 * icon. The program icon tries ready-made PNGs first.
 */
#include "SvgArt.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

namespace hb {

namespace {

QPixmap render(QSvgRenderer& renderer, QSize size) {
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QSize pixels = renderer.defaultSize();
    // Fits the picture inside the box in device pixels: a 200x100 drawing asked for at 32x32 with
    // ratio 2 becomes 64x32.
    pixels.scale(size * ratio, Qt::KeepAspectRatio);
    if (pixels.isEmpty())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

QPixmap renderSvg(const QString& path, QSize size) {
    QSvgRenderer renderer(path);
    return renderer.isValid() ? render(renderer, size) : QPixmap();
}

QIcon renderSvgIcon(const QString& path, const QList<int>& sizes) {
    QSvgRenderer renderer(path);
    QIcon icon;
    if (!renderer.isValid())
        return icon;
    for (int s : sizes)
        icon.addPixmap(render(renderer, QSize(s, s)));
    return icon;
}

QIcon programIcon() {
    QIcon icon;
    for (int s : windowIconSizes) {
        const QPixmap picture(QString(":/icons/huebreaker-%1.png").arg(s));
        // One missing size drops the pictures already added, so the icon never mixes both sources.
        if (picture.isNull())
            return renderSvgIcon(":/huebreaker.svg", windowIconSizes);
        icon.addPixmap(picture);
    }
    return icon;
}

} // namespace hb
