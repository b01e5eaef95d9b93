#pragma once

#include "tool_window.h"

class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace pse::app {

// The bond type of two elements by the schoolbook rule or by their electronegativity difference
// alone, with the thresholds of either schoolbook convention.
class BondWindow : public ToolWindow {
    Q_OBJECT

public:
    explicit BondWindow(QWidget* mainWindow = nullptr);

    // Element z as the first of the pair; the next TakeElement sets the second.
    void SetFirst(int z);
    // A click in the table: the second element, then the first again, and so on.
    void TakeElement(int z);
    // Opened anew, it starts from the element the keyboard is on; a click takes the cell's.
    void Opening(int current, const table::ViewState&) override {
        if (!isVisible())
            SetFirst(current);
    }
    void ElementClicked(int z) override { TakeElement(z); }
    QString ResultText() const;
    std::unique_ptr<Sheet> ShownSheet() const override;
    QString ShownText() const override { return ResultText(); }

private:
    void Update();

    bool nextIsSecond_ = true;
    QLineEdit* firstInput = nullptr;
    QLineEdit* secondInput = nullptr;
    QRadioButton* schoolbookRule = nullptr;
    QRadioButton* deltaRule = nullptr;
    QRadioButton* thresholds04 = nullptr;
    QRadioButton* thresholds05 = nullptr;
    QPlainTextEdit* resultText = nullptr;
};

} // namespace pse::app
