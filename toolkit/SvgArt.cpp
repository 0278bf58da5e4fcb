/*
 * Turns a piece of artwork and a box in logical pixels into a pixmap, and several such boxes into
 * one icon. A request looks first for a raster stored in the resources for that very box, and a
 * null pixmap from that lookup sends it on to rendering. How rendering works is chosen at compile
 * time: either Qt Svg parses and paints the file, or the nearest stored PNG is scaled. Both ways
 * fit the artwork's proportions into the box in device pixels, then tag the pixmap with the
 * screen's ratio so that it keeps its logical size.
 */
#include "SvgArt.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QString>
#ifdef HB_ART_WITHOUT_SVG
#include <QDir>
#include <QHash>
#include <QList>
#else
#include <QSvgRenderer>
#endif
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace hb {

namespace {

// Without an application object there is no screen ratio to ask for, so one device pixel per
// logical pixel is assumed.
qreal pixelRatio() {
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

#ifdef HB_ART_WITHOUT_SVG
// The pictures the build rendered of one piece of artwork, smallest first.
struct Pictures {
    QList<QSize> sizes;
    QStringList files;
};

// Named <artwork>-<width>x<height>.png under :/pictures.
Pictures picturesOf(const QString& path) {
    // Keyed by base name, without the directory. Artwork that has no pictures is remembered too,
    // as an empty entry, so the resource directory is not listed again for it.
    static QHash<QString, Pictures> known;
    const QString name = QFileInfo(path).completeBaseName();
    const auto found = known.constFind(name);
    if (found != known.constEnd())
        return *found;
    Pictures pictures;
    if (path.startsWith(QLatin1String(":/"))) {
        const QString prefix = name + u'-';
        QList<std::pair<QSize, QString>> list;
        for (const QString& file : QDir(QStringLiteral(":/pictures")).entryList({prefix + "*.png"}, QDir::Files)) {
            // For artwork "a", "a-32x16.png" leaves "32x16" once prefix and extension are cut,
            // giving 32 by 16. The wildcard also lets "a-b-32x16.png" through, but "b-32" is no
            // number, so that file is skipped.
            const QStringList box = file.mid(prefix.size()).chopped(4).split(u'x');
            bool wide = false, high = false;
            const QSize size(box.value(0).toInt(&wide), box.value(1).toInt(&high));
            if (box.size() == 2 && wide && high)
                list.append({size, QStringLiteral(":/pictures/") + file});
        }
        // The order by area matters: naturalSize() takes the last entry as the largest, and
        // prerenderedArt() stops at the first that is big enough.
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
            return qint64(a.first.width()) * a.first.height() < qint64(b.first.width()) * b.first.height();
        });
        for (const auto& [size, file] : list) {
            pictures.sizes << size;
            pictures.files << file;
        }
    }
    known.insert(name, pictures);
    return pictures;
}

// The artwork's own proportions, which its largest picture has most exactly.
QSize naturalSize(const QString& path) {
    const Pictures pictures = picturesOf(path);
    return pictures.sizes.isEmpty() ? QSize() : pictures.sizes.last();
}

QPixmap render(const QString& path, QSize size) {
    const qreal ratio = pixelRatio();
    QSize pixels = naturalSize(path);
    // Artwork of 128x64 in a 32x32 box at ratio 2 is fitted into 64x64 and becomes 64x32 pixels,
    // which is 32x16 logical.
    pixels.scale(size * ratio, Qt::KeepAspectRatio);
    if (pixels.isEmpty())
        return {};
    QPixmap pixmap = QPixmap::fromImage(prerenderedArt(path, pixels));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}
#else
QPixmap render(QSvgRenderer& renderer, QSize size) {
    const qreal ratio = pixelRatio();
    QSize pixels = renderer.defaultSize();
    pixels.scale(size * ratio, Qt::KeepAspectRatio);
    if (pixels.isEmpty())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and the parts the artwork leaves unpainted must be
    // transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    // Painting has to be finished before the image is turned into a pixmap.
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}
#endif

// The picture the build rendered of this artwork for this box, in the form
// resources/rendericon.cpp writes: width and height, then the rows.
QPixmap prerendered(const QString& path, QSize size) {
    // The file name carries the logical box alone, so the stored pixels fit only a screen ratio of
    // 1.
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
    // The picture may be smaller than the box, since its proportions are kept, but never larger.
    // The length must match exactly: 16x16 needs 8 + 16 * 16 * 4 = 1032 bytes.
    if (width <= 0 || height <= 0 || width > size.width() || height > size.height() ||
        data.size() != qsizetype(sizeof dimensions) + qsizetype(width) * height * 4)
        return {};
    // This image only borrows the bytes, so `data` must live until the copy below is made.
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

#ifdef HB_ART_WITHOUT_SVG
QImage prerenderedArt(const QString& path, QSize pixels) {
    const Pictures pictures = picturesOf(path);
    if (pictures.sizes.isEmpty() || pixels.isEmpty())
        return {};
    qsizetype chosen = pictures.sizes.size() - 1;
    // With pictures of 16, 32 and 64 pixels square, a request for 20x20 takes the 32 and shrinks
    // it, while 100x100 keeps the 64 and enlarges it.
    for (qsizetype i = 0; i < pictures.sizes.size(); ++i)
        if (pictures.sizes[i].width() >= pixels.width() && pictures.sizes[i].height() >= pixels.height()) {
            chosen = i;
            break;
        }
    const QImage picture = QImage(pictures.files[chosen]).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull() || picture.size() == pixels)
        return picture;
    // The result has exactly the size asked for; render() has already worked the proportions into
    // it.
    return picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QPixmap renderSvgAfresh(const QString& path, QSize size) {
    return render(path, size);
}
#else
QPixmap renderSvgAfresh(const QString& path, QSize size) {
    QSvgRenderer renderer(path);
    return renderer.isValid() ? render(renderer, size) : QPixmap();
}
#endif

QIcon renderSvgIcon(const QString& path, const QList<int>& sizes) {
    QIcon icon;
    QList<QPixmap> pictures;
    // Stays parallel to `sizes`: a null entry marks a size that still has to be rendered.
    for (int s : sizes)
        pictures << prerendered(path, QSize(s, s));
#ifdef HB_ART_WITHOUT_SVG
    if (naturalSize(path).isEmpty())
        return icon;
    for (qsizetype i = 0; i < sizes.size(); ++i)
        if (pictures[i].isNull())
            pictures[i] = render(path, QSize(sizes[i], sizes[i]));
#else
    if (std::any_of(pictures.begin(), pictures.end(), [](const QPixmap& p) { return p.isNull(); })) {
        // One parse of the file for every size the build did not render.
        QSvgRenderer renderer(path);
        if (!renderer.isValid())
            return icon;
        for (qsizetype i = 0; i < sizes.size(); ++i)
            if (pictures[i].isNull())
                pictures[i] = render(renderer, QSize(sizes[i], sizes[i]));
    }
#endif
    for (const QPixmap& picture : pictures)
        icon.addPixmap(picture);
    return icon;
}

QIcon programIcon() {
    return renderSvgIcon(QStringLiteral(":/huebreaker.svg"), windowIconSizes);
}

} // namespace hb
