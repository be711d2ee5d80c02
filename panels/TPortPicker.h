#pragma once
// The port picker: a modal dialog of numbered check boxes, one per port,
// that the editor grid opens over a port-list edit box. The grid binds the
// boxes to the variable while the dialog is open.
//
// Layout (pixels): label k above box k, at left 10 + (k mod boxesPerLine) x 20
// and top 10 + (k div boxesPerLine) x (box height + label height); the
// buttons OK, Cancel, Check All and Clear Checks in one line 10 below the
// boxes, 10 apart from left 10 (only OK when the variable cannot be set); the
// client area 10 wider than the first line of boxes and 10 below the buttons.

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class VnCheckBox;

class TPortPicker : public QDialog {
    Q_OBJECT
public:
    static constexpr int kBoxWidth = 20;

    TPortPicker(QWidget* owner, const QString& title, int boxesPerLine, int boxCount, bool settable);

    const std::vector<VnCheckBox*>& Boxes() const { return m_boxes; }
    std::vector<QWidget*> BoxWidgets() const;
    const std::vector<QLabel*>& Labels() const { return m_labels; }
    void SetAll(bool ticked);

    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;  // none when the variable cannot be set
    QPushButton* checkAllButton = nullptr;
    QPushButton* clearChecksButton = nullptr;

private:
    std::vector<VnCheckBox*> m_boxes;
    std::vector<QLabel*> m_labels;
};
