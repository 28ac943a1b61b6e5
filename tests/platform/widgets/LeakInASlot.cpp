#include <QApplication>
#include <QPushButton>
#include <QTimer>

// A program that loses an object it makes in a button's slot, as a faulty
// command would; the leak check must report it although every frame of its
// stack above the slot lies in Qt's libraries.
int main(int Argc, char** Argv) {
    QApplication App(Argc, Argv);
    QPushButton Button("Leak");
    QObject::connect(&Button, &QPushButton::clicked, [] { new QObject; });
    QTimer::singleShot(0, &App, [&] {
        Button.click();
        App.quit();
    });
    return App.exec();
}
