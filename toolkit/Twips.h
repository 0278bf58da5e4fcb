#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

namespace hb {

// Layout is given in twips; 15 twips make one logical pixel and Qt scales
// logical pixels on high-density screens.
constexpr int twipsPerPixel = 15;

constexpr int px(double twips) { return static_cast<int>(twips / twipsPerPixel + (twips >= 0 ? 0.5 : -0.5)); }
inline QPoint pxPoint(double x, double y) { return {px(x), px(y)}; }
inline QSize pxSize(double w, double h) { return {px(w), px(h)}; }
inline QRect pxRect(double x, double y, double w, double h) { return {px(x), px(y), px(w), px(h)}; }
constexpr int twips(int pixels) { return pixels * twipsPerPixel; }

} // namespace hb
