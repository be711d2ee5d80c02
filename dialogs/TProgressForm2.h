#pragma once
// The progress window a dialog shows while the switch carries out a long
// change (a new spanning-tree version): a bold prompt over a bar that
// advances one step a second and closes the window by itself once the bar
// reaches the step limit. Esc does not dismiss it; its caller shows it
// modally and gets control back when it closes.

#include <QDialog>

class QLabel;
class QProgressBar;
class QTimer;

class TProgressForm2 : public QDialog {
    Q_OBJECT
public:
    static constexpr int kStepLimitForDialog = 30;
    static constexpr int kBarMaximum = 76;

    // For a parent dialog: the step limit is 30 steps of one second.
    explicit TProgressForm2(QWidget* parentDialog);

    QLabel* LB_Prompt = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QTimer* ProgressTimer = nullptr;
    int stepLimit = kStepLimitForDialog;

    // One timer tick: closes the window at the step limit, else advances.
    void Tick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    bool m_finished = false;
};
