// The program as it starts, up to the first complete picture of the table.
#include "first_picture.h"
#include "form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    pse::app::Form1 window;
    QObject::connect(&window, &pse::app::Form1::TablePainted, &window,
                     &pse::bench::ReportFirstPicture, Qt::QueuedConnection);
    window.show();
    return application.exec();
}
