// The yardstick of the benchmark: a plain Qt Widgets program doing the same
// kind of work as Huebreaker and nothing more. A main window with a menu bar,
// about 140 small coloured boxes like the board and a time label, and on
// request one or two modeless dialogs. No timer runs: idle, it waits.
//
//   minimal [--dialogs N]
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstring>

namespace {

class Box : public QWidget {
public:
    Box(QWidget* parent, QColor colour) : QWidget(parent), colour_(colour) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), colour_);
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    QColor colour_;
};

void addMenus(QMainWindow& window) {
    const char* const menus[][6] = {
        {"&Game", "&Start Game", "&Quit Game", "&New Game...", "&Best Times...", "E&xit"},
        {"&Options", "Game &Colours", "&Form Colours", "&Game Aids", "&Miscellaneous", ""},
        {"&Help", "&Help...", "&About...", "", "", ""}};
    for (const auto& m : menus) {
        QMenu* menu = window.menuBar()->addMenu(m[0]);
        for (int i = 1; i < 6 && *m[i]; ++i)
            menu->addAction(m[i]);
    }
}

// Ten rows of six boxes, ten mark panels of six, a code row and a colour
// frame of eight: 134 boxes, laid out like the board.
void addBoard(QWidget* board) {
    const QColor palette[] = {Qt::black, Qt::red,   Qt::yellow,          Qt::green,
                              Qt::blue,  Qt::white, QColor(255, 128, 0), Qt::magenta};
    for (int row = 0; row < 10; ++row)
        for (int i = 0; i < 6; ++i) {
            (new Box(board, Qt::gray))->setGeometry(20 + 30 * i, 20 + 34 * row, 24, 24);
            (new Box(board, Qt::darkGreen))
                ->setGeometry(220 + 14 * (i % 3), 22 + 34 * row + 12 * (i / 3), 10, 10);
        }
    for (int i = 0; i < 6; ++i)
        (new Box(board, palette[i]))->setGeometry(20 + 30 * i, 370, 24, 24);
    for (int i = 0; i < 8; ++i)
        (new Box(board, palette[i]))->setGeometry(300, 20 + 30 * i, 24, 24);
}

QDialog* openDialog(QWidget* owner, int n) {
    auto* dialog = new QDialog(owner, Qt::Tool);
    dialog->setWindowTitle(QString("Minimal dialog %1").arg(n));
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(new QLabel("A modeless dialog.", dialog));
    layout->addWidget(new QPushButton("Close", dialog));
    dialog->move(80 + 140 * n, 80 + 40 * n);
    dialog->show();
    return dialog;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    int dialogs = 0;
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "--dialogs") && i + 1 < argc)
            dialogs = std::atoi(argv[++i]);

    QMainWindow window;
    window.setWindowTitle("Minimal");
    addMenus(window);
    auto* board = new QWidget(&window);
    board->setAutoFillBackground(true);
    board->setFixedSize(400, 420);
    addBoard(board);
    auto* time = new QLabel("00:00:00", board);
    time->setGeometry(300, 300, 80, 20);
    window.setCentralWidget(board);
    window.show();
    for (int n = 0; n < dialogs; ++n)
        openDialog(&window, n);
    return QApplication::exec();
}
