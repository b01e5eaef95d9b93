/*
 * Runs the save and print dialogs and shows any failure the callback reports in a warning box. The
 * callbacks do the writing; these functions only choose the target and word the message.
 */
#include "sheet_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace pse::app {

void SaveWithDialog(QWidget* parent, const QString& caption, const QString& suggestedName,
                    const std::function<std::optional<QString>(const QString& path)>& save) {
    QString filter;
    QString path = QFileDialog::getSaveFileName(
        parent, caption, suggestedName,
        QStringLiteral("PNG-Bild (*.png);;SVG-Grafik (*.svg);;PDF-Dokument (*.pdf)"), &filter);
    // An empty path means the dialog was cancelled, so nothing is saved.
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty()) // the type the dialog's filter chose
        path += filter.contains("svg") ? ".svg" : filter.contains("pdf") ? ".pdf" : ".png";
    if (const std::optional<QString> reason = save(path))
        QMessageBox::warning(parent, QStringLiteral("Speichern"),
                             QStringLiteral("\u201E%1\u201C lie\u00DF sich nicht speichern: %2")
                                 .arg(QDir::toNativeSeparators(path), *reason));
}

void PrintWithDialog(QWidget* parent, const PrintTexts& texts,
                     const std::function<std::optional<QString>(QPrinter& printer)>& print) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    printer.setDocName(texts.docName);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(texts.caption);
    // A cancelled dialog prints nothing.
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (const std::optional<QString> reason = print(printer)) {
        // A non-empty output file name means the print went to a file, so the message names that
        // file instead of using texts.what.
        const QString path = printer.outputFileName();
        QMessageBox::warning(
            parent, QStringLiteral("Drucken"),
            path.isEmpty()
                ? QStringLiteral("%1 lie\u00DF sich nicht drucken: %2").arg(texts.what, *reason)
                : QStringLiteral("\u201E%1\u201C lie\u00DF sich nicht schreiben: %2")
                      .arg(QDir::toNativeSeparators(path), *reason));
    }
}

} // namespace pse::app
