#include "SvgArt.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QString>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace hb {

namespace {

qreal pixelRatio() {
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

QPixmap render(QSvgRenderer& renderer, QSize size) {
    const qreal ratio = pixelRatio();
    QSize pixels = renderer.defaultSize();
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

// The picture the build rendered of this artwork for this box, in the form
// resources/rendericon.cpp writes: width and height, then the rows.
QPixmap prerendered(const QString& path, QSize size) {
    if (pixelRatio() != 1.0 || !path.startsWith(QLatin1String(":/")))
        return {};
    const QResource resource(QStringLiteral(":/prerendered/%1-%2x%3.argb")
                                 .arg(QFileInfo(path).completeBaseName())
                                 .arg(size.width())
                                 .arg(size.height()));
    if (!resource.isValid())
        return {};
    const QByteArray data = resource.uncompressedData();
    std::uint32_t dimensions[2] = {0, 0};
    if (data.size() < qsizetype(sizeof dimensions))
        return {};
    std::memcpy(dimensions, data.constData(), sizeof dimensions);
    const int width = int(dimensions[0]), height = int(dimensions[1]);
    if (width <= 0 || height <= 0 || width > size.width() || height > size.height() ||
        data.size() != qsizetype(sizeof dimensions) + qsizetype(width) * height * 4)
        return {};
    const QImage rows(reinterpret_cast<const uchar*>(data.constData()) + sizeof dimensions, width, height,
                      width * 4, QImage::Format_ARGB32_Premultiplied);
    // A pixmap of its own: the resource's bytes are not the pixmap's.
    return QPixmap::fromImage(rows.copy());
}

} // namespace

QPixmap renderSvg(const QString& path, QSize size) {
    if (QPixmap ready = prerendered(path, size); !ready.isNull())
        return ready;
    return renderSvgAfresh(path, size);
}

QPixmap renderSvgAfresh(const QString& path, QSize size) {
    QSvgRenderer renderer(path);
    return renderer.isValid() ? render(renderer, size) : QPixmap();
}

QIcon renderSvgIcon(const QString& path, const QList<int>& sizes) {
    QIcon icon;
    QList<QPixmap> pictures;
    for (int s : sizes)
        pictures << prerendered(path, QSize(s, s));
    if (std::any_of(pictures.begin(), pictures.end(), [](const QPixmap& p) { return p.isNull(); })) {
        // One parse of the file for every size the build did not render.
        QSvgRenderer renderer(path);
        if (!renderer.isValid())
            return icon;
        for (qsizetype i = 0; i < sizes.size(); ++i)
            if (pictures[i].isNull())
                pictures[i] = render(renderer, QSize(sizes[i], sizes[i]));
    }
    for (const QPixmap& picture : pictures)
        icon.addPixmap(picture);
    return icon;
}

QIcon programIcon() {
    return renderSvgIcon(QStringLiteral(":/huebreaker.svg"), windowIconSizes);
}

} // namespace hb
