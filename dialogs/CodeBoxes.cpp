/*
 * Makes a named box that stays hidden after addHiddenBox has placed it, until showCodeColour has
 * set its colour, symbol and accessible name, in that order, and shows it.
 */
#include "CodeBoxes.h"

#include "toolkit/ColourBox.h"
#include "toolkit/Twips.h"

namespace hb {

ColourBox* addHiddenBox(QWidget* parent, const QString& name, int left, int top, int size) {
    auto* box = new ColourBox(parent);
    box->setObjectName(name);
    box->setGeometry(pxRect(left, top, size, size));
    box->hide();
    return box;
}

void showCodeColour(ColourBox* box, ColourValue colour, int symbol, const QString& accessibleName) {
    box->setColour(colour);
    box->setSymbol(symbol);
    box->setAccessibleName(accessibleName);
    box->show();
}

} // namespace hb
