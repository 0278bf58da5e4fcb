// Build tool: renders the program icon's SVG to PNG files at the sizes the
// window system asks a window's icon in, so that the program loads four
// small pictures at start-up instead of rendering the artwork. The pictures
// are rendered as the program renders its SVG artwork (toolkit/SvgArt.cpp).
//
//   rendericon ICON.svg OUTDIR SIZE...   writes OUTDIR/<name>-SIZE.png
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: rendericon ICON.svg OUTDIR SIZE...\n");
        return 2;
    }
    const QString svg = QString::fromLocal8Bit(argv[1]);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "rendericon: cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    for (int i = 3; i < argc; ++i) {
        const int side = std::atoi(argv[i]);
        QSize pixels = renderer.defaultSize();
        pixels.scale(side, side, Qt::KeepAspectRatio);
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        const QString file =
            out.filePath(QString("%1-%2.png").arg(QFileInfo(svg).completeBaseName()).arg(side));
        if (!image.save(file, "PNG")) {
            std::fprintf(stderr, "rendericon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
