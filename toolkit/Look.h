#pragma once
// What the windows share in their look: the design fonts and coloured text.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <optional>

class QLabel;
class QWidget;

namespace hb {

// The window fonts by their design names. "Arial" resolves to its metric
// twin where it is not installed.
QFont arialFont(double pointSize, bool bold = false, bool italic = false);
// "Arial Narrow" where installed, else its metric twin Liberation Sans
// Narrow, else Arial condensed.
QFont arialNarrowFont(double pointSize, bool bold = false, bool italic = false);

void setTextColour(QWidget* widget, const QColor& colour);
// The object name of a member of an indexed group: "code(0)", "guessRow3(2)".
QString indexed(const QString& name, int index);
// A label with its object name, face and text colour.
QLabel* colouredLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                      const QColor& colour);
// A label with its object name and text, placed in twips and aligned; it
// keeps its parent's face unless given one.
QLabel* placedLabel(QWidget* parent, const QString& name, const QString& text, const QRect& twips,
                    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter,
                    const std::optional<QFont>& font = std::nullopt);

} // namespace hb
