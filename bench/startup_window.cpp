// The program as it starts, up to the first complete picture of the table.
#include "first_picture.h"
#include "main_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    pse::app::MainWindow window;
    QObject::connect(&window, &pse::app::MainWindow::TablePainted, &window,
                     &pse::bench::ReportFirstPicture, Qt::QueuedConnection);
    window.show();
    return application.exec();
}
