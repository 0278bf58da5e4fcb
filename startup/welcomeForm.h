#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace hb {

struct Services;

// Greets the player on the first run of this version; closing it, by
// Continue or by the close box, opens the splash screen.
class WelcomeForm : public QDialog {
    Q_OBJECT
public:
    explicit WelcomeForm(Services& services);

public slots:
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    void unload();

    Services& services_;
    bool unloaded_ = false;
    QLabel* welcomeLabel1_;
    QLabel* welcomeLabel2_;
    QPushButton* continueButton_;
};

} // namespace hb
