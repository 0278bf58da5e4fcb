#pragma once
// Texts against the room their controls give them.
//
// The windows are laid out for their English texts. A translation may be
// longer: a window then widens, from its English layout, until every text
// fits, and nothing ever becomes smaller than it is in English. The same
// measures tell a test which text does not fit and which access keys clash.
#include <QList>
#include <QString>

class QWidget;

namespace hb {

struct TextMisfit {
    QWidget* control = nullptr;
    QString text;
    int needed = 0;    // pixels the text needs, across (or down, for wrapped text)
    int available = 0; // pixels the control gives it
    bool operator==(const TextMisfit&) const = default;
};

// Every text shown in `root` and the controls below it that its control
// cuts: labels (wrapped ones by their height), buttons, check boxes, group
// box titles, combo box entries, line edits, the headings of lists and the
// titles and items of menu bars and menus. Hidden controls count too: a
// window shows them later.
QList<TextMisfit> textMisfits(QWidget* root);

// The access keys (&) that are given twice in one window, or in one menu,
// as "window or menu: key x: text, text".
QStringList accessKeyClashes(QWidget* root);

// Widens a window of fixed geometry until its texts fit: the positions and
// widths of its controls across are scaled by one factor, from what they
// were when first fitted, so that neighbours keep their order and distance;
// pictures and coloured boxes keep their width and move with their centre.
// Heights are kept. Only while a translation is installed: the English
// program is laid out as it always was. Call again after texts change; the
// window never becomes narrower than it was.
void fitTextsAndGrow(QWidget* window);

// The factor across that fitTextsAndGrow gives at most: a text that needs
// more stays cut, and the tests report it.
inline constexpr double largestWidening = 2.0;

} // namespace hb
