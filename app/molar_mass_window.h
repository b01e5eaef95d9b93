#pragma once

#include "tool_window.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace pse::app {

// The molar mass of a formula as the user types it, its elements' shares, and the amount of
// substance for a mass in grams. Every keystroke computes the result anew.
class MolarMassWindow : public ToolWindow {
    Q_OBJECT

public:
    explicit MolarMassWindow(QWidget* mainWindow = nullptr);

    // Element z's symbol added at the end of the formula, as a click on its cell adds it.
    void AppendSymbol(int z);
    void ElementClicked(int z) override { AppendSymbol(z); }
    QString ResultText() const;
    std::unique_ptr<Sheet> ShownSheet() const override;
    QString ShownText() const override { return ResultText(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void Update();
    void SetColumns();

    QLineEdit* formulaInput = nullptr;
    QLineEdit* massInput = nullptr;
    QLabel* errorMark = nullptr; // the formula with a caret under the faulty character
    QPlainTextEdit* resultText = nullptr;
};

} // namespace pse::app
