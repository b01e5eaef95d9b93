#include "atom_window.h"

#include "ions.h"
#include "paint_box.h"
#include "shells.h"
#include "shells_picture.h"
#include "string_tables.h"
#include "zoom_layout.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace pse::app {
AtomWindow::AtomWindow(QWidget* mainWindow)
    : ToolWindow(mainWindow) {
    setObjectName(QStringLiteral("atomWindow"));
    auto* layout = new QVBoxLayout(this);

    picture = new platform::PaintBox(this);
    picture->setObjectName(QStringLiteral("shellPicture"));
    picture->setFocusPolicy(Qt::StrongFocus); // a screen reader reaches it by Tab
    picture->onPaint = [this](QPainter& painter) {
        OnPicturePaint(painter);
    };
    layout->addWidget(picture, 0, Qt::AlignLeft | Qt::AlignTop);

    shellsLabel = new QLabel(this);
    shellsLabel->setObjectName(QStringLiteral("shellsLabel"));
    shellsLabel->setTextFormat(Qt::PlainText);
    shellsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(shellsLabel);

    ionLabel = new QLabel(this);
    ionLabel->setObjectName(QStringLiteral("ionLabel"));
    ionLabel->setTextFormat(Qt::PlainText);
    ionLabel->setWordWrap(true);
    ionLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(ionLabel);

    blankBox = new QCheckBox(QStringLiteral("Leere Schalen (Arbeitsblatt)"), this);
    blankBox->setObjectName(QStringLiteral("blankBox"));
    connect(blankBox, &QCheckBox::toggled, picture, qOverload<>(&QWidget::update));
    layout->addWidget(blankBox);
    layout->addStretch();

    ShowElement(z_);
}

void AtomWindow::ShowElement(int z) {
    z_ = std::clamp(z, 1, 118);
    const QString name = QString::fromUtf8(data::GermanName(z_));
    setWindowTitle(QStringLiteral("Atombau – ") + name);
    shellsLabel->setText(QString::fromStdString(tools::ShellLine(z_)));
    shellsLabel->setAccessibleName(QString::fromStdString(tools::SpokenShellLine(z_)));
    const QString spokenIon = QString::fromStdString(tools::SpokenIonText(z_));
    ionLabel->setText(QString::fromStdString(tools::IonText(z_)).trimmed());
    ionLabel->setAccessibleName(spokenIon);
    picture->setAccessibleName(QString::fromStdString(tools::ShellDescription(z_)));
    picture->setAccessibleDescription(spokenIon);
    FitPicture();
    picture->update();
}

void AtomWindow::SetPalette(table::Palette palette) {
    if (palette == palette_)
        return;
    palette_ = palette;
    picture->update();
}

void AtomWindow::SetZoom(double zoom) {
    if (zoom <= 0 || zoom == zoom_)
        return;
    ToolWindow::SetZoom(zoom);
    zoom_ = zoom;
    picture->SetZoom(zoom);
    FitPicture();
    picture->update();
}

// The picture's width depends on the element: one panel per ion, or one for the reason.
void AtomWindow::FitPicture() {
    picture->setFixedSize(platform::Zoomed(tools::ShellPictureWidth(z_), zoom_),
                          platform::Zoomed(tools::kPictureHeight, zoom_));
    adjustSize();
}

std::unique_ptr<Sheet> AtomWindow::ShownSheet() const {
    return std::make_unique<ShellSheet>(
        z_, tools::ShellPictureOptions{palette_, blankBox->isChecked()});
}

QString AtomWindow::ShownText() const {
    return shellsLabel->text() + u'\n' + ionLabel->text() + u'\n';
}

void AtomWindow::OnPicturePaint(QPainter& painter) {
    const tools::ShellPictureOptions options{palette_, blankBox->isChecked()};
    picture->Paint(painter, tools::ShellPictureWidth(z_), tools::kPictureHeight, &texts_,
                   [&](platform::Canvas& canvas) { tools::DrawShellPicture(canvas, z_, options); });
}

} // namespace pse::app
