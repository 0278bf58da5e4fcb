#include "SystemColours.h"

#include <QApplication>
#include <QPalette>

namespace hb {

namespace {

// Indices of the classic desktop system colours, mapped to the closest role
// of Qt's palette.
QColor systemColourFor(int index) {
    const QPalette p = QApplication::palette();
    switch (index) {
    case 0: return p.color(QPalette::Mid);              // scroll bar
    case 1: return p.color(QPalette::Dark);             // desktop
    case 2: return p.color(QPalette::Active, QPalette::Highlight);   // active caption
    case 3: return p.color(QPalette::Inactive, QPalette::Highlight); // inactive caption
    case 4: return p.color(QPalette::Window);           // menu
    case 5: return p.color(QPalette::Base);             // window
    case 6: return p.color(QPalette::Shadow);           // window frame
    case 7: return p.color(QPalette::WindowText);       // menu text
    case 8: return p.color(QPalette::Text);             // window text
    case 9: return p.color(QPalette::Active, QPalette::HighlightedText); // caption text
    case 10: return p.color(QPalette::Mid);             // active border
    case 11: return p.color(QPalette::Mid);             // inactive border
    case 12: return p.color(QPalette::Dark);            // application workspace
    case 13: return p.color(QPalette::Highlight);
    case 14: return p.color(QPalette::HighlightedText);
    case 15: return p.color(QPalette::Button);          // button face
    case 16: return p.color(QPalette::Dark);            // button shadow
    case 17: return p.color(QPalette::Disabled, QPalette::Text); // grey text
    case 18: return p.color(QPalette::ButtonText);
    case 19: return p.color(QPalette::Inactive, QPalette::WindowText);
    case 20: return p.color(QPalette::Light);           // button highlight
    case 21: return p.color(QPalette::Shadow);          // 3-D dark shadow
    case 22: return p.color(QPalette::Midlight);        // 3-D light
    case 23: return p.color(QPalette::ToolTipText);
    case 24: return p.color(QPalette::ToolTipBase);     // info background: the board's cream
    default: return p.color(QPalette::Window);
    }
}

} // namespace

QColor toQColor(ColourValue value) {
    if (isSystemColour(value))
        return systemColourFor(systemColourIndex(value));
    return QColor(redOf(value), greenOf(value), blueOf(value));
}

ColourValue fromQColor(const QColor& colour) {
    return rgbColour(colour.red(), colour.green(), colour.blue());
}

} // namespace hb
