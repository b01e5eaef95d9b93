#include "surface_accessible.h"

#include "paint_box.h"
#include "zoom_layout.h"

#include <QAccessibleWidget>

#include <mutex>
#include <vector>

namespace pse::platform {
namespace {

class SurfaceAccessible;

// One item of a surface. It holds no data of its own: it reads the surface's items when asked,
// which the surface builds once per change of what is drawn, so it always tells what is drawn
// now.
class ItemAccessible final : public QAccessibleInterface {
public:
    ItemAccessible(SurfaceAccessible& surface, int index)
        : surface_(surface)
        , index_(index) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    SurfaceAccessible& surface_;
    int index_;
};

class SurfaceAccessible final : public QAccessibleWidget {
public:
    explicit SurfaceAccessible(PaintBox* box)
        : QAccessibleWidget(box, QAccessible::Graphic) {}

    ~SurfaceAccessible() override {
        for (QAccessibleInterface* item : items_)
            if (item)
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
    }

    PaintBox* Box() const { return static_cast<PaintBox*>(widget()); }
    const std::vector<PaintBox::AccessibleItem>& Items() const { return Box()->AccessibleItems(); }
    const PaintBox::AccessibleItem* Item(int index) const {
        const std::vector<PaintBox::AccessibleItem>& items = Items();
        return index >= 0 && std::size_t(index) < items.size() ? &items[std::size_t(index)]
                                                               : nullptr;
    }

    // A list where the surface lists its items, else a picture (the items may come later: the
    // interface is made once, on the first question).
    QAccessible::Role role() const override {
        return Box()->HasAccessibleItems() ? QAccessible::List : QAccessible::Graphic;
    }

    // The item the keyboard is on, while the surface has the focus.
    QAccessibleInterface* focusChild() const override {
        return Box()->hasFocus() ? child(Box()->FocusedItem()) : nullptr;
    }

    int childCount() const override { return int(Items().size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (std::size_t(index) >= items_.size())
            items_.resize(std::size_t(index) + 1, nullptr);
        QAccessibleInterface*& item = items_[std::size_t(index)];
        if (!item) { // created once and kept: screen readers tell items apart by identity
            item = new ItemAccessible(const_cast<SurfaceAccessible&>(*this), index);
            QAccessible::registerAccessibleInterface(item);
        }
        return item;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i] == child)
                return int(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const std::vector<PaintBox::AccessibleItem>& items = Items();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (ScreenRect(items[i].rect).contains(x, y))
                return child(int(i));
        return nullptr;
    }

    // A rectangle of logical surface pixels on the screen, at the surface's zoom.
    QRect ScreenRect(const QRect& logical) const {
        const QRect zoomed = Zoomed(logical, Box()->Zoom());
        return QRect(Box()->mapToGlobal(zoomed.topLeft()), zoomed.size());
    }

private:
    mutable std::vector<QAccessibleInterface*> items_;
};

bool ItemAccessible::isValid() const {
    return surface_.isValid() && index_ < surface_.childCount();
}

QWindow* ItemAccessible::window() const {
    return surface_.window();
}

QAccessibleInterface* ItemAccessible::parent() const {
    return &surface_;
}

QString ItemAccessible::text(QAccessible::Text kind) const {
    const PaintBox::AccessibleItem* item = surface_.Item(index_);
    if (!item)
        return {};
    switch (kind) {
    case QAccessible::Name:
        return item->name;
    case QAccessible::Description:
        return item->description;
    default:
        return {};
    }
}

QRect ItemAccessible::rect() const {
    const PaintBox::AccessibleItem* item = surface_.Item(index_);
    return item ? surface_.ScreenRect(item->rect) : QRect();
}

QAccessible::Role ItemAccessible::role() const {
    const PaintBox::AccessibleItem* item = surface_.Item(index_);
    return item && !item->choosable ? QAccessible::StaticText : QAccessible::ListItem;
}

QAccessible::State ItemAccessible::state() const {
    QAccessible::State state;
    const PaintBox::AccessibleItem* item = surface_.Item(index_);
    if (item && !item->choosable) {
        state.readOnly = true;
        return state;
    }
    state.focusable = true;
    state.selectable = true;
    state.focused = surface_.Box()->hasFocus() && surface_.Box()->FocusedItem() == index_;
    state.selected = surface_.Box()->FocusedItem() == index_;
    return state;
}

QAccessibleInterface* SurfaceFactory(const QString& key, QObject* object) {
    if (key != QLatin1String("pse::platform::PaintBox"))
        return nullptr;
    return new SurfaceAccessible(static_cast<PaintBox*>(object));
}

} // namespace

void InstallSurfaceAccessibility() {
    static std::once_flag installed; // Qt keeps a global list of factories; one entry is enough
    std::call_once(installed, [] { QAccessible::installFactory(&SurfaceFactory); });
}

} // namespace pse::platform
