#pragma once
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace hb {

// The program's SVG artwork rendered to pixmaps with one parse of the file
// each. A QIcon made from an SVG file parses it when made and again for every
// size asked of it, and the window system asks each window's icon at four
// sizes when the window is created: at start-up that was most of the time
// the artwork cost. The pictures are those QIcon would render: the aspect
// ratio kept, at the screen's pixel ratio. The pictures start-up asks for
// were rendered so while building (resources/rendericon.cpp) and are copied
// from there.
QPixmap renderSvg(const QString& path, QSize size);

// The same picture, rendered now even where the build rendered it.
QPixmap renderSvgAfresh(const QString& path, QSize size);

// An icon holding the picture at each of these sizes (in logical pixels),
// which the window system then takes as they are.
QIcon renderSvgIcon(const QString& path, const QList<int>& sizes);

// The sizes the X window system asks a window's icon in.
inline const QList<int> windowIconSizes{16, 32, 64, 128};

// The program icon at those sizes.
QIcon programIcon();

#ifdef HB_ART_WITHOUT_SVG
// Built without Qt Svg, the artwork comes as pictures rendered while
// building at a few sizes each (resources/CMakeLists.txt), and every picture
// above is made from them instead of the SVG.
//
// The artwork stretched to this size in pixels: the smallest picture of it
// at least this wide and high (or else the largest), scaled smoothly.
// Nothing for artwork the build did not render.
QImage prerenderedArt(const QString& path, QSize pixels);
#endif

} // namespace hb
