/*
 * A tool window's base: the constructor builds its File and View menus, which save, print or copy
 * what the subclass returns from ShownSheet and ShownText and emit ZoomStep for the program's
 * zoom. Announcements go through an Announcer, either at once or after a pause in typing. On the
 * first show the window is placed beside the main window, and on every show its menu bar is put
 * into the subclass's layout and its text fields get the Alt-key filter. Escape closes the window,
 * and closing raises and activates the main window.
 */
#include "tool_window.h"

#include "announcer.h"
#include "image_canvas.h"
#include "screen_fit.h"
#include "sheet_dialogs.h"
#include "sheet_printer.h"
#include "sheet_writer.h"
#include "zoom_layout.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpression>

namespace pse::app {

namespace {

// The reason handed back to the caller when the subclass has no sheet to save or print.
QString NothingShown() {
    return QStringLiteral("Das Fenster zeigt noch nichts.");
}

// Saved and Printed share one rule: a null sheet gives NothingShown's reason without calling
// SaveSheet or PrintSheet; otherwise their result passes through, and a value in it is why it
// could not.
std::optional<QString> Saved(const Sheet* sheet, const QString& path) {
    return sheet ? SaveSheet(*sheet, path) : NothingShown();
}

std::optional<QString> Printed(const Sheet* sheet, QPrinter& printer) {
    return sheet ? PrintSheet(*sheet, printer) : NothingShown();
}

} // namespace

ToolWindow::ToolWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window)
    , announcer_(new platform::Announcer(this)) {
    announcer_->setObjectName(QStringLiteral("announcer"));
    // Long enough that every letter typed is echoed first, short enough to answer the pupil.
    typingPause_.setInterval(700);
    typingPause_.setSingleShot(true);
    // Each call to AnnounceAfterTyping restarts this single-shot timer, so only the last text is
    // told, 700 ms after the last call.
    connect(&typingPause_, &QTimer::timeout, this, [this] { Announce(announcement_); });
    setFont(platform::LayoutFont("Verdana", 9)); // as the main window's, 12 pixels at 100 %
    BuildMenus();
}

void ToolWindow::BuildMenus() {
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("toolMenuBar"));
    // Each action gets a fixed object name and its shortcuts, and runs `act` when triggered.
    const auto item = [this](QMenu* menu, const QString& text, const char* name,
                             QList<QKeySequence> keys, const std::function<void()>& act) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, act);
    };
    const auto menu = [this](const QString& title, const char* name) {
        QMenu* added = menuBar_->addMenu(title);
        added->setObjectName(QLatin1String(name));
        // The accessible name drops the mnemonic's ampersand: "&Datei" becomes "Datei".
        added->setAccessibleName(QString(title).remove(u'&'));
        return added;
    };
    QMenu* file = menu(QStringLiteral("&Datei"), "toolFileMenu");
    item(file, QStringLiteral("Speichern &unter\u2026"), "toolSaveAction",
         QKeySequence::keyBindings(QKeySequence::Save), [this] {
             // One sheet for the name and the file, named after what it holds: "Atombau
             // Eisen.png".
             const std::shared_ptr<const Sheet> sheet = ShownSheet();
             QString name = sheet ? sheet->Title() : windowTitle();
             // Characters not allowed in file names are removed: "Atombau: Eisen" becomes "Atombau
             // Eisen". simplified() then collapses the whitespace that remains.
             name.remove(QRegularExpression(QStringLiteral("[:/\\\\*?\"<>|]")));
             SaveWithDialog(this, QStringLiteral("Speichern \u2013 ") + windowTitle(),
                            name.simplified() + QStringLiteral(".png"),
                            [sheet](const QString& path) { return Saved(sheet.get(), path); });
         });
    item(file, QStringLiteral("&Drucken\u2026"), "toolPrintAction",
         QKeySequence::keyBindings(QKeySequence::Print), [this] {
             // As with saving, one sheet serves both the job's title and the printing.
             const std::shared_ptr<const Sheet> sheet = ShownSheet();
             PrintWithDialog(this,
                             {windowTitle() + QStringLiteral(" drucken"),
                              sheet ? sheet->Title() : windowTitle(), windowTitle()},
                             [sheet](QPrinter& printer) { return Printed(sheet.get(), printer); });
         });
    item(file, QStringLiteral("&Kopieren"), "toolCopyAction",
         QKeySequence::keyBindings(QKeySequence::Copy), [this] { CopyShown(); });
    file->addSeparator();
    item(file, QStringLiteral("S&chlie\u00DFen"), "toolCloseAction", {}, [this] { close(); });
    QMenu* view = menu(QStringLiteral("&Ansicht"), "toolViewMenu");
    // Ctrl+= is bound as well as Ctrl++, for keyboards where + needs Shift on the = key.
    item(view, QStringLiteral("&Vergr\u00F6\u00DFern"), "toolZoomInAction",
         {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal}, [this] { emit ZoomStep(1); });
    item(view, QStringLiteral("Ver&kleinern"), "toolZoomOutAction", {Qt::CTRL | Qt::Key_Minus},
         [this] { emit ZoomStep(-1); });
    item(view, QStringLiteral("&Originalgr\u00F6\u00DFe"), "toolZoomResetAction",
         {Qt::CTRL | Qt::Key_0}, [this] { emit ZoomStep(0); });
}

