// The floors of start-up: a bare Qt Widgets program showing an empty 1066 x 687 window up to its
// first picture; with the argument "text", the same window drawing one line of text in the
// window's font, as any program that shows text must (the font system's start is most of the
// difference).
#include "first_picture.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <cstring>

namespace {

class BareWindow : public QWidget {
public:
    explicit BareWindow(bool text)
        : text_(text) {}

protected:
    void paintEvent(QPaintEvent*) override {
        if (text_) {
            QPainter painter(this);
            QFont font(QStringLiteral("Verdana"));
            font.setPixelSize(12);
            painter.setFont(font);
            painter.drawText(20, 40, QStringLiteral("Periodensystem der Elemente"));
        }
        if (!reported_) {
            reported_ = true;
            QMetaObject::invokeMethod(this, &pse::bench::ReportFirstPicture, Qt::QueuedConnection);
        }
    }

private:
    bool text_;
    bool reported_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
    const bool text = argc > 1 && std::strcmp(argv[1], "text") == 0;
    QApplication application(argc, argv);
    BareWindow window(text);
    window.setFixedSize(1066, 687);
    window.show();
    return application.exec();
}
