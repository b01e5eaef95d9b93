#include "spin_edit.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <limits>
#include <optional>

namespace pse::platform {

namespace {

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

std::optional<int> ReadInteger(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    constexpr long long kLimit = -static_cast<long long>(std::numeric_limits<int>::min());
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i]))
            return std::nullopt;
        magnitude = magnitude * 10 + (text[i].unicode() - u'0');
        if (magnitude > kLimit)
            return std::nullopt;
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

SpinEdit::SpinEdit(QWidget* parent)
    : QAbstractSpinBox(parent) {
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::TextChanged);
}

void SpinEdit::TextChanged() {
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, Value());
        QAccessible::updateAccessibility(&event);
    }
    emit Changed();
}

int SpinEdit::Value() const {
    return ReadInteger(lineEdit()->text()).value_or(minimum_);
}

void SpinEdit::SetValue(int value) {
    SetText(QString::number(Bounded(value)));
}

void SpinEdit::SetRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    updateGeometry();
    update(); // the arrows' enabled state may change
}

void SpinEdit::stepBy(int steps) {
    SetText(QString::number(Bounded(static_cast<long long>(Value()) + steps)));
    if (style()->styleHint(QStyle::SH_SpinBox_SelectOnStep, nullptr, this))
        selectAll();
}

QValidator::State SpinEdit::validate(QString& input, int&) const {
    const bool possible = std::all_of(input.cbegin(), input.cend(), [](QChar c) {
        return IsDigit(c) || c == u'+' || c == u'-' || c == u' ';
    });
    return possible ? QValidator::Acceptable : QValidator::Invalid;
}

QSize SpinEdit::sizeHint() const {
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const int digits = std::max(metrics.horizontalAdvance(QString::number(minimum_)),
                                metrics.horizontalAdvance(QString::number(maximum_)));
    const int cursorRoom = 2;
    const QSize contents(digits + metrics.horizontalAdvance(u' ') + cursorRoom,
                         lineEdit()->sizeHint().height());
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, contents, this);
}

QSize SpinEdit::minimumSizeHint() const {
    return sizeHint();
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
    if (isReadOnly())
        return StepNone;
    // A step is offered when it would change the text.
    const QString text = lineEdit()->text();
    const long long value = Value();
    StepEnabled enabled = StepNone;
    if (QString::number(Bounded(value + 1)) != text)
        enabled |= StepUpEnabled;
    if (QString::number(Bounded(value - 1)) != text)
        enabled |= StepDownEnabled;
    return enabled;
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    const std::optional<int> typed = ReadInteger(lineEdit()->text());
    if (!typed || *typed != Bounded(*typed))
        SetValue(Value());
}

int SpinEdit::Bounded(long long value) const {
    return static_cast<int>(std::clamp<long long>(value, minimum_, maximum_));
}

void SpinEdit::SetText(const QString& text) {
    if (lineEdit()->text() != text)
        lineEdit()->setText(text);
}

} // namespace pse::platform
