// The reference for start-up time and memory: a bare Qt Widgets window with a combo box and a
// few buttons, about the least a desktop program of this kind can show.
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);
    auto* units = new QComboBox(central);
    units->addItems({"metre", "centimetre", "inch", "foot"});
    layout->addWidget(units);
    auto* keys = new QHBoxLayout;
    for (const char* caption : {"1", "2", "3", "OK"})
        keys->addWidget(new QPushButton(caption, central));
    layout->addLayout(keys);
    window.setCentralWidget(central);
    window.setWindowTitle("hello");
    window.show();
    return application.exec();
}
