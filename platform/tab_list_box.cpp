#include "tab_list_box.h"

#include "fixed_height_delegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace pse::platform {

namespace {

// The text begins this many pixels right of the item's left edge; tab stops count from there.
constexpr int kTextMargin = 1;

class TabbedTextDelegate : public FixedHeightDelegate {
public:
    explicit TabbedTextDelegate(TabListBox* list)
        : FixedHeightDelegate(list, [list] { return list->ItemHeight(); })
        , list_(*list) {}

    // The item's panel (selection, focus) as the style draws it, then the text segment by
    // segment, each tab advancing to the next stop.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QString text = item.text;
        item.text.clear();
        const QWidget* widget = item.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

        const QFontMetrics& metrics = item.fontMetrics;
        const int stop = TabStopPixels(metrics, list_.TabStopDialogUnits());
        const QPalette::ColorGroup group =
            item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        const QPalette::ColorRole role =
            item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
        const int left = item.rect.left() + kTextMargin;
        const int baseline =
            item.rect.top() + (item.rect.height() - metrics.height()) / 2 + metrics.ascent();

        painter->save();
        painter->setFont(item.font);
        painter->setPen(item.palette.color(group, role));
        DrawTabbedText(*painter, QPoint(left, baseline), text, metrics, stop);
        painter->restore();
    }

private:
    const TabListBox& list_;
};

} // namespace

TabListBox::TabListBox(QWidget* parent)
    : QListWidget(parent) {
    setFrameShape(QFrame::NoFrame);
    setEditTriggers(NoEditTriggers);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new TabbedTextDelegate(this));
}

void TabListBox::SetTabStopDialogUnits(int units) {
    tabStopUnits_ = units;
    viewport()->update();
}

int TabListBox::TabStopPixels() const {
    return platform::TabStopPixels(fontMetrics(), tabStopUnits_);
}

void TabListBox::SetItemHeight(int pixels) {
    itemHeight_ = pixels;
    doItemsLayout();
}

void TabListBox::Clear() {
    clear();
    // The scroll bar's range follows the lines only at the next layout, so its old value would
    // outlive them.
    scrollToTop();
}

void TabListBox::Append(std::string_view utf8, const QString& spoken) {
    auto* line = new QListWidgetItem(QString::fromUtf8(utf8));
    if (!spoken.isEmpty()) // the item view's accessibility reads this role before the text
        line->setData(Qt::AccessibleTextRole, spoken);
    addItem(line);
}

QString TabListBox::SpokenLine(int index) const {
    const QListWidgetItem* line = item(index);
    if (!line)
        return {};
    const QString spoken = line->data(Qt::AccessibleTextRole).toString();
    return spoken.isEmpty() ? line->text() : spoken;
}

QString TabListBox::Line(int index) const {
    const QListWidgetItem* line = item(index);
    return line ? line->text() : QString();
}

} // namespace pse::platform
