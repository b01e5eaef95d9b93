#pragma once

#include <QStyledItemDelegate>

#include <functional>

namespace pse::platform {

// A list's rows all as high as `height` says when the list lays them out, whatever the font and
// style would make them: the lists keep the row pitch of their zoomed layout.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(QObject* parent, std::function<int()> height)
        : QStyledItemDelegate(parent)
        , height_(std::move(height)) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_()};
    }

private:
    std::function<int()> height_;
};

} // namespace pse::platform
