#include "help_texts.h"

#include "sheet_writer.h"

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

namespace pse::app {

QString AboutText() {
    return QStringLiteral(
               "<h3>%1</h3>"
               "<p>Das Periodensystem der Elemente mit zwanzig Eigenschaften, Filtern und "
               "Werkzeugen f\u00FCr den Unterricht. Freie Software unter der GNU General "
               "Public License, Version 3 oder sp\u00E4ter.</p>"
               "<p><b>Daten und ihre Quellen</b></p><ul>"
               "<li>Eigenschaften: CRC Handbook of Chemistry and Physics (Lide), WebElements "
               "und die in den Skripten zur Eigenschaftstabelle je Wert genannten Quellen</li>"
               "<li>Atommassen: Standardatomgewichte der IUPAC (CIAAW 2021), gek\u00FCrzt wie "
               "in Schultabellen, aus Debians bodr (Blue Obelisk Data Repository, "
               "MIT-Lizenz); gegen dessen Elektronenkonfigurationen sind die Schalen "
               "gepr\u00FCft</li>"
               "<li>Elektronegativit\u00E4ten nach Allred und Rochow (1958), nach denen die "
               "Tabelle gef\u00E4rbt ist, und nach Pauling in den von Allred (1961) "
               "revidierten Werten</li>"
               "<li>Elementnamen nach IUPAC 2016, deutsche Namen nach GDCh 2017</li></ul>")
        .arg(ProgramAndVersion());
}

void ShowShortcuts(QWidget* window) {
    auto* help = window->findChild<QDialog*>(QStringLiteral("Hilfe"));
    if (!help) {
        help = new QDialog(window);
        help->setObjectName(QStringLiteral("Hilfe"));
        help->setWindowTitle(QStringLiteral("Tastenk\u00FCrzel \u2013 Periodensystem"));
        auto* text = new QLabel(help);
        text->setObjectName(QStringLiteral("HilfeText"));
        text->setTextFormat(Qt::RichText);
        text->setText(QStringLiteral(
            "<table cellspacing='6'>"
            "<tr><td><b>Strg++</b> oder <b>Strg+=</b></td><td>vergr\u00F6\u00DFern</td></tr>"
            "<tr><td><b>Strg+-</b></td><td>verkleinern</td></tr>"
            "<tr><td><b>Strg+0</b></td><td>Normalgr\u00F6\u00DFe (100 %)</td></tr>"
            "<tr><td><b>Strg</b> mit dem Mausrad \u00FCber der Tabelle</td>"
            "<td>vergr\u00F6\u00DFern, verkleinern</td></tr>"
            "<tr><td><b>Strg+P</b></td><td>die Tabelle mit Legende und Titel drucken</td></tr>"
            "<tr><td><b>Strg+S</b></td><td>die Tabelle als PNG, SVG oder PDF speichern</td></tr>"
            "<tr><td><b>Strg+C</b></td><td>kopieren: in der Liste die Angaben zum Element als "
            "Text, sonst die Tabelle als Bild</td></tr>"
            "<tr><td>in den Werkzeugen <b>Strg+S</b>, <b>Strg+P</b>, <b>Strg+C</b></td>"
            "<td>ihr Bild oder Ergebnis speichern, drucken, kopieren</td></tr>"
            "<tr><td><b>Strg+K</b></td><td>kontrastreiche Farben, auch bei "
            "Farbsehschw\u00E4che unterscheidbar, oder wieder die klassischen</td></tr>"
            "<tr><td><b>Pfeiltasten</b> in der Tabelle</td><td>zum Nachbarelement, es wird "
            "angezeigt wie nach einem Klick</td></tr>"
            "<tr><td><b>Pos1</b>, <b>Ende</b></td><td>zum ersten, letzten Element der "
            "Zeile</td></tr>"
            "<tr><td>Symbol, Ordnungszahl oder Name tippen</td><td>das Element w\u00E4hlen, "
            "etwa \u201EFe\u201C, \u201E26\u201C oder \u201EEis\u201C</td></tr>"
            "<tr><td><b>Tab</b></td><td>Tabelle, Eigenschaften, Filter, Jahr, Temperatur, "
            "Liste</td></tr>"
            "<tr><td><b>Strg+Q</b></td><td>beenden</td></tr>"
            "<tr><td><b>Alt+D</b>, <b>Alt+B</b>, <b>Alt+A</b>, <b>Alt+W</b>, <b>Alt+H</b></td>"
            "<td>die Men\u00FCs Datei, Bearbeiten, Ansicht, Werkzeuge, Hilfe</td></tr>"
            "<tr><td><b>F1</b></td><td>diese \u00DCbersicht</td></tr>"
            "</table>"));
        auto* layout = new QVBoxLayout(help);
        layout->addWidget(text);
        auto* state = new QLabel(QStringLiteral("Datenstand: Elementnamen nach IUPAC 2016, "
                                                "deutsche Namen nach GDCh 2017"),
                                 help);
        state->setObjectName(QStringLiteral("HilfeStand"));
        layout->addWidget(state);
    }
    help->show();
    help->raise();
}

} // namespace pse::app
