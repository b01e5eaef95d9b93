#pragma once

#include <QAbstractSpinBox>

#include <optional>

namespace pse::platform {

// The rule SpinEdit reads its text by: optional leading blanks, an optional sign, ASCII decimal
// digits and nothing after, within the 32-bit range; no value for any other text. It is the rule
// of data::ParseInteger, written again over QString because the platform layer stands below the
// element data; the fuzzer fuzz_spin_edit holds the two to the same answers.
std::optional<int> ReadInteger(const QString& text);

// An integer input with up and down buttons whose value is read from its text, as typed.
//
// Value() is the text read as a signed 32-bit integer: optional leading blanks, an optional sign,
// ASCII decimal digits and nothing after. Any other text (empty, a lone sign, "1e3", digits of
// other scripts, a number beyond 32 bits) reads as the minimum. While the user types, the number
// typed is the value even outside the range: nothing is clamped or fixed up until the input
// loses the focus. Keystrokes other than digits, signs and blanks are refused; a text set by
// code is kept as it is and read by the same rule.
//
// A screen reader finds the value, the minimum and the maximum (the properties Qt's accessibility
// reads for a spin box) and is told of every change of the value.
class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    Q_PROPERTY(int value READ Value WRITE SetValue NOTIFY Changed)
    Q_PROPERTY(int minimum READ Minimum)
    Q_PROPERTY(int maximum READ Maximum)
    Q_PROPERTY(int stepSize READ StepSize CONSTANT)

public:
    explicit SpinEdit(QWidget* parent = nullptr);

    int Value() const;
    // Sets the text to `value` brought into the range; emits Changed only if the text changes.
    void SetValue(int value);
    // A maximum below the minimum is taken as the minimum. The text is left as it is: the next
    // step or loss of focus brings it into the new range.
    void SetRange(int minimum, int maximum);
    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }
    static constexpr int StepSize() { return 1; }

    // Adds `steps` to Value() and keeps the result within the range.
    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The text has changed: by typing, a step, the correction on leaving the input or SetValue.
    void Changed();

protected:
    StepEnabled stepEnabled() const override;
    // Leaving the input brings a text outside the range, or one that is not an integer, into
    // the range. A popup or another window taking the focus is not leaving the input.
    void focusOutEvent(QFocusEvent* event) override;

private:
    int Bounded(long long value) const;
    // Sets the text unless it already reads so; the line edit then reports the change.
    void SetText(const QString& text);
    void TextChanged();

    int minimum_ = 0;
    int maximum_ = 99;
};

} // namespace pse::platform
