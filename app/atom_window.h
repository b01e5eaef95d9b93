#pragma once

#include "image_canvas.h"
#include "palettes.h"
#include "tool_window.h"

class QCheckBox;
class QLabel;
class QPainter;

namespace pse::platform {
class PaintBox;
}

namespace pse::app {

// The shell model of one element in a window of its own beside the table: the picture of the
// shells, the electron-dot symbol and the ion, the ion and shells as text below it, and a
// worksheet variant with empty shells. Non-modal; the main window keeps it on its selection.
class AtomWindow : public ToolWindow {
    Q_OBJECT

public:
    explicit AtomWindow(QWidget* mainWindow = nullptr);

    // Shows element z (1..118): picture, texts, title and what a screen reader hears.
    void ShowElement(int z);
    int Element() const { return z_; }
    void SetPalette(table::Palette palette) override;
    // The picture at `zoom` times its logical size, sharp at any zoom.
    void SetZoom(double zoom) override;
    // Opened on the element the keyboard is on, then following the table's selection.
    void Opening(int current, const table::ViewState&) override { ShowElement(current); }
    void ElementSelected(int z) override { ShowElement(z); }
    std::unique_ptr<Sheet> ShownSheet() const override;
    QString ShownText() const override;

private:
    void FitPicture(); // the picture's size for the element and zoom
    void OnPicturePaint(QPainter& painter);

    int z_ = 1;
    double zoom_ = 1.0;
    table::Palette palette_ = table::Palette::Classic;
    platform::TextCache texts_;

    platform::PaintBox* picture = nullptr; // the shell model, electron-dot symbol and ion
    QLabel* shellsLabel = nullptr;         // "Fe: K 2, L 8, M 14, N 2"
    QLabel* ionLabel = nullptr;            // the ion of the noble-gas rule, or why there is none
    QCheckBox* blankBox = nullptr;         // the worksheet: shells without electrons
};

} // namespace pse::app
