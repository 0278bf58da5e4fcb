// Build tool: renders SVG artwork at the sizes the program asks for while it
// starts (the program icon at the window system's icon sizes, the lamps, the
// colour frame's arrow), so that start-up copies ready pixels instead of
// parsing and rendering the artwork. The pictures are rendered as the
// program renders its SVG artwork (toolkit/SvgArt.cpp) and stored in the
// raw form that toolkit/SvgArt.cpp reads back: two 32-bit words, the width
// and height in pixels, then the rows of a QImage in ARGB32 premultiplied.
//
//   rendericon OUTDIR ART.svg:WIDTHxHEIGHT...
//       writes OUTDIR/<name>-WIDTHxHEIGHT.argb, the picture fitted in that box
//   rendericon --png OUTDIR ART.svg:WIDTHxHEIGHT...
//       writes OUTDIR/<name>-<w>x<h>.png, the picture fitted in that box and
//       named by its own size in pixels: the artwork of a program built with
//       a Qt that has no Qt Svg (toolkit/SvgArt.h), rendered on the build
//       machine with its Qt Svg
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdint>
#include <cstdio>

namespace {

bool writeRaw(const QImage& image, const QString& file) {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const std::uint32_t size[2] = {std::uint32_t(image.width()), std::uint32_t(image.height())};
    bool ok = out.write(reinterpret_cast<const char*>(size), sizeof size) == qint64(sizeof size);
    for (int y = 0; ok && y < image.height(); ++y)
        ok = out.write(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4) ==
             image.width() * 4;
    return ok;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bool png = argc > 1 && QByteArray(argv[1]) == "--png";
    const int first = png ? 2 : 1;
    if (argc < first + 2) {
        std::fprintf(stderr, "usage: rendericon [--png] OUTDIR ART.svg:WIDTHxHEIGHT...\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[first]));
    for (int i = first + 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const int colon = arg.lastIndexOf(':');
        const QStringList box = arg.mid(colon + 1).split('x');
        const int width = box.value(0).toInt(), height = box.value(1).toInt();
        if (colon < 0 || box.size() != 2 || width <= 0 || height <= 0) {
            std::fprintf(stderr, "rendericon: not ART.svg:WIDTHxHEIGHT: %s\n", argv[i]);
            return 2;
        }
        const QString svg = arg.left(colon);
        QSvgRenderer renderer(svg);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "rendericon: cannot read %s\n", qPrintable(svg));
            return 1;
        }
        QSize pixels = renderer.defaultSize();
        pixels.scale(width, height, Qt::KeepAspectRatio);
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        const QString name = QFileInfo(svg).completeBaseName();
        const QString file =
            png ? out.filePath(QString("%1-%2x%3.png").arg(name).arg(image.width()).arg(image.height()))
                : out.filePath(QString("%1-%2x%3.argb").arg(name).arg(width).arg(height));
        if (!(png ? image.save(file, "PNG") : writeRaw(image, file))) {
            std::fprintf(stderr, "rendericon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