void ToolWindow::SetZoom(double zoom) {
    // A zoom of zero or less is ignored, which also keeps the division below from using a zero
    // zoom_.
    if (zoom <= 0)
        return;
    // The size at 100 % is found from the old zoom: 600×400 at 1.5 gives 400×267, which becomes
    // 800×534 at 2.0.
    const QSize unzoomed = size() / zoom_;
    zoom_ = zoom;
    // The font starts from the base font each time, so repeated zooms do not compound.
    QFont zoomed = platform::LayoutFont("Verdana", 9);
    zoomed.setPixelSize(platform::Zoomed(zoomed.pixelSize(), zoom));
    setFont(zoomed);
    // As large as before in proportion, and no smaller than its parts need.
    resize((unzoomed * zoom).expandedTo(minimumSizeHint()));
}

std::optional<QString> ToolWindow::SaveShown(const QString& path) const {
    return Saved(ShownSheet().get(), path);
}

std::optional<QString> ToolWindow::PrintShown(QPrinter& printer) const {
    return Printed(ShownSheet().get(), printer);
}

void ToolWindow::CopyShown() const {
    // The clipboard takes ownership of the QMimeData once setMimeData is called.
    auto* data = new QMimeData;
    data->setText(ShownText());
    // Text is always copied; a picture is added only when the subclass returns a sheet, at the
    // screen's device pixel ratio.
    if (const std::unique_ptr<Sheet> sheet = ShownSheet())
        data->setImageData(sheet->Picture(devicePixelRatioF()));
    QGuiApplication::clipboard()->setMimeData(data);
}

void ToolWindow::AnnounceAfterTyping(const QString& text) {
    announcement_ = text;
    typingPause_.start();
}

void ToolWindow::Announce(const QString& text) {
    // A hidden window announces nothing, which also covers a typing pause that ends after it was
    // closed.
    if (isVisible())
        announcer_->Announce(text);
}

void ToolWindow::keyPressEvent(QKeyEvent* event) {
    // Reaches the window only where no control took the key: an open list keeps its Escape.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ToolWindow::closeEvent(QCloseEvent* event) {
    // The close goes through first; the main window's top-level window is then raised and
    // activated, so the keyboard returns to it.
    QWidget::closeEvent(event);
    if (QWidget* main = parentWidget()) {
        main->window()->raise();
        main->window()->activateWindow();
    }
}

void ToolWindow::showEvent(QShowEvent* event) {
    // The layout is made by the subclass's constructor, after BuildMenus ran in this one, so the
    // menu bar is placed here; the check makes this happen once.
    if (layout() && !layout()->menuBar())
        layout()->setMenuBar(menuBar_);
    QWidget::showEvent(event);
    // Placed only on the first show, so a window the user moved stays where it was when opened
    // again.
    if (!placed_) {
        placed_ = true;
        PlaceBesideMainWindow();
    }
    // Controls that take typing, including those inside combo and spin boxes.
    for (QWidget* field : findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(field) || qobject_cast<QPlainTextEdit*>(field))
            field->installEventFilter(this); // again on every show: a repeat replaces the first
}

// Right of the main window where its screen has room, else left of it, else over its right part;
// never off the screen's free area.
void ToolWindow::PlaceBesideMainWindow() {
    // The main window's frame and screen are used; without a shown main window the window stays
    // where it is.
    const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    if (!main || !main->isVisible())
        return;
    const QRect free = FreeArea(*main);
    const QRect beside = main->frameGeometry();
    const QMargins margins = FrameMargins(*this);
    const QSize frame = size().grownBy(margins);
    // Example: main frame from 100 to 899 on a free area from 0 to 1279, tool frame 500 wide.
    // Right of it would start at 900 and end past 1279. Left of it would start at -400, off the
    // area. So the tool starts at 780, over the main window's right part.
    QPoint at(beside.right() + 1, beside.top());
    if (at.x() + frame.width() > free.right() + 1)
        at.setX(beside.left() - frame.width() >= free.left() ? beside.left() - frame.width()
                                                             : free.right() + 1 - frame.width());
    // `at` is where the frame's top-left corner belongs; the margins and the present gap between
    // geometry() and pos() turn it into move()'s coordinates.
    move(at + QPoint(margins.left(), margins.top()) - (geometry().topLeft() - pos()));
    // A last clamp of the window into the screen's free area.
    KeepOnScreen(*this, false);
}

bool ToolWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        // AltGr arrives as Ctrl+Alt on Windows and types its character there.
        if ((modifiers & (Qt::AltModifier | Qt::MetaModifier)) &&
            !(modifiers & Qt::ControlModifier) && !key->text().isEmpty())
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace pse::app
