// A Qt window that shows one Chinese word and ends as soon as it is shown: what Qt itself needs for a first
// text in a CJK face (fontconfig's configuration, the font list, one face), beside the empty window that has
// no text at all. The start benchmark times it as a floor of any window with Chinese text.
#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("登录"));
    window.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
