/*
 * Asks the player through modal Qt dialogs and translates between the core's types and Qt's: texts
 * go through coreText(), button results become the core's answers, and colours are converted both
 * ways. Plain and spoken message boxes share one path, and each call blocks until its dialog
 * closes.
 */
#include "QtQuestions.h"

#include "SystemColours.h"
#include "Translations.h"

#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QMessageBox>

namespace hb {

int QtQuestions::messageBox(const std::string& text, int style, const std::string& title) {
    return messageBoxSpoken(text, style, title, std::string());
}

int QtQuestions::messageBoxSpoken(const std::string& text, int style, const std::string& title,
                                  const std::string& spoken) {
    QMessageBox box(QApplication::activeWindow());
    box.setObjectName("messageBox");
    // Above the dialogs that keep themselves in front, so it can be answered.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // The core's messages come in English: a marked one is shown in the
    // player's language, one built from pieces already is.
    box.setWindowTitle(coreText(title));
    box.setText(coreText(text));
    if (!spoken.empty()) {
        const QString told = coreText(spoken);
        box.setAccessibleDescription(told);
        // Qt's own name for the label inside a message box; if no label answers to it, the box's
        // description still carries the spoken text.
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            label->setAccessibleName(box.text() + QLatin1Char('\n') + told);
    }
    // The low four bits of style choose the buttons and the next four the icon: 0x24 splits into
    // 0x04 and 0x20.
    const int buttons = style & 0x0F;
    const int icon = style & 0xF0;
    box.setIcon(icon == styleInformation ? QMessageBox::Information : QMessageBox::NoIcon);
    if (buttons == styleYesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int result = box.exec();
    switch (result) {
    case QMessageBox::Yes: return answerYes;
    case QMessageBox::No: return answerNo;
    // Any other result counts as no on a yes/no question, so only an explicit Yes agrees to
    // something.
    default: return buttons == styleYesNo ? answerNo : answerOk;
    }
}

const Wording& QtQuestions::wording() const {
    return shownWording();
}

std::optional<ColourValue> QtQuestions::chooseColour(ColourValue initial) {
    QColorDialog chooser(toQColor(initial), QApplication::activeWindow());
    chooser.setObjectName("theCommonDialog");
    chooser.setWindowFlag(Qt::WindowStaysOnTopHint);
    // A cancelled chooser gives no value, which callers can tell from picking the initial colour
    // again.
    if (chooser.exec() != QDialog::Accepted)
        return std::nullopt;
    const QColor chosen = chooser.selectedColor();
    if (!chosen.isValid())
        return std::nullopt;
    return fromQColor(chosen);
}

} // namespace hb
