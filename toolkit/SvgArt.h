#pragma once
#include <QIcon>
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
// ratio kept, at the screen's pixel ratio.
QPixmap renderSvg(const QString& path, QSize size);

// An icon holding the picture at each of these sizes (in logical pixels),
// which the window system then takes as they are.
QIcon renderSvgIcon(const QString& path, const QList<int>& sizes);

// The sizes the X window system asks a window's icon in.
inline const QList<int> windowIconSizes{16, 32, 64, 128};

// The program icon at those sizes, from the pictures rendered while building
// (resources/rendericon.cpp); rendered here should any be missing.
QIcon programIcon();

} // namespace hb
