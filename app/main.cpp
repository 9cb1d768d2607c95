#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kestrav");
    QMainWindow window;
    window.setWindowTitle("Kestrav");
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
